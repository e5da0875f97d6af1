// The moyo estimate: the area map of a lone stone, diagonal stones made one
// area, weak areas, dead stones as prisoners, lists with more areas than a
// position usually has, and the moyo change of a move with its caches.
#include "analysed_position.h"
#include "analysis/moyo.h"
#include "board/game.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace stonewit {
namespace {

using testing::diagram_rows;
using testing::point_map;

// A dragon table written by hand: each letter of the diagram is one dragon of
// the stones under it, with its origin at the letter's first point in
// row-major order and the safety given (ALIVE when not listed); every other
// point is a dragon of its own.
void set_dragons(const char *letters, const std::map<char, int> &safety = {})
{
    const std::vector<std::string> rows = diagram_rows(letters);
    std::map<char, point> origins;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const char letter = rows[i][j];
            dragon_data &d = dragon[i][j];
            d = dragon_data{};
            d.color = board[i][j];
            d.origin = point{i, j};
            d.status = d.safety = UNKNOWN;
            if (letter == '.')
                continue;
            if (origins.count(letter) == 0)
                origins[letter] = point{i, j};
            d.origin = origins[letter];
            d.genus = 1;
            auto given = safety.find(letter);
            d.status = d.safety = given == safety.end() ? ALIVE : given->second;
        }
}

// Every point a dragon of its own, the stones alive (or as listed by point).
void set_live_dragons(const std::map<std::pair<int, int>, int> &safety = {})
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            dragon_data &d = dragon[i][j];
            d = dragon_data{};
            d.color = board[i][j];
            d.origin = point{i, j};
            auto given = safety.find({i, j});
            d.status = d.safety = board[i][j] == EMPTY    ? UNKNOWN
                                  : given != safety.end() ? given->second
                                                          : ALIVE;
        }
}

// The position with every stone a live dragon of its own, estimated.
void estimate_with_live_stones(const char *diagram)
{
    testing::setup_position(diagram);
    set_live_dragons();
    estimate_moyo(BLACK);
}

char colour_char(int colour) { return colour == BLACK ? 'X' : colour == WHITE ? 'O' : '.'; }

std::string area_colour_map()
{
    return point_map([](point p) { return colour_char(areacolor(p)); });
}

TEST(Moyo, ALoneStoneInTheCentreOwnsADiamondInANeutralBoard)
{
    std::string diagram;
    for (int i = 0; i < 19; i++)
        diagram += i == 9 ? ". . . . . . . . . X . . . . . . . . .\n"
                          : ". . . . . . . . . . . . . . . . . . .\n";
    testing::analyse_position(diagram.c_str());
    ASSERT_NE(dragon[9][9].safety, DEAD);
    estimate_moyo(WHITE);
    EXPECT_EQ(area_colour_map(), "...................\n"
                                 "...................\n"
                                 "...................\n"
                                 "...................\n"
                                 "...................\n"
                                 ".........X.........\n"
                                 "........XXX........\n"
                                 ".......XXXXX.......\n"
                                 "......XXXXXXX......\n"
                                 ".....XXXXXXXXX.....\n"
                                 "......XXXXXXX......\n"
                                 ".......XXXXX.......\n"
                                 "........XXX........\n"
                                 ".........X.........\n"
                                 "...................\n"
                                 "...................\n"
                                 "...................\n"
                                 "...................\n"
                                 "...................\n");
    EXPECT_EQ(areas.count, 2);
    EXPECT_EQ(area_map[0][0], 1);
    EXPECT_EQ(area_map[9][9], 2);
    EXPECT_EQ(areas.area[2].area_origin, (point{5, 9}));
    EXPECT_EQ(area_stones({9, 9}), 1);
    EXPECT_EQ(area_spaces({9, 9}), 40);
    EXPECT_EQ(area_stones({0, 0}), 0);
    EXPECT_EQ(area_spaces({0, 0}), 320);
    EXPECT_EQ(area_count[BLACK], 1);
    EXPECT_EQ(area_count[WHITE], 0);
    // Five dilations and ten erosions leave the 3 x 3 square around the
    // stone, the stone itself not counted; twenty-one leave only the stone.
    EXPECT_EQ(moyo_count[BLACK], 8);
    EXPECT_EQ(moyocolor({8, 8}), BLACK);
    EXPECT_EQ(moyocolor({7, 9}), EMPTY);
    EXPECT_EQ(terricolor({9, 9}), BLACK);
    EXPECT_EQ(terricolor({9, 10}), EMPTY);
}

