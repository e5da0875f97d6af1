// GoGui's analyze commands: gogui-analyze_commands lists them as
// "type/label/command", and each draws the engine's judgement of the current
// position from the analysis that move generation runs: dragon statuses, the
// worms' attack and defence points, eye spaces, moyo and area, the move
// generators' candidates, and the chosen move in words.
#pragma once

#include "generators/genmove.h"
#include "gtp/gtp_engine.h"

#include <string>

namespace stonewit {

gtp_reply analyze_commands_handler(gtp_engine &engine, const gtp_arguments &args);
gtp_reply gfx_dragons_handler(gtp_engine &engine, const gtp_arguments &args);
gtp_reply gfx_worms_handler(gtp_engine &engine, const gtp_arguments &args);
gtp_reply gfx_eyes_handler(gtp_engine &engine, const gtp_arguments &args);
gtp_reply influence_handler(gtp_engine &engine, const gtp_arguments &args);
gtp_reply owners_handler(gtp_engine &engine, const gtp_arguments &args);
gtp_reply gfx_candidates_handler(gtp_engine &engine, const gtp_arguments &args);
gtp_reply why_handler(gtp_engine &engine, const gtp_arguments &args);

// The generators' candidates of a record as gfx lines: each candidate
// coloured by its generator and labelled with its value; `chosen`, when it
// is a point, marked.
std::string candidates_gfx(const move_generation_record &record, point chosen);

} // namespace stonewit
