// What the compiler derives from good sources: transformation counts from
// the symmetry, value bounds, the database order, helper registries and the
// constraint expressions as it understood them.
#include "compile_text.h"

#include <gtest/gtest.h>

namespace stonewit::patc {
namespace {

using testing::compile_text;

TEST(Symmetry, GivesTheFewestTransformationsThatTryEachPlacementOnce)
{
    struct Case {
        const char *what;
        const char *source;
        int transforms;
    };
    // The expected count is 8 divided by the number of transformations that leave the pattern
    // unchanged. "O * O" alone has four of them, the identity, two mirrors and the half turn,
    // which gives 8 / 4 = 2. With an edge below, only the identity and the left-right mirror
    // remain, which gives 8 / 2 = 4. Constraints count as part of the pattern: liberty limits of 1
    // and 1 survive the mirror, limits of 1 and 2 do not.
    const Case cases[] = {
        {"no symmetry", "pattern P\n X O\n . *\nanchor=1,2\n", 8},
        {"a mirror", "pattern P\n . * .\n O O O\nanchor=2,2\n", 4},
        {"a mirror that moves the anchor to another stone",
         "pattern P\n . * .\n O O O\nanchor=2,1\n", 4},
        {"the mirror along a single row", "pattern P\n O * O ?\nanchor=1,1\n", 4},
        {"two mirrors and the half turn", "pattern P\n O * O\nanchor=1,1\n", 2},
        {"the edge keeps only one mirror", "pattern P\n O * O\n -----\nanchor=1,1\n", 4},
        {"a don't-care row breaks a mirror", "pattern P\n O * O\n ? ? ?\nanchor=1,1\n", 4},
        {"a constraint on one stone breaks a mirror",
         "pattern P\n O * O\nanchor=1,1\n a * O\nconstraint: liberty_count(a) > 1\n", 4},
        {"a constraint the mirror maps onto itself",
         "pattern P\n O * O\nanchor=1,1\n a * b\n"
         "constraint: liberty_count(a) > 1 and liberty_count(b) > 1\n",
         2},
        {"a mirror that swaps the points of an asymmetric constraint",
         "pattern P\n O * O\nanchor=1,1\n a * b\n"
         "constraint: liberty_count(a) > 1 and liberty_count(b) > 2\n",
         4},
        {"a half turn only, accepted twice",
         "pattern P\n O O .\n . * .\n . O O\nanchor=1,1 transforms=8\n", 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = compile_text(c.source);
        // The message is built only when the check fails, so front() is never asked of an empty
        // list. The size check after it guards the index in the same way.
        ASSERT_TRUE(out.errors.empty()) << out.errors.front();
        ASSERT_EQ(out.database.size(), 1U);
        EXPECT_EQ(out.database[0].transform_count, c.transforms);
    }
}

TEST(Symmetry, ConnectionPatternsMayFixTheirOwnCount)
{
    // Symmetric under the row mirror, yet tried in all eight transformations.
    const auto out = compile_text("pattern 6\n ? O .\n X * O\n ? O .\nanchor=1,2 class=cut "
                                  "transforms=8\n",
                                  database_kind::connection);
    // A shape pattern whose transforms= differs from what its symmetry needs is refused, as the
    // error tests show; for the connection kind the given 8 stands although the mirror would allow
    // 4.
    ASSERT_TRUE(out.errors.empty()) << out.errors.front();
    EXPECT_EQ(out.database[0].transform_count, 8);
}

TEST(Values, BoundIsTheLargestValueThePatternCanGive)
{
    struct Case {
        const char *attributes;
        int bound;
    };
    // Each optional term adds the most it can give. The second case is 30 + 5 + 10 + 3 + 6 = 54,
    // with random= counted at its high end. A power or moyo term adds its product: 10 * 2 gives
    // 50, 5 * 1 twice gives 40, and 15 * 2 gives 60. Terms that can only lower the value add
    // nothing.
    const Case cases[] = {
        {"value=30", 30},
        {"value=30 critical=5,10 moyo_bonus=3 random=2,6", 54},
        {"value=30 power=10,2,-10,-1", 50}, // their power counts, ours only lowers the value
        {"value=30 power=5,1,5,1", 40},
        {"value=30 moyo=15,2", 60},
        {"value=30 critical=-5,0", 30}, // a negative bonus never raises the value
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attributes);
        const auto out =
            compile_text(std::string("pattern P\n X O\n . *\nanchor=1,2 ") + c.attributes + "\n");
        ASSERT_TRUE(out.errors.empty()) << out.errors.front();
        EXPECT_EQ(out.database[0].value_bound, c.bound);
    }
}

TEST(Database, IsSortedByDescendingBoundAndKeepsTheSourceOrderOfEquals)
{
    std::vector<diagnostic> errors;
    // Two files are needed to show the tie: A1 and B1 both have the bound 10, and A1 stays ahead
    // because a.db is given first. B2 with 80 and A2 with 50 move to the front across the files.
    const auto db = compile_database({{"a.db", "pattern A1\n X O\n . *\nanchor=1,2 value=10\n"
                                               "pattern A2\n X O\n . *\nanchor=1,2 value=50\n"},
                                      {"b.db", "pattern B1\n X O\n . *\nanchor=1,2 value=10\n"
                                               "pattern B2\n X O\n . *\nanchor=1,2 value=80\n"}},
                                     database_kind::shape, {}, errors);
    ASSERT_TRUE(errors.empty());
    std::vector<std::string> names;
    for (const compiled_pattern &p : db)
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"B2", "A2", "A1", "B1"}));
}

