// A check that a routine playing trial moves leaves the position as it found
// it: board, ko point, key, capture counters and stack depth. Built in when
// STONEWIT_CHECKS is defined (tests and the sanitizer build); otherwise the
// guard is empty and costs nothing.
#pragma once

#include "board/board.h"
#include "board/fatal.h"

#include <cstdio>
#include <cstring>

namespace stonewit {

#ifdef STONEWIT_CHECKS

class position_guard {
public:
    explicit position_guard(const char *name)
        : routine(name), depth(stack_depth), ko(ko_point), key(board_key),
          black_lost(captured_black), white_lost(captured_white)
    {
        std::memcpy(saved_board, board, sizeof board);
    }

    ~position_guard()
    {
        bool restored = depth == stack_depth && ko == ko_point && black_lost == captured_black &&
                        white_lost == captured_white &&
                        std::memcmp(saved_board, board, sizeof board) == 0 &&
                        std::memcmp(&key, &board_key, sizeof key) == 0;
        if (!restored) {
            char message[128];
            std::snprintf(message, sizeof message, "%s did not restore the position", routine);
            fatal_error(EXIT_BROKEN_PRECONDITION, message);
        }
    }

    position_guard(const position_guard &) = delete;
    position_guard &operator=(const position_guard &) = delete;

private:
    const char *routine;
    int depth;
    point ko;
    position_key key;
    int black_lost;
    int white_lost;
    unsigned char saved_board[MAX_BOARD][MAX_BOARD];
};

#else

class position_guard {
public:
    explicit position_guard(const char *) {}
};

#endif

} // namespace stonewit
