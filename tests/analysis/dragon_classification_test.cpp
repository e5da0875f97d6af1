// Classifying a dragon from its record and the worm at its origin, and the
// two operations by which pattern helpers give a dragon more eyes.
#include "analysis/dragon.h"
#include "analysis/worms.h"
#include "diagram.h"

#include <gtest/gtest.h>

namespace stonewit {
namespace {

// Checks how a dragon's status follows from its record, using hand-written dragon and worm records
// on an empty board, with no stones played and no analysis run. set_up turns a Case into global
// records at a few fixed points, and classify_dragon then reads them from ORIGIN. The helper test
// starts from the same setup, spreads the dragon over a second point and applies its changes one
// after another, so each expectation there depends on the calls before it.
constexpr point ORIGIN{4, 4};
constexpr point LUNCH{4, 5};
constexpr point KO{0, 0};
constexpr point EMPTY_POINT{8, 8};

// What a case sets; everything else is cleared. A lunch, when there is one,
// is a worm at LUNCH.
struct Case {
    const char *what;
    int genus, half_eyes, escape_route;
    // Kept apart because a dragon may hold more than its origin worm: with an attack, no defence
    // and no eyes, sizes 3 and 3 give DEAD, but 6 and 3 give UNKNOWN.
    int dragon_size, worm_size;
    // defence_at_ko counts only when defence is set; otherwise the defence point is NO_POINT
    // whatever it says.
    bool attack, defence, defence_at_ko;
    bool lunch, lunch_defence;
    int lunch_size, lunch_cutstone;
    int status;
};

// Overwrites the records at ORIGIN and LUNCH completely, so nothing from the previous case leaks
// into the next one.
void set_up(const Case &c)
{
    // Size 9 is needed for EMPTY_POINT, whose indices 8, 8 are the last corner of the board.
    testing::setup_empty_board(9);
    worm_data &w = worm[ORIGIN.i][ORIGIN.j];
    w = worm_data{};
    w.size = c.worm_size;
    w.attack_point = c.attack ? EMPTY_POINT : NO_POINT;
    w.defense_point = !c.defence ? NO_POINT : c.defence_at_ko ? KO : EMPTY_POINT;
    // The two possible defence points differ in their ko mark, which lets a case choose between a
    // plain defence and one at a ko.
    worm[KO.i][KO.j].ko_mark = 1;
    worm[EMPTY_POINT.i][EMPTY_POINT.j].ko_mark = 0;
    // Filled in even when the case has no lunch; only d.lunch below tells the dragon whether it
    // has one.
    worm_data &lunch = worm[LUNCH.i][LUNCH.j];
    lunch = worm_data{};
    lunch.size = c.lunch_size;
    lunch.cutstone = c.lunch_cutstone;
    lunch.defense_point = c.lunch_defence ? EMPTY_POINT : NO_POINT;
    dragon_data &d = dragon[ORIGIN.i][ORIGIN.j];
    d = dragon_data{};
    d.origin = ORIGIN;
    d.size = c.dragon_size;
    d.genus = c.genus;
    d.half_eyes = c.half_eyes;
    d.escape_route = c.escape_route;
    d.lunch = c.lunch ? LUNCH : NO_POINT;
}

// Neighbouring rows often differ in one input, to pin down where the answer changes. An eye and a
// half eye give CRITICAL at escape 5 and UNKNOWN at 6; a half eye with a defendable lunch gives
// CRITICAL at lunch size 3 and UNKNOWN at 2.
TEST(DragonClassification, FollowsTheTableOfEyesLunchesAndEscapeRoutes)
{
    // clang-format off
    const Case cases[] = {
        {"two eyes",                              2, 0, 0,  5, 5, true,  false, false, false, false, 0, 0, ALIVE},
        {"one eye, two half eyes",                1, 2, 0,  5, 5, false, false, false, false, false, 0, 0, ALIVE},
        {"one worm, attack, no defence, no eyes", 0, 0, 9,  3, 3, true,  false, false, false, false, 0, 0, DEAD},
        {"the same worm in a larger dragon",      0, 0, 9,  6, 3, true,  false, false, false, false, 0, 0, UNKNOWN},
        {"the same worm with one eye, half eye",  1, 1, 9,  3, 3, true,  false, false, false, false, 0, 0, UNKNOWN},
        {"eye and half eye with a lunch",         1, 1, 9,  5, 5, false, false, false, true,  false, 1, 0, ALIVE},
        {"eye and half eye, escape 5",            1, 1, 5,  5, 5, false, false, false, false, false, 0, 0, CRITICAL},
        {"eye and half eye, escape 6",            1, 1, 6,  5, 5, false, false, false, false, false, 0, 0, UNKNOWN},
        {"one eye, a defendable lunch",           1, 0, 4,  5, 5, false, false, false, true,  true,  1, 0, CRITICAL},
        {"half eye, a defendable lunch of 3",     0, 1, 4,  5, 5, false, false, false, true,  true,  3, 0, CRITICAL},
        {"half eye, a defendable lunch of 2",     0, 1, 4,  5, 5, false, false, false, true,  true,  2, 0, UNKNOWN},
        {"one eye, a defendable lunch, escape 5", 1, 0, 5,  5, 5, false, false, false, true,  true,  1, 0, UNKNOWN},
        {"no eyes, a cutting lunch, escape 0",    0, 0, 0,  5, 5, false, false, false, true,  false, 1, 2, UNKNOWN},
        {"no eyes, a plain lunch, escape 0",      0, 0, 0,  5, 5, false, false, false, true,  false, 1, 1, DEAD},
        {"no eyes, no escape, no defence",        0, 0, 0,  5, 5, false, false, false, false, false, 0, 0, DEAD},
        {"half eye, no escape, defence",          0, 1, 0,  5, 5, true,  true,  false, false, false, 0, 0, DEAD},
        {"no eyes, no escape, defence at a ko",   0, 0, 0,  5, 5, true,  true,  true,  false, false, 0, 0, UNKNOWN},
        {"no eyes, escape 1",                     0, 0, 1,  5, 5, false, false, false, false, false, 0, 0, UNKNOWN},
    };
    // clang-format on
    for (const Case &c : cases) {
        set_up(c);
        // Comparing names rather than numbers makes a failure print the status words.
        EXPECT_STREQ(status_name(classify_dragon(ORIGIN)), status_name(c.status)) << c.what;
    }
}

TEST(DragonClassification, HelpersAddEyesAtEveryPointAndStoreTheNewStatusButNotTheSafety)
{
    // Escape 5 is chosen so that one added half eye gives CRITICAL; at 6 the status would stay
    // UNKNOWN and the change would not show. The last field is not read by set_up.
    const Case one_eye{"", 1, 0, 5, 5, 5, false, false, false, false, false, 0, 0, UNKNOWN};
    set_up(one_eye);
    const point other{4, 3};
    dragon_data &at_origin = dragon[ORIGIN.i][ORIGIN.j];
    at_origin.status = UNKNOWN;
    at_origin.safety = UNKNOWN;
    // The copy keeps ORIGIN as its origin, which makes this point part of the same dragon.
    dragon[other.i][other.j] = at_origin;
    worm[other.i][other.j] = worm[ORIGIN.i][ORIGIN.j];
    dragon_data &stranger = dragon[0][8];
    // Same contents but its own origin, so an update that reached beyond the dragon would show up
    // here.
    stranger = at_origin;
    stranger.origin = point{0, 8};

    // Called through a point that is not the origin, yet both points must receive the new values.
    EXPECT_EQ(add_dragon_half_eye(point{3, 3}, other), CRITICAL);
    for (point p : {ORIGIN, other}) {
        EXPECT_EQ(dragon[p.i][p.j].half_eyes, 1);
        EXPECT_EQ(dragon[p.i][p.j].half_eye_point, (point{3, 3}));
        EXPECT_EQ(dragon[p.i][p.j].status, CRITICAL);
        EXPECT_EQ(dragon[p.i][p.j].safety, UNKNOWN);
    }
    EXPECT_EQ(add_dragon_genus(ORIGIN, 1), ALIVE);
    for (point p : {ORIGIN, other}) {
        EXPECT_EQ(dragon[p.i][p.j].genus, 2);
        EXPECT_EQ(dragon[p.i][p.j].status, ALIVE);
    }
    // Genus falls from 2 to 0 while the half eye added earlier remains; with escape 5 and no lunch
    // that is UNKNOWN.
    EXPECT_EQ(add_dragon_genus(other, -2), UNKNOWN);
    EXPECT_EQ(dragon[ORIGIN.i][ORIGIN.j].genus, 0);
    EXPECT_EQ(stranger.genus, 1);
    EXPECT_EQ(stranger.half_eyes, 0);
    EXPECT_EQ(stranger.status, UNKNOWN);
}

TEST(DragonClassification, StatusNamesAreTheWords)
{
    // The table test compares these words, so two statuses sharing one would hide a wrong
    // classification.
    EXPECT_STREQ(status_name(DEAD), "dead");
    EXPECT_STREQ(status_name(ALIVE), "alive");
    EXPECT_STREQ(status_name(CRITICAL), "critical");
    EXPECT_STREQ(status_name(UNKNOWN), "unknown");
}

} // namespace
} // namespace stonewit
