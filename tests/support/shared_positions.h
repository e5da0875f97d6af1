// Positions that tests of several modules play on.
#pragma once

namespace stonewit::testing {

// An even race: Black's string C1-C6 and White's D1-D6, each shut in by the other's living
// wall, six outside liberties each (B1-B6 and E1-E6), none shared; the side to move wins.
inline constexpr const char *even_race = R"(
    . O . O X . X . .
    O O O O X X X X X
    O O O X X X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .)";

// A race Black has won: Black's string C1-C6 and White's D1-D6, each shut in by the other's
// living wall; Black's wall on E1 leaves White five outside liberties (E2-E6) to Black's six
// (B1-B6), none shared.
inline constexpr const char *won_race = R"(
    . O . O X . X . .
    O O O O X X X X X
    O O O X X X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O . X . . .
    O . X O X X . . .)";

// Both sides live with three eyes each, and White's stone E5 stands in a ko: once Black takes
// it from F5, White may not take back at once and nothing is left to play.
inline constexpr const char *settled_with_a_ko = R"(
    . X X X X O O O .
    X X X X X O O O O
    X X X X X O O O O
    X X X X X O O O O
    X . X X O . O . O
    X X X X X O O O O
    X X X X X O O O O
    X X X X X O O O O
    . X X X X O O O .)";

} // namespace stonewit::testing
