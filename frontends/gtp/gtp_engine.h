// The GTP (Go Text Protocol, version 2) engine: reads commands, answers
// "= result" or "? message" followed by an empty line, with the command's
// id echoed. The commands themselves are the table of gtp_commands.h.
#pragma once

#include "game_session.h"

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace stonewit {

struct gtp_reply {
    bool success;
    std::string text; // the result, or the error message; no empty lines
};

inline gtp_reply gtp_success(std::string text = {}) { return {true, std::move(text)}; }
inline gtp_reply gtp_failure(std::string message) { return {false, std::move(message)}; }

// The standard error texts.
inline gtp_reply gtp_syntax_error() { return gtp_failure("syntax error"); }

using gtp_arguments = std::vector<std::string_view>;

class gtp_engine {
public:
    // Starts a game with the engine's current board size and komi.
    gtp_engine();

    // Runs one input line; returns the whole answer ("=12 D4\n\n"), or an
    // empty text for a line GTP ignores (blank, or only a comment).
    std::string execute(std::string_view line);

    // Answers commands from in on out until quit or the end of the input.
    void run(std::istream &in, std::ostream &out);

    bool quit_requested() const { return quit_requested_; }
    void request_quit() { quit_requested_ = true; }

    game_session &game() { return game_; }

    // The reading nodes (trial moves) of the last command that read, whichever
    // it was (0 before the first).
    int read_nodes() const { return read_nodes_; }

private:
    std::string answer(const std::string &line, bool too_long);

    game_session game_;
    bool quit_requested_ = false;
    int read_nodes_ = 0;
};

} // namespace stonewit
