// The tests of the constraint vocabulary that read the worm table, the eye
// records, the reading and the influence maps, on analysed positions.
#include "analysis/dragon.h"
#include "analysis/eyes.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "diagram.h"
#include "generators/genmove.h"
#include "patterns/vocabulary.h"

#include <functional>
#include <gtest/gtest.h>

namespace stonewit {
namespace {

// A ko at (2, 2) with White's ko stone at (2, 1); White's stone at (4, 7) in
// atari can run out at (5, 7); White's stone at (7, 5) in atari cannot.
const char *position = ". . . . . . . . .\n"
                       ". X O . . . . . .\n"
                       "X O . O . . . . .\n"
                       ". X O . . . . X .\n"
                       ". . . . . . X O X\n"
                       ". X O . . . . . .\n"
                       ". . . . . X . . .\n"
                       ". . . . X O X . .\n"
                       ". . . . . . . . .\n";

// Points are written {row, column} from the top left, counted from 0: {4, 7} is the O in the fifth
// line of the diagram. The board and the worm table are rebuilt before each test, so a test may
// overwrite global records.
class Vocabulary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the worm table is computed from the stones on the board, so the
        // position has to be set up first.
        testing::setup_position(position);
        prepare_analysis();
        make_worms();
    }
};

// The word is held as a function and not as a result, so it runs in the loop, where a failure can
// be reported with the name of its case.
struct word_case {
    const char *test;
    std::function<bool()> holds;
    bool expected;
};

TEST_F(Vocabulary, WormWordsReadTheWormTable)
{
    using namespace constraint;
    const word_case cases[] = {
        {"stone in atari that runs out: attack",
         [] {
             // White's stone at (4, 7) has one liberty left, (5, 7), so Black can take it at once.
             // It also has a defence: from (5, 7) the string would have three liberties, (5, 6),
             // (5, 8) and (6, 7).
             return has_attack_point({4, 7});
         },
         true},
        {"stone in atari that runs out: defence",
         [] {
             return has_defense_point({4, 7});
         },
         true},
        {"dead stone: attack",
         [] {
             return has_attack_point({7, 5});
         },
         true},
        {"dead stone: no defence",
         [] {
             // Running to (8, 5) gives the stone at (7, 5) just the two edge liberties (8, 4) and
             // (8, 6), which does not save it. An attack point without a defence point is what
             // makes it dead.
             return has_defense_point({7, 5});
         },
         false},
        {"safe string: no attack",
         [] {
             // The stone at (5, 2) has three liberties, (4, 2), (5, 3) and (6, 2), so no attack is
             // expected.
             return has_attack_point({5, 2});
         },
         false},
        {"ko point",
         [] {
             // Black at (2, 2) would take the stone at (2, 1) and then stand in atari among three
             // white stones. The mark is expected on both the empty point and the ko stone, but
             // not on (1, 2) beside them.
             return ko_mark({2, 2});
         },
         true},
        {"ko stone",
         [] {
             return ko_mark({2, 1});
         },
         true},
        {"stone beside the ko",
         [] {
             return ko_mark({1, 2});
         },
         false},
        {"next to a capturable stone",
         [] {
             // (7, 4) is a black stone that touches the capturable white stone at (7, 5). The
             // black stone at (5, 1) touches the three-liberty string at (5, 2), so there the
             // answer turns to true.
             return no_attackable_neighbour({7, 4});
         },
         false},
        {"next to a safe string only",
         [] {
             return no_attackable_neighbour({5, 1});
         },
         true},
    };
    for (const word_case &c : cases)
        EXPECT_EQ(c.holds(), c.expected) << c.test;
}

// Eight points lie two steps from (4, 4): four straight on, such as (2, 4), and four diagonal,
// such as (3, 3). The four direct liberties are not counted, or the result would be 12.
TEST(VocabularyRings, SecondRingOfALoneStoneInTheOpen)
{
    testing::setup_position(". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . X . . . .\n. . . . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n");
    prepare_analysis();
    make_worms();
    EXPECT_EQ(constraint::ring2_liberties({4, 4}), 8);
}

