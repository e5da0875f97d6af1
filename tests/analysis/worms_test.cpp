// make_worms on small positions. Results that cover the board are compared as
// maps: one character (or number) per point, rows as in the diagram.
#include "analysis/dragon.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "board/trace.h"
#include "diagram.h"
#include "reading/reading.h"
#include "reading_check.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit {
namespace {

using testing::ask;
using testing::restoring;
using testing::setup_position;
using testing::vertex;
using testing::vertex_text;

const worm_data &worm_of(const char *where)
{
    point p = vertex(where);
    return worm[p.i][p.j];
}

// The board with each stone replaced by what cell gives for its point.
template <class Cell> std::string stone_map(Cell cell)
{
    std::string out;
    for (int i = 0; i < board_size; i++) {
        for (int j = 0; j < board_size; j++)
            out += board[i][j] == EMPTY ? '.' : cell(point{i, j});
        out += '\n';
    }
    return out;
}

std::string number_map(const int (&table)[MAX_BOARD][MAX_BOARD])
{
    std::string out;
    for (int i = 0; i < board_size; i++) {
        for (int j = 0; j < board_size; j++) {
            std::string cell = std::to_string(table[i][j]);
            out += std::string(3 - cell.size(), ' ') + cell;
        }
        out += '\n';
    }
    return out;
}

// The diagram's rows without blanks, as the maps write them.
std::string rows(const char *diagram)
{
    std::string out;
    for (const char *c = diagram; *c != '\0'; c++)
        if (*c != ' ' && !(*c == '\n' && (out.empty() || out.back() == '\n')))
            out += *c;
    if (!out.empty() && out.back() != '\n')
        out += '\n';
    return out;
}

int run_make_worms()
{
    return restoring([] { return make_worms(); });
}

TEST(MakeWorms, EmptyBoardIsOneEmptyWormAndNoAnalysis)
{
    testing::setup_empty_board(9);
    dragon[4][4].genus = 3;
    EXPECT_EQ(run_make_worms(), 0);
    for (int i = 0; i < 9; i++)
        for (int j = 0; j < 9; j++) {
            EXPECT_EQ(worm[i][j].color, EMPTY);
            EXPECT_EQ(worm[i][j].origin, (point{0, 0}));
        }
    EXPECT_EQ(dragon[4][4].genus, 0) << "every dragon's genus is reset";
}

TEST(MakeWorms, LoneStoneAndItsCavity)
{
    setup_position(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . X . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    EXPECT_EQ(run_make_worms(), 1);

    const worm_data &stone = worm_of("F3"); // any point of a worm holds its record
    EXPECT_EQ(stone.color, BLACK_CAVE);
    const worm_data &e5 = worm_of("E5");
    EXPECT_EQ(e5.color, BLACK);
    EXPECT_EQ(e5.size, 1);
    EXPECT_EQ(e5.origin, vertex("E5"));
    EXPECT_EQ(e5.liberty_count, 4);
    EXPECT_EQ(e5.ring2_liberties, 8);
    EXPECT_EQ(e5.ring3_liberties, 12);
    EXPECT_EQ(e5.ring4_liberties, 16);
    EXPECT_EQ(e5.attack_point, NO_POINT);
    EXPECT_EQ(e5.defense_point, NO_POINT);
    EXPECT_EQ(e5.lunch, NO_POINT);
    EXPECT_EQ(e5.cutstone, 0);
    EXPECT_EQ(e5.value, 74);
    EXPECT_EQ(e5.genus, 0);
    EXPECT_EQ(e5.ko_mark, 0);

    // The cavity: its size and origin, the string fields cleared.
    const worm_data &cavity = worm_of("J1");
    EXPECT_EQ(cavity.size, 80);
    EXPECT_EQ(cavity.origin, vertex("A9"));
    EXPECT_EQ(cavity.liberty_count, 0);
    EXPECT_EQ(cavity.attack_point, NO_POINT);
    EXPECT_EQ(cavity.defense_point, NO_POINT);
    EXPECT_EQ(cavity.lunch, NO_POINT);
    EXPECT_EQ(cavity.value, 0);
}

// A colour's reach may enter an empty point next to the other colour's stones
// but not pass through it: the far corner from each stone is reached only
// around the other stone, and the corner behind it not at all.
TEST(MakeWorms, DistanceMaps)
{
    setup_position(R"(
        . . . . .
        . X . . .
        . . . . .
        . . . O .
        . . . . .)");
    run_make_worms();
    EXPECT_EQ(number_map(black_distance), "  2  1  2  3  4\n"
                                          "  1  0  1  2  3\n"
                                          "  2  1  2  3  4\n"
                                          "  3  2  3 -1  5\n"
                                          "  4  3  4  5  6\n");
    EXPECT_EQ(number_map(white_distance), "  6  5  4  3  4\n"
                                          "  5 -1  3  2  3\n"
                                          "  4  3  2  1  2\n"
                                          "  3  2  1  0  1\n"
                                          "  4  3  2  1  2\n");
    EXPECT_EQ(stone_distance(BLACK, vertex("E1")), 6);
    EXPECT_EQ(stone_distance(WHITE, vertex("E1")), 2);
    EXPECT_EQ(stone_distance(EMPTY, vertex("E1")), 0);
}

struct map_case {
    const char *name;
    const char *diagram;
    const char *expected;
};

// 'k' marks the points with a ko mark.
TEST(MakeWorms, KoMarks)
{
    const map_case cases[] = {
        {"one lone white stone in atari next to the white point: both marked", R"(
            . . . . .
            . X O . .
            X O . O .
            . X O . .
            . . . . .)",
         R"(
            . . . . .
            . X O . .
            X k k O .
            . X O . .
            . . . . .)"},
        {"two such stones: no mark", R"(
            . . . . .
            . X O X .
            X O . O X
            . X O X .
            . . . . .)",
         R"(
            . . . . .
            . X O X .
            X O . O X
            . X O X .
            . . . . .)"},
        {"a black stone next to the point makes it gray: no mark", R"(
            . . . . .
            . X O . .
            X O . X .
            . X O . .
            . . . . .)",
         R"(
            . . . . .
            . X O . .
            X O . X .
            . X O . .
            . . . . .)"},
    };
    for (const map_case &c : cases) {
        setup_position(c.diagram);
        run_make_worms();
        std::string map;
        for (int i = 0; i < board_size; i++) {
            for (int j = 0; j < board_size; j++)
                map += worm[i][j].ko_mark != 0 ? 'k'
                       : board[i][j] == BLACK  ? 'X'
                       : board[i][j] == WHITE  ? 'O'
                                               : '.';
            map += '\n';
        }
        EXPECT_EQ(map, rows(c.expected)) << c.name;
    }
    EXPECT_EQ(worm_of("C3").color, GRAY_CAVE);
}

