// The table of GTP commands. It drives the dispatch, list_commands and
// known_command alike: adding a command is adding its entry.
#pragma once

#include "gtp/gtp_engine.h"

#include <span>
#include <string_view>

namespace stonewit {

using gtp_handler = gtp_reply (*)(gtp_engine &engine, const gtp_arguments &arguments);

struct gtp_command {
    std::string_view name;
    gtp_handler handler;
};

std::span<const gtp_command> gtp_commands();

// The command of that name, or nullptr.
const gtp_command *find_gtp_command(std::string_view name);

} // namespace stonewit
