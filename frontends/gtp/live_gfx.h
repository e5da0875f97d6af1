// Live thinking for GoGui: while genmove runs, each step of the driver writes
// the generators' candidates so far to stderr as a "gogui-gfx:" block (the
// line "gogui-gfx:", gfx lines, an empty line), where GoGui reads them. Off
// by default; stdout carries nothing but GTP.
#pragma once

#include "gtp/gtp_engine.h"

namespace stonewit {

void set_live_gfx(bool on);
bool live_gfx_on();

// stonewit-live-gfx on|off
gtp_reply live_gfx_handler(gtp_engine &engine, const gtp_arguments &args);

} // namespace stonewit