TEST(HelperRegistry, ReadsOneDeclarationALine)
{
    const char *header = "// pattern_callback commented_out;\n"
                         "namespace stonewit {\n"
                         "pattern_callback wide_break_helper;\n"
                         "    pattern_callback ld1_helper;  // the LD1 helper\n"
                         "int pattern_callback_count;\n"
                         "}\n";
    // The declaration may be indented and followed by a comment, but a commented-out one does not
    // count, nor does a name that merely starts with pattern_callback. The result is a set, so the
    // order in the header is lost.
    EXPECT_EQ(read_helper_registry(header),
              (std::set<std::string>{"ld1_helper", "wide_break_helper"}));
}

TEST(Constraints, AreWrittenBackWithTheFewestParentheses)
{
    struct Case {
        const char *written, *understood;
    };
    // "and" binds tighter than "or", so the parentheses of the first case are dropped, while those
    // in the second and third change the meaning and stay. Spacing is normalised too.
    const Case cases[] = {
        {"(ko_mark(a) and ko_mark(b)) or ko_mark(c)", "ko_mark(a) and ko_mark(b) or ko_mark(c)"},
        {"ko_mark(a) and (ko_mark(b) or ko_mark(c))", "ko_mark(a) and (ko_mark(b) or ko_mark(c))"},
        {"not (status(a)!=alive or ko_mark(b))", "not (status(a) != alive or ko_mark(b))"},
        {"capturable_after( opp * a b , c )", "capturable_after(opp * a b, c)"},
    };
    for (const Case &c : cases) {
        const auto out = compile_text(std::string("pattern P\n O X .\n O * .\nanchor=1,1\n"
                                                  " a b c\n O * .\nconstraint: ") +
                                      c.written + "\n");
        ASSERT_TRUE(out.errors.empty()) << out.errors.front();
        EXPECT_EQ(expression_text(out.database[0].constraint), c.understood);
    }
}

TEST(Constraints, EvaluateATestNamedTwiceOnlyOnce)
{
    const auto out =
        compile_text("pattern P\n O X .\n O * .\nanchor=1,1\n a b c\n O * .\n"
                     "constraint: capturable_after(opp * a, b) and not safe_after(opp * a, b)\n"
                     "    or capturable_after(opp * a, c) and not safe_after(opp * a, c)\n"
                     "    or capturable_after(opp * a, b) and ko_mark(c)\n");
    ASSERT_TRUE(out.errors.empty()) << out.errors.front();
    const expression &e = out.database[0].constraint;
    // capturable_after(opp * a, b) stands in the first and the third alternative. The same test on
    // point c, and both safe_after tests, occur once each and are left out of the list.
    EXPECT_EQ(repeated_tests(e), (std::vector<std::string>{"capturable_after(opp * a, b)"}));
    const std::string cpp = expression_cpp(e, repeated_tests(e));
    // Both uses of the repeated test go through cache_0 with the same lambda, so whichever is
    // reached first does the reading. The lambda keeps it lazy: nothing is evaluated until the &&
    // and || around it get that far. In the move list * becomes move and a becomes point_a.
    EXPECT_EQ(cpp,
              "((cache_0([&] { return constraint::play_attack_defend_n(opp, 1, {move, point_a}, "
              "point_b); }) && !(constraint::play_attack_defend_n(opp, 0, {move, point_a}, "
              "point_b))) || (constraint::play_attack_defend_n(opp, 1, {move, point_a}, point_c) "
              "&& !(constraint::play_attack_defend_n(opp, 0, {move, point_a}, point_c))) || "
              "(cache_0([&] { return constraint::play_attack_defend_n(opp, 1, {move, point_a}, "
              "point_b); }) && constraint::ko_mark(point_c)))");
}

TEST(Idea, IsTheFirstSentenceOfTheCommentRightAboveThePattern)
{
    struct Case {
        const char *what;
        const char *source;
        const char *idea;
    };
    // A sentence ends at a full stop followed by a space or the end of the text, which is why 3.5
    // stays whole. The full stop itself is dropped. Comment lines directly above the pattern are
    // joined with one space, and a blank line cuts the comment off from the pattern.
    const Case cases[] = {
        {"one line", "# Hane at the head. He stays low.\npattern P\n O *\nanchor=1,1\n",
         "Hane at the head"},
        {"lines joined, a full stop inside a word kept",
         "#  Extend to 3.5 lines\n# from the wall\npattern P\n O *\nanchor=1,1\n",
         "Extend to 3.5 lines from the wall"},
        {"a blank line between", "# The family's header.\n\npattern P\n O *\nanchor=1,1\n", ""},
        {"no comment", "pattern P\n O *\nanchor=1,1\n", ""},
    };
    for (const Case &c : cases) {
        const auto out = compile_text(c.source);
        ASSERT_EQ(out.database.size(), 1u) << c.what;
        EXPECT_EQ(out.database[0].idea, c.idea) << c.what;
    }
}

} // namespace
} // namespace stonewit::patc