// Each stone shows its worm's genus.
TEST(MakeWorms, Genus)
{
    const map_case cases[] = {
        {"a string walling off a corner", R"(
            . . X . .
            X X X . .
            . . . . .
            . . . O .
            . . . . .)",
         R"(
            . . 1 . .
            1 1 1 . .
            . . . . .
            . . . 0 .
            . . . . .)"},
        {"two stones that wall off the corner only together", R"(
            . X . . .
            X . . . .
            . . . . .
            . . . . .
            . . . . .)",
         R"(
            . 0 . . .
            0 . . . .
            . . . . .
            . . . . .
            . . . . .)"},
        {"a wall across the board, and a ring with its hole", R"(
            . . . . . . .
            X X X X X X X
            . . . . . . .
            . . O O O . .
            . . O . O . .
            . . O O O . .
            . . . . . . .)",
         R"(
            . . . . . . .
            1 1 1 1 1 1 1
            . . . . . . .
            . . 1 1 1 . .
            . . 1 . 1 . .
            . . 1 1 1 . .
            . . . . . . .)"},
        {"a living group with two eyes, and the wall below it", R"(
            . X . X O
            X X X X O
            O O O O O
            . . . . .
            . . . . .)",
         R"(
            . 2 . 2 1
            2 2 2 2 1
            1 1 1 1 1
            . . . . .
            . . . . .)"},
    };
    for (const map_case &c : cases) {
        setup_position(c.diagram);
        run_make_worms();
        EXPECT_EQ(stone_map([](point p) { return static_cast<char>('0' + worm[p.i][p.j].genus); }),
                  rows(c.expected))
            << c.name;
    }
}

