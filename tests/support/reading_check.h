// Reading questions in the words of the test tables, each checked to leave
// the position exactly as it found it.
#pragma once

#include "board/board.h"
#include "diagram.h"

#include <gtest/gtest.h>
#include <string>

namespace stonewit::testing {

// A point in the notation of the current board size ("D4"); fails the test
// and gives NO_POINT for bad text.
point vertex(const std::string &text);
std::string vertex_text(point p);

// "attack D4" or "defend D4" about the current position, answered as the
// code followed by the move ("1 E4", "0", or "1" for safe without a move).
std::string ask(const std::string &question);

// Runs call and checks that board, ko point, key, capture counters and stack
// depth are the same afterwards; returns what call returned.
template <class Call> auto restoring(Call call) -> decltype(call())
{
    const position_snapshot before = snapshot();
    auto result = call();
    EXPECT_EQ(snapshot(), before) << "the position was not restored";
    return result;
}

// Formats a code and a move the way ask answers (the move only when the code
// is non-zero and there is one).
std::string answer_text(int code, point move);

} // namespace stonewit::testing
