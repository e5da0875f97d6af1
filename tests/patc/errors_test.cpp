// Every kind of bad source stops the compiler with file:line: message.
#include "compile_text.h"

#include <gtest/gtest.h>

namespace stonewit::patc {
namespace {

using testing::compile_text;

// The kind comes last and has a default, so cases for shape patterns leave it out and those for
// connection patterns add it.
struct bad_source {
    const char *source;
    const char *error;
    database_kind kind = database_kind::shape;
};

// The whole list is compared with a single message, so a case also fails when one mistake sets off
// further errors. New cases should hold exactly one mistake.
void expect_errors(const bad_source *cases, std::size_t count)
{
    for (std::size_t k = 0; k < count; k++) {
        const bad_source &c = cases[k];
        SCOPED_TRACE(c.source);
        const auto out = compile_text(c.source, c.kind);
        EXPECT_EQ(out.errors, (std::vector<std::string>{c.error}));
    }
}

TEST(Errors, OfTheLayout)
{
    const bad_source cases[] = {
        {"stray text\npattern P\n X O\n . *\nanchor=1,2\n", "test.db:1: expected 'pattern NAME'"},
        {"pattern\n", "test.db:1: the pattern needs a name"},
        {"pattern C-1\n", "test.db:1: pattern name 'C-1' may hold only letters, digits and _"},
        {"pattern P Q\n X O\n . *\nanchor=1,2\n",
         "test.db:1: unexpected text after the pattern name"},
        {"pattern P\nanchor=1,1\n", "test.db:1: the pattern has no diagram"},
        {"pattern P\n X O\n . *\n",
         "test.db:1: the pattern has no attribute line (anchor=ROW,COLUMN ...)"},
        {"pattern P\n X O\n\n . *\nanchor=1,2\n", "test.db:4: blank line inside the diagram"},
        {"pattern P\n X O\n . *\nanchor=1,2\nvalue=3\n",
         "test.db:5: the attributes belong on one line"},
        {"pattern P\n X O\n . *\nanchor=1,2 value\n",
         "test.db:4: attribute 'value' needs the form key=value"},
        {"pattern P\n X O\n . *\nconstraint: ko_mark(*)\nanchor=1,2\n",
         "test.db:4: the attribute line (anchor=ROW,COLUMN ...) must come before the constraint"},
    };
    expect_errors(cases, std::size(cases));
}

TEST(Errors, OfTheDiagram)
{
    const bad_source cases[] = {
        {"pattern P\n X Q\n . *\nanchor=1,1\n", "test.db:2: unknown diagram symbol 'Q'"},
        {"pattern P\n X O\n . * .\nanchor=1,2\n",
         "test.db:3: this row has 3 points, the first row has 2"},
        {"pattern P\n X O\n ---\n . *\nanchor=1,2\n",
         "test.db:4: a board edge (-) inside the diagram"},
        {"pattern P\n ---\n ---\n X O\n . *\nanchor=1,2\n",
         "test.db:3: two edge rows above the diagram"},
        {"pattern P\n|X O\n . *\nanchor=1,2\n",
         "test.db:3: the left edge | is drawn on some rows only"},
        {"pattern P\n X O|\n . *\nanchor=1,2\n",
         "test.db:3: the right edge | is drawn on some rows only"},
        {"pattern P\n X|O\n . *\nanchor=1,2\n",
         "test.db:2: a side edge | belongs at the start or the end of a row"},
        {"pattern P\n X - O\n", "test.db:2: a board edge row holds only - and +"},
        {"pattern P\n ---\n X O\n . *\n ---\nanchor=1,2\n",
         "test.db:2: a pattern cannot lie on two opposite edges of the board"},
        {"pattern P\n O . . . . . . . . . . . . . . . . . . . . *\nanchor=1,1\n",
         "test.db:2: the diagram is larger than the largest board (21 x 21)"},
        {"pattern P\n X O\n . .\nanchor=1,2\n", "test.db:2: the pattern has no move point (*)"},
        {"pattern P\n X O\n * *\nanchor=1,2\n",
         "test.db:3: the pattern has more than one move point (*)"},
        {"pattern P\n X O\n m *\nanchor=1,2\n",
         "test.db:3: m points belong to connection patterns"},
    };
    expect_errors(cases, std::size(cases));
}

TEST(Errors, OfTheAttributes)
{
    const char *shape = "pattern P\n X O\n . *\n"; // the attribute line is line 4
    struct Case {
        const char *attributes, *error;
    };
    // Rows and columns count from 1, the row first: 2,1 is the first point of the second row,
    // which is empty, and 3,1 lies below the two rows. The pattern has no symmetry, which is why
    // transforms=4 is refused in favour of 8. compile_text registers known_helper alone, so
    // wide_break is an undeclared name.
    const Case cases[] = {
        {"class=cut", "the attribute line names no anchor (anchor=ROW,COLUMN)"},
        {"anchor=1", "anchor= takes 2 numbers separated by commas"},
        {"anchor=3,1", "anchor=3,1 lies outside the diagram (2 rows, 2 columns)"},
        {"anchor=2,1", "anchor=2,1 is '.', not a stone"},
        {"anchor=1,2 colour=black", "unknown attribute 'colour'"},
        {"anchor=1,2 value=1 value=2", "value= is given twice"},
        {"anchor=1,2 value=ten", "value= takes a number"},
        {"anchor=1,2 class=connect,joseki", "unknown class 'joseki'"},
        {"anchor=1,2 power=1,1,1,1 moyo=1,1", "a pattern has either a power or a moyo term"},
        {"anchor=1,2 random=3,1", "random=LOW,HIGH needs LOW <= HIGH"},
        {"anchor=1,2 moyo=10,-1", "moyo=A,B needs B >= 0 (the moyo change has no lower bound)"},
        {"anchor=1,2 helper=wide_break",
         "helper 'wide_break' is not declared in the helper registry"},
        {"anchor=1,2 transforms=3", "transforms= is 2, 4 or 8"},
        {"anchor=1,2 transforms=4",
         "transforms=4 does not fit the pattern's symmetry, which needs 8"},
        {"anchor=1,2 order=a", "order= names points of the lettered diagram, which is missing"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attributes);
        const auto out = compile_text(std::string(shape) + c.attributes + "\n");
        EXPECT_EQ(out.errors, (std::vector<std::string>{std::string("test.db:4: ") + c.error}));
    }
}

TEST(Errors, OfTheSymmetry)
{
    // With the half turn there are 8 / 2 = 4 different placements, but the count 4 does not try
    // each of them once, and 8 tries each twice. The fully symmetric pattern has 8 / 8 = 1
    // placement, and the smallest count on offer, 2, already repeats it.
    const bad_source cases[] = {
        // Looks the same after a half turn only.
        {"pattern P\n O O .\n . * .\n . O O\nanchor=1,1\n",
         "test.db:1: with this symmetry no count of 2, 4 or 8 transformations tries each "
         "placement once; transforms=8 accepts trying some twice"},
        // Looks the same after every transformation.
        {"pattern P\n . O .\n O * O\n . O .\nanchor=1,2\n",
         "test.db:1: with this symmetry no count of 2, 4 or 8 transformations tries each "
         "placement once; transforms=2 accepts trying some twice"},
    };
    expect_errors(cases, std::size(cases));
}

TEST(Errors, OfTheLetteredDiagramAndTheOrder)
{
    const char *shape = "pattern P\n X O\n . *\nanchor=1,2"; // lines 1 to 4
    struct Case {
        const char *rest, *error;
    };
    // A letter may stand on any kind of point, but a symbol has to agree with the diagram: O over
    // the X in row 1 is refused. order= must name the move point as well. With "c *" in the second
    // row it has no letter to be named by, so "a,b,c" leaves out row 2, column 2; the cases that
    // write "c d" give it one.
    const Case cases[] = {
        {"\n a O\nconstraint: ko_mark(a)\n",
         "test.db:5: the lettered diagram must have the size of the diagram (2 rows of 2 points)"},
        {"\n a O\n . *\n -----\nconstraint: ko_mark(a)\n",
         "test.db:5: the lettered diagram must draw the edges of the diagram"},
        {"\n O O\n . *\nconstraint: ko_mark(*)\n",
         "test.db:5: row 1, column 1 is 'X' in the diagram but 'O' here"},
        {"\n a a\n . *\nconstraint: ko_mark(a)\n", "test.db:5: letter a names two points"},
        {"\n a O\n . *\n",
         "test.db:5: the lettered diagram is used by neither a constraint nor order="},
        {"\n -----\nconstraint: ko_mark(*)\n", "test.db:5: an edge row without a diagram"},
        {"\n a O\n\n . *\nconstraint: ko_mark(a)\n",
         "test.db:7: blank line inside the lettered diagram"},
        {" order=a,b,c\n a b\n c *\n", "test.db:4: order= must list every point of the pattern; it "
                                       "leaves out row 2, column 2"},
        {" order=a,b,q\n a b\n c *\n",
         "test.db:4: order= names 'q', which the lettered diagram does "
         "not show"},
        {" order=a,a,b,c\n a b\n c d\n", "test.db:4: order= names a twice"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rest);
        const auto out = compile_text(std::string(shape) + c.rest);
        EXPECT_EQ(out.errors, (std::vector<std::string>{c.error}));
    }
}

TEST(Errors, OfTheConstraint)
{
    // Lines 1 to 6; the constraint starts on line 7.
    const char *shape = "pattern P\n X O\n . *\nanchor=1,2\n a b\n . *\nconstraint: ";
    struct Case {
        const char *constraint, *error;
    };
    const Case cases[] = {
        {"", "test.db:7: the constraint is empty"},
        {"liberties(a) > 1", "test.db:7: unknown test 'liberties'"},
        {"ko_mark(q)",
         "test.db:7: the constraint names point q, which the lettered diagram does not show"},
        {"ko_mark(own)", "test.db:7: expected a point (a letter of the lettered diagram, or *)"},
        {"liberty_count(a)", "test.db:7: liberty_count must be compared (==, != ...)"},
        {"ko_mark(a) == 1", "test.db:7: ko_mark is not compared with anything"},
        {"liberty_count(a) > 6", "test.db:7: liberty_count is compared with a number from 1 to 5"},
        {"status(a) == weak",
         "test.db:7: status is compared with dead, alive, critical or unknown"},
        {"status(a) < alive", "test.db:7: status is compared only with == or !="},
        {"moyocolor(a) == black", "test.db:7: moyocolor is compared with own or opp"},
        {"safe_move(a, white)", "test.db:7: expected own or opp in the constraint"},
        {"safe_move(a own)",
         "test.db:7: expected ',' between the arguments of safe_move in the constraint"},
        {"capturable_after(opp * * * * * * * * *, a)",
         "test.db:7: a move sequence holds 1 to 8 moves"},
        {"capturable_after(opp, a)", "test.db:7: a move sequence holds 1 to 8 moves"},
        {"ko_mark(a) and", "test.db:7: the constraint ends too early"},
        {"ko_mark(a))", "test.db:7: unexpected ')' in the constraint"},
        {"(ko_mark(a)", "test.db:7: expected ')' in the constraint"},
        {"ko_mark(a) or\n  ko_mark(b) and %",
         "test.db:8: expected a test in the constraint, found '%'"},
        {"ko_mark(a)\nconstraint: ko_mark(b)", "test.db:8: a pattern has one constraint"},
        {"ko_mark(a)\n\nko_mark(b)", "test.db:9: unexpected text after the constraint"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.constraint);
        const auto out = compile_text(std::string(shape) + c.constraint + "\n");
        EXPECT_EQ(out.errors, (std::vector<std::string>{c.error}));
    }
}

TEST(Errors, OfConnectionPatterns)
{
    const bad_source cases[] = {
        {"pattern 1\n X O\n . *\nanchor=1,1 class=cut\n",
         "test.db:4: the anchor of a connection pattern is an own stone (O)",
         database_kind::connection},
        {"pattern 1\n X O\n . *\nanchor=1,2 class=cut value=5\n",
         "test.db:4: connection patterns carry no values", database_kind::connection},
        {"pattern 1\n X O\n m *\nanchor=1,2 class=connect\n",
         "test.db:3: m points belong to cutting patterns (class=cut)", database_kind::connection},
        {"pattern 1\n X O\n m *\nanchor=1,2 class=cut order=a,b,c,d\n a b\n c d\n",
         "test.db:4: order= lists the m points first", database_kind::connection},
        {"pattern 3\n . O\n O .\nanchor=1,2 class=connect\n a O\n O .\nconstraint: safe_move(*, "
         "opp)\n",
         "test.db:7: the pattern has no move point (*)", database_kind::connection},
    };
    expect_errors(cases, std::size(cases));
}

TEST(Errors, NamesUsedTwice)
{
    std::vector<diagnostic> errors;
    compile_database({{"a.db", "pattern P\n X O\n . *\nanchor=1,2\n"},
                      {"b.db", "\npattern P\n X O\n * .\nanchor=1,1\n"}},
                     database_kind::shape, {}, errors);
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_EQ(format_diagnostic(errors[0]),
              "b.db:2: pattern name P is used twice (first at a.db:1)");
}

TEST(Errors, AreAllReported)
{
    const auto out = compile_text("pattern A\n X Q\nanchor=1,1\n"
                                  "pattern B\n X O\n . *\nanchor=1,2 value=x\n"
                                  "pattern C\n X O\n . *\nanchor=1,2\n");
    EXPECT_EQ(out.errors, (std::vector<std::string>{"test.db:2: unknown diagram symbol 'Q'",
                                                    "test.db:7: value= takes a number"}));
    // Patterns with errors are left out, while good ones still reach the database. A database that
    // is not empty is therefore no sign of success; the list of errors has to be looked at.
    ASSERT_EQ(out.database.size(), 1U);
    EXPECT_EQ(out.database[0].name, "C");
}

} // namespace
} // namespace stonewit::patc