// Each stone shows its worm's cutstone: 2 between two opponent worms that
// cannot connect at once; 1 when the points where they would connect are
// ones where the stone's owner can play safely, or the stone itself while it
// can be captured but also defended; 0 next to a single opponent worm.
TEST(MakeWorms, CuttingStonesAndValues)
{
    const map_case cases[] = {
        {"a cross-cut", R"(
            . . . . . . .
            . . . . . . .
            . . X O . . .
            . . O X . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)",
         R"(
            . . . . . . .
            . . . . . . .
            . . 2 2 . . .
            . . 2 2 . . .
            . . . . . . .
            . . . . . . .
            . . . . . . .)"},
        {"a stone touching only one string", R"(
            . . . . .
            . O O . .
            . X O . .
            . . . . .
            . . . . .)",
         R"(
            . . . . .
            . 0 0 . .
            . 0 0 . .
            . . . . .
            . . . . .)"},
        {"stones between two that can be captured but also defended", R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . X . . . . . . .
            . O . . . . . . .
            O X . . . . . . .)",
         R"(
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . . . . . . . . .
            . 0 . . . . . . .
            . 1 . . . . . . .
            0 1 . . . . . . .)"},
    };
    for (const map_case &c : cases) {
        setup_position(c.diagram);
        run_make_worms();
        EXPECT_EQ(
            stone_map([](point p) { return static_cast<char>('0' + worm[p.i][p.j].cutstone); }),
            rows(c.expected))
            << c.name;
    }
    setup_position(cases[0].diagram);
    run_make_worms();
    EXPECT_EQ(worm_of("C5").value, 4 + 83);
    setup_position(cases[1].diagram);
    run_make_worms();
    EXPECT_EQ(worm_of("C4").value, 4 * 3 + 70);
    setup_position(cases[2].diagram);
    run_make_worms();
    EXPECT_EQ(worm_of("B2").value, 4 + 76);
}

// Black B1 in atari can eat White A1 (one liberty) or White B2 (two
// liberties, but a stone that cuts B1 from B3): the cutting stone, as this
// position's analysis sees it, is preferred.
TEST(MakeWorms, LunchPrefersTheCuttingStone)
{
    setup_position(R"(
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . X . . . . . . .
        . O . . . . . . .
        O X . . . . . . .)");
    run_make_worms();
    EXPECT_EQ(worm_of("A1").liberty_count, 1);
    EXPECT_EQ(worm_of("B2").liberty_count, 2);
    EXPECT_GT(worm_of("B2").cutstone, worm_of("A1").cutstone);
    EXPECT_EQ(worm_of("B1").lunch, vertex("B2"));
    EXPECT_EQ(worm_of("B3").lunch, vertex("B2"));
}

// A lone stone with a ko mark is no lunch.
TEST(MakeWorms, NoLunchInAKo)
{
    setup_position(R"(
        . . . . . . .
        . . . . . . .
        . . X O . . .
        . X O . O . .
        . . X O . . .
        . . . . . . .
        . . . . . . .)");
    run_make_worms();
    ASSERT_EQ(worm_of("C4").ko_mark, 1);
    ASSERT_NE(worm_of("C4").attack_point, NO_POINT);
    EXPECT_EQ(worm_of("B4").lunch, NO_POINT);
    EXPECT_EQ(worm_of("C5").lunch, NO_POINT);
}