// Two black stones touching only diagonally, the two other points of their
// square held neutral by white stones.
TEST(Moyo, DiagonalStonesAcrossNeutralPointsAreOneArea)
{
    struct diagonal_case {
        const char *name;
        const char *diagram;
        point first, second;
        int merged_areas;
    };
    const diagonal_case cases[] = {
        {"falling diagonal",
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . O . . . .\n"
         ". . . X . . . . .\n"
         ". . . . X . . . .\n"
         ". . . O . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         {3, 3},
         {4, 4},
         0},
        {"rising diagonal",
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . O . . . . .\n"
         ". . . . X . . . .\n"
         ". . . X . . . . .\n"
         ". . . . O . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n"
         ". . . . . . . . .\n",
         {4, 3},
         {3, 4},
         1},
    };
    for (const diagonal_case &c : cases) {
        testing::analyse_position(c.diagram);
        estimate_moyo(BLACK);
        const point corner_a{c.first.i, c.second.j};
        const point corner_b{c.second.i, c.first.j};
        ASSERT_EQ(areavalue[corner_a.i][corner_a.j], 0) << c.name;
        ASSERT_EQ(areavalue[corner_b.i][corner_b.j], 0) << c.name;
        EXPECT_EQ(area_map[c.first.i][c.first.j], area_map[c.second.i][c.second.j]) << c.name;
        EXPECT_EQ(areacolor(c.first), BLACK) << c.name;
        EXPECT_EQ(area_stones(c.first), 2) << c.name;
        EXPECT_EQ(area_count[BLACK], 1) << c.name;
        // The lower stone of the falling diagonal is flooded into the upper
        // one's area; the upper stone's area of the rising one is merged into
        // the lower one's, keeping its number with colour -1 and no point.
        int merged = 0;
        for (int n = 1; n <= areas.count; n++)
            merged += areas.area[n].area_color == MERGED_AREA;
        EXPECT_EQ(merged, c.merged_areas) << c.name;
    }
}

// A 5 x 5 board of black stones only is one black area of 15 spaces, weak.
// Of its eight dragons the first six in row-major order are examined: the
// alive and the critical one stay, the unknown ones become critical in their
// safety (at every point), and the last two are not looked at.
TEST(Moyo, AWeakAreaMakesItsFirstSixUnknownDragonsCritical)
{
    testing::setup_position("X . X . X\n"
                            ". . . . .\n"
                            "X . X . X\n"
                            ". . . . X\n"
                            "X X . X .\n");
    set_dragons("a . b . c\n"
                ". . . . .\n"
                "d . e . f\n"
                ". . . . f\n"
                "g g . h .\n",
                {{'a', ALIVE},
                 {'b', CRITICAL},
                 {'c', UNKNOWN},
                 {'d', UNKNOWN},
                 {'e', UNKNOWN},
                 {'f', UNKNOWN},
                 {'g', UNKNOWN},
                 {'h', UNKNOWN}});
    estimate_moyo(BLACK);

    ASSERT_EQ(areas.count, 1);
    const area_record &area = areas.area[1];
    EXPECT_EQ(area.area_color, BLACK);
    EXPECT_EQ(area.stones, 10);
    EXPECT_EQ(area.spaces, 15);
    EXPECT_EQ(area.weakness, 2 + 4);
    const point recorded[] = {{0, 0}, {0, 2}, {0, 4}, {2, 0}, {2, 2}};
    for (int k = 0; k < WEAK_DRAGON_SLOTS; k++)
        EXPECT_EQ(area.weak_dragons[k], recorded[k]) << k;

    auto letters = [](int dragon_data::*field) {
        return point_map([field](point p) {
            return board[p.i][p.j] == EMPTY ? '.' : "DACU"[dragon[p.i][p.j].*field];
        });
    };
    EXPECT_EQ(letters(&dragon_data::safety), "A.C.C\n"
                                             ".....\n"
                                             "C.C.C\n"
                                             "....C\n"
                                             "UU.U.\n");
    EXPECT_EQ(letters(&dragon_data::status), "A.C.U\n"
                                             ".....\n"
                                             "U.U.U\n"
                                             "....U\n"
                                             "UU.U.\n");
    EXPECT_EQ(weak_area_count(BLACK), 1);
    EXPECT_EQ(weak_area_count(WHITE), 0);
    EXPECT_EQ(weak_area_count(EMPTY), 0);
    EXPECT_EQ(weak_area_count(GRAY_CAVE), 0);
}

