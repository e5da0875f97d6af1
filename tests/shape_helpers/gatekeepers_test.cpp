// The gatekeepers: the pattern's value or nothing, from where the move lies
// and who has played.
#include "helper_board.h"

namespace stonewit {
namespace {

using testing::expect_weight_in_every_placement;
using testing::helper_board;
using testing::helper_case;

// White's wall with an eye space above it, which a black stone reaches.
const char *own_eye_space = ". . . . . . X\n"
                            ". . * . . . .\n"
                            ". . . . . . .\n"
                            "O O O O O O O\n"
                            ". . . . . . .\n"
                            ". . . . . . .\n"
                            ". . . . . . .\n";

// Black's wall around the lower left corner, the move inside it.
const char *inside_black_wall = ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                ". . . . . . . . .\n"
                                "X X X X . . . . .\n"
                                ". . . X . . . O .\n"
                                ". * . X . . . . .\n"
                                ". . . X . . . . .\n";

// Pins the limit of opponent_nearby_helper from both sides: in the second case Black's corner
// stone is 3 + 3 = 6 steps from the move and the pattern keeps its 50, in the third it is 3 + 4 =
// 7 steps away and the weight is 0. The wall diagram is put to both helpers and must give 50 from
// one and 0 from the other, so a mix-up of their two tests would show.
TEST(GatekeeperHelpers, LetTheValueThroughOnlyNearTheOpponentAndOutsideOwnEyes)
{
    const helper_case cases[] = {
        {"next to the opponent's stone", opponent_nearby_helper,
         ". . . . . . .\n. . . . . . .\n. . X * . . .\n. . . . . . .\n"
         ". . . . O . .\n. . . . . . .\n. . . . . . .\n",
         WHITE, 50},
        {"six points from the opponent", opponent_nearby_helper,
         "X . . . . . .\n. . . . . . .\n. . . . . . .\n. . . * . . .\n"
         ". . . . . . .\n. . . . . . .\n. . . . . . O\n",
         WHITE, 50},
        {"seven points from the opponent", opponent_nearby_helper,
         "X . . . . . .\n. . . . . . .\n. . . . . . .\n. . . . * . .\n"
         ". . . . . . .\n. . . . . . .\n. . . . . . O\n",
         WHITE, 0},
        {"in an own eye space", opponent_nearby_helper, own_eye_space, WHITE, 0},
        {"inside the opponent's wall", opponent_nearby_helper, inside_black_wall, WHITE, 50},
        {"inside the opponent's area", outside_opponent_area_helper, inside_black_wall, WHITE, 0},
        {"outside the opponent's area", outside_opponent_area_helper,
         ". . . . . . .\n. . . . . . .\n. . X . . . .\n. . . . * . .\n"
         ". . . . O . .\n. . . . . . .\n. . . . . . .\n",
         WHITE, 50},
    };
    for (const helper_case &c : cases)
        expect_weight_in_every_placement(c);
}

// Checks the analysis that the zero weights above rest on, so that those cases cannot pass for a
// different reason.
TEST(GatekeeperHelpers, SeeTheEyeSpaceAndTheAreaTheyAreAbout)
{
    const helper_board eye(own_eye_space, 0);
    EXPECT_EQ(white_eye[eye.move.i][eye.move.j].color, WHITE_CAVE);
    // One step up and four to the right make 5, within the limit of 6. Nearness alone would let
    // the value through, so the 0 in the table has to come from the eye space.
    EXPECT_EQ(stone_distance(BLACK, eye.move), 5);
    // Setting up this board replaces the shared position, so the checks on the eye have to come
    // first.
    const helper_board wall(inside_black_wall, 0);
    EXPECT_EQ(areacolor(wall.move), BLACK);
}

TEST(GatekeeperHelpers, HandicapReplyIsRefusedOnceTheOpponentHasPlayed)
{
    const char *diagram = ". . . . . . .\n. . . . . . .\n. . X . . . .\n. . . * . . .\n"
                          ". . . . X . .\n. . . . . . .\n. . . . . . .\n";
    const helper_board handicap(diagram, 3);
    colours_played = BLACK; // the handicap stones
    EXPECT_EQ(handicap.ask(handicap_reply_helper, BLACK), 50);
    // Black is White's opponent and has already played. The refusal is -1 here, not the 0 of the
    // other gatekeepers.
    EXPECT_EQ(handicap.ask(handicap_reply_helper, WHITE), -1);
    // All four corners of the diagram are empty, so this point is free in whichever placement is
    // used.
    place_stone(0, 0, WHITE);
    EXPECT_EQ(colours_played, WHITE | BLACK);
    // The stone just placed is on the shared board, so the diagram is analysed afresh and the
    // colours are then set by hand. The answer thus turns on the colours alone, with the same
    // stones as in the first question.
    const helper_board answered(diagram, 3);
    colours_played = WHITE | BLACK;
    EXPECT_EQ(answered.ask(handicap_reply_helper, BLACK), -1);
}

} // namespace
} // namespace stonewit
