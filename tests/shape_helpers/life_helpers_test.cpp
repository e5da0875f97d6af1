// The life-and-death helpers: the eyes, half eyes and status they give a
// dragon. Each case checks in all eight placements that the helper changes
// the records of the one dragon it judges, as stated, and no other record.
#include "helper_board.h"
#include "patterns/helpers.h"

#include <cstring>
#include <gtest/gtest.h>

namespace stonewit {
namespace {

using testing::helper_board;

// One position and the correction expected of the helper, which is asked for White's move. The
// dragon is given by its offset from the move in the pattern's orientation, so one entry serves
// all eight placements. It may be of either colour: White's in the LD1, LD4 and LD6 cases, Black's
// in the others.
struct life_case {
    const char *what;
    pattern_callback *helper;
    const char *diagram;
    // Independent of the correction: a helper may change the records and still answer 0, as in LD1
    // and LD8, or answer the pattern's value of 50 as well, as in LD4 and LD10.
    int weight;
    // When false, the whole table must stay as it was and the fields below have no effect on the
    // result. The offset may then even fall on an empty point, as in the second LD8 case, where
    // the stone at (-2, -1) is the one left out.
    bool changes;           // whether the dragon below is corrected at all
    int dragon_r, dragon_c; // a point of the dragon the helper corrects
    // Signed differences from the values before the call, not totals. In LD16 they are 1 and -1: a
    // full eye is taken back and a half eye given in its place.
    int half_eyes_added, genus_added;
    // When false for a corrected dragon, its half eye point must be the one it had before, as in
    // LD1, where only the genus grows.
    bool half_eye_point_at_move;
};

using dragon_table = dragon_data[MAX_BOARD][MAX_BOARD];

// Compares the dragon table with the copy taken before the helper ran, point by point over the
// board. The expected differences must appear in the record of each point belonging to the dragon,
// so a helper that corrected a single stone's record and did not spread it to the rest would fail.
void expect_only_that_dragon_changed(const life_case &c, const helper_board &where,
                                     const dragon_table &before)
{
    const point target = where.at(c.dragon_r, c.dragon_c);
    // Membership is decided by the copy, so it does not depend on anything the helper wrote.
    const point origin = before[target.i][target.j].origin;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const dragon_data &was = before[i][j];
            const dragon_data &is = dragon[i][j];
            if (!c.changes || was.origin != origin) {
                // Compares the record byte by byte, so a change to a field that the test does not
                // name is caught too. The copy was also made byte by byte, so padding cannot
                // differ on its own. The point printed is on the turned board, not in the diagram
                // as drawn.
                EXPECT_EQ(std::memcmp(&was, &is, sizeof was), 0) << "record at " << i << "," << j;
                continue;
            }
            EXPECT_EQ(is.half_eyes, was.half_eyes + c.half_eyes_added);
            EXPECT_EQ(is.genus, was.genus + c.genus_added);
            EXPECT_EQ(is.half_eye_point,
                      c.half_eye_point_at_move ? where.move : was.half_eye_point);
        }
}

// Each placement is analysed anew, because the helper writes into the shared dragon table and a
// correction left from one placement must not count in the next. The copy has to be taken after
// the analysis and before the question.
void expect_life_case(const life_case &c)
{
    for (int t = 0; t < 8; t++) {
        // The messages of the record checks give board points or plain values, so this adds which
        // case and which placement they belong to.
        SCOPED_TRACE(::testing::Message() << c.what << ", placement " << t);
        const helper_board where(c.diagram, t);
        // Static keeps a table of MAX_BOARD by MAX_BOARD records off the stack. It is overwritten
        // in full in each round, so nothing carries over.
        static dragon_table before;
        std::memcpy(before, dragon, sizeof before);
        EXPECT_EQ(where.ask(c.helper, WHITE), c.weight);
        expect_only_that_dragon_changed(c, where, before);
    }
}

// The cases come in pairs: one position where the helper makes its correction, then the same
// position with a stone taken away (two in LD1), where it must leave the table alone. The second
// half shows that the helper really tests for what that stone provides, and does not correct
// whatever it is asked about.
TEST(LifeHelpers, CorrectOnlyTheDragonWhoseRecordsPassTheirTests)
{
    const life_case cases[] = {
        // Black's stone on the top edge keeps White's space at the top left small: its
        // value then does not hang on the size rule.
        {"LD1: White's capturable stone beside the move is an eye; the dragon above is critical",
         capturable_stone_eye_helper,
         ". . . X . . .\n"
         ". O O . . . .\n"
         ". . X O . . .\n"
         ". X O * . X .\n"
         ". . X . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, true, 0, -1, 0, 1, false},
        {"LD1: without White's stone at the top left the dragon above is not critical",
         capturable_stone_eye_helper,
         ". . . . . . .\n"
         ". . O . . . .\n"
         ". . X O . . .\n"
         ". X O * . X .\n"
         ". . X . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, false, 0, -1, 0, 1, false},
        {"LD4: Black cannot play above the move: White's stone two to the left gets a half eye",
         edge_half_eye_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . X . . .\n"
         ". O . * . . .\n"
         ". . O . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         50, true, 0, -2, 1, 0, true},
        {"LD4: Black can play above the move safely", edge_half_eye_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". O . * . . .\n"
         ". . O . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, false, 0, -2, 1, 0, false},
        {"LD6: Black can play neither above nor below the move once White is there",
         corner_half_eye_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . O . . .\n"
         ". . . * X O .\n"
         ". . . O . X .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         50, true, 0, 2, 1, 0, true},
        {"LD6: Black can play above the move", corner_half_eye_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . * X O .\n"
         ". . . O . X .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, false, 0, 2, 1, 0, false},
        {"LD8: White cannot approach Black's stones safely: they get a half eye",
         unsafe_approach_half_eye_helper,
         ". . . . . . .\n"
         ". . X . . . .\n"
         ". . X . . . .\n"
         ". . X * . . .\n"
         ". . . . X . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, true, -2, -1, 1, 0, true},
        {"LD8: no black stone up and to the left of the move", unsafe_approach_half_eye_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . X . . . .\n"
         ". . X * . . .\n"
         ". . . . X . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, false, -2, -1, 1, 0, false},
        {"LD10: Black's three-point space has two marginal neighbours", three_space_half_eye_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         "O . . . . . .\n"
         ". . X * . . .\n"
         ". X . . . . .\n"
         "O . . X . O .\n"
         ". . . . O . .\n",
         50, true, 0, -1, 1, 0, true},
        {"LD10: without White's stone at the edge it has not", three_space_half_eye_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . X * . . .\n"
         ". X . . . . .\n"
         "O . . X . O .\n"
         ". . . . O . .\n",
         0, false, 0, -1, 1, 0, false},
        {"LD12: Black's dragon with one eye owns the point beside it", second_eye_half_eye_helper,
         ". . . . X O X\n"
         ". . . . . X .\n"
         ". . . . X . .\n"
         ". . . * X . .\n"
         ". . . O . . X\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, true, -1, 1, 1, 0, true},
        {"LD12: without Black's stone at the top it does not", second_eye_half_eye_helper,
         ". . . . . O X\n"
         ". . . . . X .\n"
         ". . . . X . .\n"
         ". . . * X . .\n"
         ". . . O . . X\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, false, -1, 1, 1, 0, false},
        {"LD18: the move can capture White's stone beside it: Black's dragon gets a half eye",
         capturable_margin_half_eye_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". X . X . . .\n"
         ". . O * . . .\n"
         ". . X . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, true, -1, -2, 1, 0, true},
        {"LD18: no black dragon up and to the left", capturable_margin_half_eye_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . X . . .\n"
         ". . O * . . .\n"
         ". . X . . . .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, false, -1, -2, 1, 0, false},
        {"LD16: Black's marginal three-point space beside the move is only a half eye",
         marginal_eye_space_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . X X .\n"
         ". . O * . . X\n"
         ". . . X X X .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, true, 1, 0, 1, -1, true},
        {"LD16: without Black's stone above the space it is no such space",
         marginal_eye_space_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . . X .\n"
         ". . O * . . X\n"
         ". . . X X X .\n"
         ". . . . . . .\n"
         ". . . . . . .\n",
         0, false, 1, 0, 0, 0, false},
        {"LD20: Black's half eye is settled at the move, not below it", moved_half_eye_point_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . X X . .\n"
         ". . O * . X .\n"
         ". . . X . . X\n"
         ". . . O . X .\n"
         ". . . . . . .\n",
         0, true, -1, 1, 0, 0, true},
        {"LD20: without Black's stone above the move White could play there",
         moved_half_eye_point_helper,
         ". . . . . . .\n"
         ". . . . . . .\n"
         ". . . . X . .\n"
         ". . O * . X .\n"
         ". . . X . . X\n"
         ". . . O . X .\n"
         ". . . . . . .\n",
         0, false, -1, 1, 0, 0, false},
    };
    for (const life_case &c : cases)
        expect_life_case(c);
}

// Uses the position of the first LD10 case, where one call adds one half eye. The position is not
// analysed again between the two calls, so the second starts from the count the first left behind.
// A helper that set the count instead of adding to it would fail here.
TEST(LifeHelpers, ASecondMatchOnTheSameDragonAddsASecondHalfEye)
{
    const char *diagram = ". . . . . . .\n"
                          ". . . . . . .\n"
                          "O . . . . . .\n"
                          ". . X * . . .\n"
                          ". X . . . . .\n"
                          "O . . X . O .\n"
                          ". . . . O . .\n";
    // Three placements are enough for the counting, as the table above already runs this helper on
    // this position in all eight.
    for (int t : {0, 3, 6}) {
        const helper_board where(diagram, t);
        const point a = where.at(0, -1);
        // Copied as a number before the calls, since the helper changes the record itself.
        const int half_eyes = dragon[a.i][a.j].half_eyes;
        where.ask(three_space_half_eye_helper, WHITE);
        where.ask(three_space_half_eye_helper, WHITE);
        EXPECT_EQ(dragon[a.i][a.j].half_eyes, half_eyes + 2) << "placement " << t;
    }
}

// Sets a field in every record of the dragon at p.
template <class Change> void change_dragon_records(point p, Change change)
{
    // A copy and not a reference, so the loop keeps looking for the same dragon whatever the
    // change does to the records. Writing to each of them keeps the dragon's records in step,
    // whichever of its points the helper reads.
    const point origin = dragon[p.i][p.j].origin;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (dragon[i][j].origin == origin)
                change(dragon[i][j]);
}

// The helper has to find both half eyes settled at its own move before it trades them. The second
// round differs in just one entry of the half eye table and must leave the dragon as it was.
TEST(LifeHelpers, TwoHalfEyesSettledByTheMoveMakeOneEyeAndTheDragonIsClassifiedAgain)
{
    // White's enclosed stone beside the move is dead; its two half eyes,
    // above and below it, are written by hand, both settled at the move.
    const char *diagram = ". . . . . . .\n"
                          ". X X X X X .\n"
                          ". X . . . X .\n"
                          ". X . * O X .\n"
                          ". X . . . X .\n"
                          ". X X X X X .\n"
                          ". . . . . . .\n";
    for (int t = 0; t < 8; t++) {
        for (bool both_settled_here : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "placement " << t
                         << (both_settled_here ? "" : ", one settled elsewhere"));
            // Set up inside the inner loop, so that the records and the half eye table written in
            // one round are analysed afresh for the next.
            const helper_board where(diagram, t);
            const point a = where.at(0, 1);
            // The starting point of the test: since the dragon is dead here, the critical status
            // expected below can come only from the helper's classifying it again. If the analysis
            // judged it otherwise, the later checks would prove nothing, so the test stops.
            ASSERT_EQ(dragon[a.i][a.j].status, DEAD);
            // Fixes the counts, so the result below does not depend on how the analysis valued the
            // space inside Black's wall.
            change_dragon_records(a, [](dragon_data &d) {
                d.half_eyes = 2;
                d.genus = 0;
            });
            const point b = where.at(-1, 1);
            const point c = where.at(1, 1);
            // An entry pairs the kind of eye with the point that settles it, and the helper must
            // compare that point with the move.
            half_eye_table[b.i][b.j] = {HALF_EYE, where.move};
            half_eye_table[c.i][c.j] = {HALF_EYE, both_settled_here ? where.move : where.at(1, 2)};
            // The weight is 0 in both rounds, so it cannot tell whether the eyes were joined; the
            // records have to show it.
            EXPECT_EQ(where.ask(two_half_eyes_make_eye_helper, WHITE), 0);
            const dragon_data &d = dragon[a.i][a.j];
            if (both_settled_here) {
                // The two half eyes become one full eye and one half eye: half_eyes goes from 2 to
                // 1 and genus from 0 to 1.
                EXPECT_EQ(d.half_eyes, 1);
                EXPECT_EQ(d.genus, 1);
                // The half eye that is left still hangs on the move.
                EXPECT_EQ(d.half_eye_point, where.move);
                EXPECT_EQ(d.status, CRITICAL) << "one eye and a half eye, no escape";
            } else {
                // The values written by hand are still there, and the status stays dead: writing
                // two half eyes into the records does not classify the dragon again by itself.
                EXPECT_EQ(d.half_eyes, 2);
                EXPECT_EQ(d.genus, 0);
                EXPECT_EQ(d.status, DEAD);
            }
        }
    }
}

} // namespace
} // namespace stonewit