// A weak area whose dragons are all alive or critical is weak (weakness 2)
// but not counted: no dragon was made critical in it.
TEST(Moyo, AWeakAreaWithoutUnknownDragonsIsNotCounted)
{
    testing::setup_position("X . X . .\n"
                            ". . . . .\n"
                            ". . . . .\n"
                            ". . . . .\n"
                            ". . . . .\n");
    set_live_dragons({{{0, 2}, CRITICAL}});
    estimate_moyo(BLACK);
    EXPECT_EQ(areas.area[1].weakness, 2);
    EXPECT_EQ(weak_area_count(BLACK), 0);
    EXPECT_EQ(dragon[0][2].safety, CRITICAL);
    EXPECT_EQ(dragon[0][0].safety, ALIVE);
}

// A dead white stone in Black's moyo adds nothing to the seed, so the maps
// are those of the board without it; the moyo count takes it twice.
TEST(Moyo, DeadStonesAreCountedAsPrisoners)
{
    const char *without = ". . . . . . . . .\n"
                          ". . . . . . . . .\n"
                          ". . . . . . . . .\n"
                          ". . . . . . . . .\n"
                          ". . . . X . . . .\n"
                          ". . . . . . . . .\n"
                          ". . . . . . . . .\n"
                          ". . . . . . . . .\n"
                          ". . . . . . . . .\n";
    estimate_with_live_stones(without);
    const colour_counts count_without = moyo_count;
    const std::string moyo_without = point_map([](point p) { return colour_char(moyocolor(p)); });

    testing::setup_position(". . . . . . . . .\n"
                            ". . . . . . . . .\n"
                            ". . . . . . . . .\n"
                            ". . . O . . . . .\n"
                            ". . . . X . . . .\n"
                            ". . . . . . . . .\n"
                            ". . . . . . . . .\n"
                            ". . . . . . . . .\n"
                            ". . . . . . . . .\n");
    set_live_dragons({{{3, 3}, DEAD}});
    estimate_moyo(BLACK);
    EXPECT_EQ(influence_seed[3][3], 0);
    EXPECT_EQ(influence_seed[4][4], LIVE_STONE_VALUE);
    EXPECT_EQ(point_map([](point p) { return colour_char(moyocolor(p)); }), moyo_without);
    EXPECT_EQ(moyo_count[BLACK], count_without[BLACK] - 1 + 2);
    EXPECT_EQ(moyo_count[WHITE], 0);
}

// Every point of a 19 x 19 map alternating between 1 and 0 is an area of its
// own: 361 areas, all in the list, none lost.
TEST(Moyo, EveryPointCanBeAnAreaOfItsOwn)
{
    testing::setup_empty_board(19);
    static influence_map map;
    for (int i = 0; i < 19; i++)
        for (int j = 0; j < 19; j++)
            map[i][j] = (i + j) % 2 == 0 ? 1 : 0;
    static area_number_map numbers;
    static area_list list;
    EXPECT_EQ(build_areas(map, numbers, list), 361);
    EXPECT_EQ(numbers[18][18], 361);
    EXPECT_EQ(list.area[361].area_origin, (point{18, 18}));
    EXPECT_EQ(list.area[361].spaces, 1);
    const colour_counts counts = count_areas(list);
    EXPECT_EQ(counts[BLACK], 181);
    EXPECT_EQ(counts[WHITE], 0);
}

// An empty 19 x 19 board with the stones given, every stone alive.
void estimate_on_empty_19(std::initializer_list<std::pair<point, int>> stones)
{
    testing::setup_empty_board(19);
    for (const auto &[p, colour] : stones)
        board[p.i][p.j] = static_cast<unsigned char>(colour);
    set_live_dragons();
    estimate_moyo(BLACK);
}

// Black's stone in a corner walled in by White: the area is thin.
const char *walled_corner = ". . . O . . . . .\n"
                            ". X . O . . . . .\n"
                            ". . . O . . . . .\n"
                            "O O O O . . . . .\n"
                            ". . . . . . . . .\n"
                            ". . . . . . . . .\n"
                            ". . . . . . . . .\n"
                            ". . . . . . . . .\n"
                            ". . . . . . . . .\n";

// One black area across the top, two white stones below.
const char *black_top = ". . . . . . . . .\n"
                        ". . . . . . . . .\n"
                        ". . X . . . X . .\n"
                        ". . . . . . . . .\n"
                        ". . . . . . . . .\n"
                        ". . . . . . . . .\n"
                        ". . O . . . O . .\n"
                        ". . . . . . . . .\n"
                        ". . . . . . . . .\n";