TEST_F(Vocabulary, ReadingWordsPlayTheirMovesAndTakeThemBack)
{
    using namespace constraint;
    // Taken after the analysis and before the first word, so each later comparison shows whether
    // trial moves were left on the board.
    const testing::position_snapshot before = testing::snapshot();
    const word_case cases[] = {
        {"capture at once",
         [] {
             return does_attack({5, 7}, {4, 7});
         },
         true},
        {"an attack on a dead stone is none",
         [] {
             // The stone at (7, 5) is lost even if Black plays elsewhere, so a move against it
             // gains nothing and does not count as an attack.
             return does_attack({8, 5}, {7, 5});
         },
         false},
        {"running out",
         [] {
             return does_defend({5, 7}, {4, 7});
         },
         true},
        {"running out of a dead stone",
         [] {
             return does_defend({8, 5}, {7, 5});
         },
         false},
        {"safe move in the open",
         [] {
             return safe_move({4, 4}, WHITE);
         },
         true},
        {"extending a dead stone",
         [] {
             return safe_move({8, 5}, WHITE);
         },
         false},
        {"a block leaves no safe move beside it",
         [] {
             // With Black on (6, 7), White's run to (5, 7) leaves the two liberties (5, 6) and (5,
             // 8) instead of three, and the reading expects the string to be caught. The stone at
             // (0, 8) in the next case takes none of them away.
             return defend_against({6, 7}, BLACK, {5, 7});
         },
         true},
        {"a far move changes nothing",
         [] {
             return defend_against({0, 8}, BLACK, {5, 7});
         },
         false},
        {"Black captures first",
         [] {
             // The second argument selects the question: with 1 the cases expect true when the
             // stone at (4, 7) is lost, with 0 when it gets away.
             return play_attack_defend_n(BLACK, 1, {{5, 7}}, {4, 7});
         },
         true},
        {"White runs out first",
         [] {
             return play_attack_defend_n(WHITE, 0, {{5, 7}}, {4, 7});
         },
         true},
        {"colours alternate from the first: White runs out second",
         [] {
             // Black gets (0, 8) and White (5, 7), so the stone has run out and the attack fails.
             // With WHITE as the first colour the same list gives (5, 7) to Black, who captures.
             return play_attack_defend_n(BLACK, 1, {{0, 8}, {5, 7}}, {4, 7});
         },
         false},
        {"colours alternate from the first: Black captures second",
         [] {
             return play_attack_defend_n(WHITE, 1, {{0, 8}, {5, 7}}, {4, 7});
         },
         true},
    };
    for (const word_case &c : cases) {
        // The word has to run before the comparison, and comparing inside the loop names the very
        // case that failed to restore the position.
        EXPECT_EQ(c.holds(), c.expected) << c.test;
        EXPECT_EQ(testing::snapshot(), before) << c.test;
    }
}

TEST_F(Vocabulary, CutMarkReadsTheOtherColoursEyeRecords)
{
    // Both records are emptied first, so that the single field set below is the sole difference
    // between the two colours.
    clear_eye_record(white_eye[4][4]);
    clear_eye_record(black_eye[4][4]);
    white_eye[4][4].cutting_point = 1;
    EXPECT_TRUE(constraint::cut_mark({4, 4}, BLACK));
    EXPECT_FALSE(constraint::cut_mark({4, 4}, WHITE));
    // The eye records are global and outlive this test, so the mark is taken out again.
    white_eye[4][4].cutting_point = 0;
}

// A black stone near one corner and a white one near the other: each owns
// its corner's moyo, territory and area; the middle belongs to neither.
TEST(VocabularyInfluence, InfluenceWordsReadTheMoyoEstimate)
{
    testing::setup_position(". . . . . . . . .\n. . . . . . . . .\n. . X . . . . . .\n"
                            ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n"
                            ". . . . . . O . .\n. . . . . . . . .\n. . . . . . . . .\n");
    prepare_analysis();
    make_worms();
    // Each step builds on the one before: dragons are made from worms, and the moyo estimate
    // follows the dragon analysis. The influence words then read its result.
    analyse_dragons();
    estimate_moyo(BLACK);
    // The three words share one signature, so a plain function pointer is enough here and the
    // point can be a column of the table.
    struct influence_case {
        const char *test;
        int (*word)(point);
        point p;
        int expected;
    };
    const influence_case cases[] = {
        {"moyo near the black stone", constraint::moyocolor, {1, 1}, BLACK},
        {"moyo near the white stone", constraint::moyocolor, {7, 7}, WHITE},
        {"moyo in the middle", constraint::moyocolor, {4, 4}, EMPTY},
        {"territory near the black stone", constraint::terricolor, {1, 1}, BLACK},
        {"territory near the white stone", constraint::terricolor, {7, 7}, WHITE},
        {"territory beside the black moyo", constraint::terricolor, {3, 3}, EMPTY},
        {"area along the top edge", constraint::areacolor, {0, 4}, BLACK},
        {"area in the far corner", constraint::areacolor, {8, 8}, WHITE},
        {"area of the empty corner", constraint::areacolor, {0, 8}, EMPTY},
    };
    for (const influence_case &c : cases)
        EXPECT_EQ(c.word(c.p), c.expected) << c.test;
}

} // namespace
} // namespace stonewit