// White B9 and Black C9 side by side on the edge. White's atari at C8, the
// attack point of C9, also saves B9: B9's defence moves there. Each point
// names the attack and the defence of one worm but is tried only once.
TEST(MakeWorms, AttackAndDefencePointsAreShared)
{
    setup_position(R"(
        . O X . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    trace_mask = TRACE_GENERAL;
    ::testing::internal::CaptureStderr();
    run_make_worms();
    const std::string traced = ::testing::internal::GetCapturedStderr();
    trace_mask = 0;

    auto record = [](const char *where) {
        const worm_data &w = worm_of(where);
        return "attack " + vertex_text(w.attack_point) + " defence " + vertex_text(w.defense_point);
    };
    EXPECT_EQ(record("B9"), "attack B8 defence C8");
    EXPECT_EQ(record("C9"), "attack C8 defence C8");
    EXPECT_EQ(worm_of("B9").defense_result, READ_SUCCESS) << "result codes are kept";

    auto count = [&](const std::string &text) {
        int n = 0;
        for (std::size_t at = traced.find(text); at != std::string::npos;
             at = traced.find(text, at + 1))
            n++;
        return n;
    };
    EXPECT_EQ(count("trying B8"), 1);
    EXPECT_EQ(count("trying C8"), 1);
    EXPECT_EQ(count("moving point of defense of B9 to C8"), 1);
}

// Black A2 has no defence of its own (on its liberties or by capturing), but
// B3, where Black attacks White B2, saves it.
TEST(MakeWorms, DefenceByAttackingTheNeighbour)
{
    setup_position(R"(
        . . . . .
        . . X . .
        . . . X .
        X O . . .
        . . . X .)");
    EXPECT_EQ(ask("defend A2"), "0");
    run_make_worms();
    EXPECT_EQ(worm_of("B2").attack_point, vertex("B3"));
    EXPECT_EQ(worm_of("A2").attack_point, vertex("A3"));
    EXPECT_EQ(worm_of("A2").defense_point, vertex("B3"));
    EXPECT_EQ(worm_of("A2").defense_result, READ_SUCCESS);
}

// From a stone the walk floods its string and the empty regions next to it;
// every stone met from an empty point is a border stone. From the white
// stone the corner counts as Black's; from the empty corner point the white
// stone is a border stone too.
TEST(FindBorder, FromAStoneAndFromAnEmptyPoint)
{
    setup_position(R"(
        . O . X . . . . .
        . . . X . . . . .
        X X X X . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .
        . . . . . . . . .)");
    int edges = -1;
    EXPECT_EQ(restoring([&] { return find_border(vertex("B9"), &edges); }), BLACK_CAVE);
    EXPECT_EQ(found_stones(), 6);
    EXPECT_EQ(edges, 3);
    EXPECT_EQ(find_border(vertex("A9"), &edges), GRAY_CAVE);
    EXPECT_EQ(found_stones(), 5);
    EXPECT_EQ(edges, 3);
    EXPECT_EQ(find_border(vertex("J1")), BLACK_CAVE);
}

TEST(SpreadWorm, CopiesTheRecordToEveryPointOfTheWorm)
{
    setup_position(R"(
        . . . . .
        . X X . .
        . . X O .
        . . . . .
        . . . . .)");
    run_make_worms();
    worm[1][1].value = 500;
    spread_worm({1, 1});
    EXPECT_EQ(stone_map([](point p) { return worm[p.i][p.j].value == 500 ? 'v' : 'O'; }), rows(R"(
                . . . . .
                . v v . .
                . . v O .
                . . . . .
                . . . . .)"));
}

} // namespace
} // namespace stonewit