TEST(MoyoChange, AreaTestScoresThinAreasJoinsAndSplits)
{
    estimate_with_live_stones(walled_corner);
    EXPECT_EQ(area_test({0, 0}, BLACK), -1) << "in a thin own area";
    EXPECT_EQ(deltamoyo({0, 0}, BLACK), 0) << "no moyo change in a thin own area";
    EXPECT_EQ(moyo_gain({0, 0}, BLACK), 0);

    estimate_with_live_stones(black_top);
    ASSERT_EQ(area_count[BLACK], 1);
    EXPECT_EQ(area_test({1, 4}, WHITE), 10) << "splitting the black area in two";

    // Two black stones ten lines apart are two areas; a stone between them
    // joins them.
    estimate_on_empty_19({{{9, 2}, BLACK}, {{9, 12}, BLACK}});
    ASSERT_EQ(area_count[BLACK], 2);
    EXPECT_EQ(area_test({9, 7}, BLACK), 15) << "joining two black areas";
    EXPECT_EQ(moyo_gain({9, 7}, BLACK), deltamoyo({9, 7}, BLACK) + 15);

    // A lone stone in the open: one stone, many spaces.
    estimate_on_empty_19({});
    EXPECT_EQ(area_test({9, 9}, BLACK), 0);
    EXPECT_EQ(deltamoyo({9, 9}, BLACK), 8);
    EXPECT_EQ(deltamoyo({9, 9}, WHITE), 8);
    EXPECT_EQ(moyo_gain_both({9, 9}, WHITE), 16);
}

TEST(MoyoChange, OccupiedPointsAndOtherColoursChangeNothing)
{
    estimate_with_live_stones(black_top);
    EXPECT_EQ(area_test({2, 2}, WHITE), 0);
    EXPECT_EQ(deltamoyo({2, 2}, WHITE), 0);
    EXPECT_EQ(deltamoyo({4, 4}, EMPTY), 0);
    EXPECT_EQ(area_test({9, 9}, BLACK), 0) << "off the board";
    EXPECT_EQ(moyo_gain_both({4, 4}, GRAY_CAVE), 0);
}

// The moyo change of a hypothetical stone is the change that the stone,
// really played and alive, makes to the moyo balance of the estimate.
TEST(MoyoChange, DeltamoyoIsTheChangeARealLiveStoneMakes)
{
    for (int colour : {WHITE, BLACK})
        for (int i = 0; i < 9; i++)
            for (int j = 0; j < 9; j++) {
                estimate_with_live_stones(black_top);
                if (board[i][j] != EMPTY || area_test({i, j}, colour) < 0)
                    continue;
                const int opponent = other_colour(colour);
                const int before = moyo_count[colour] - moyo_count[opponent];
                const int predicted = deltamoyo({i, j}, colour);
                board[i][j] = static_cast<unsigned char>(colour);
                set_live_dragons();
                estimate_moyo(colour);
                EXPECT_EQ(moyo_count[colour] - moyo_count[opponent] - before, predicted)
                    << i << "," << j << " colour " << colour;
            }
}

// The answers are kept per colour and point for the move number: a changed
// seed is not seen until the move number changes or the board is cleared,
// and move number 0 of a new game computes like any other.
TEST(MoyoChange, EachAnswerIsComputedOncePerMoveNumberColourAndPoint)
{
    estimate_on_empty_19({{{9, 2}, BLACK}, {{9, 12}, BLACK}});
    ASSERT_EQ(move_number, 0);
    const point between{9, 7};
    ASSERT_EQ(area_test(between, BLACK), 15);
    const int delta = deltamoyo(between, BLACK);
    ASSERT_NE(delta, 0);

    // Without the stones, a fresh answer would be 0 areas joined and the
    // lone stone's moyo.
    influence_seed[9][2] = 0;
    influence_seed[9][12] = 0;
    EXPECT_EQ(area_test(between, BLACK), 15);
    EXPECT_EQ(deltamoyo(between, BLACK), delta);
    EXPECT_EQ(area_test({9, 6}, BLACK), 0) << "another point is computed";
    EXPECT_EQ(area_test(between, WHITE), 0) << "so is the other colour";

    advance_move_number();
    EXPECT_EQ(area_test(between, BLACK), 0);
    EXPECT_NE(deltamoyo(between, BLACK), delta);

    // A new game empties the caches although the move number is 0 again.
    estimate_on_empty_19({{{9, 2}, BLACK}, {{9, 12}, BLACK}});
    EXPECT_EQ(area_test(between, BLACK), 15);
    estimate_on_empty_19({});
    ASSERT_EQ(move_number, 0);
    EXPECT_EQ(area_test(between, BLACK), 0);
    EXPECT_EQ(deltamoyo(between, BLACK), 8);
}

} // namespace
} // namespace stonewit
