// The worked examples of engine/patterns/db/README.md compile to exactly
// the records the format reference gives for them.
#include "compile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace stonewit::patc {
namespace {

// The README's code blocks marked "pattern-source KIND", as one source.
std::string readme_examples(const std::string &kind)
{
    // The macro has to be a string literal, as it is joined to the path at compile time. If the
    // file cannot be opened, the loop reads nothing and SetUp fails on the empty text.
    std::ifstream in(STONEWIT_SOURCE_DIR "/engine/patterns/db/README.md");
    std::string line, text;
    bool inside = false;
    while (std::getline(in, line)) {
        // The whole line must equal the opening mark, so a trailing space or another kind leaves
        // the block out. Once inside, the next other line that begins with three backticks ends
        // the block.
        if (line == "```pattern-source " + kind)
            inside = true;
        else if (inside && line.rfind("```", 0) == 0)
            inside = false;
        else if (inside)
            text += line + "\n";
    }
    return text;
}

// GoogleTest builds a new fixture object for each test, so the README is read and compiled again
// every time.
class WorkedExamples : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<diagnostic> errors;
        for (const char *kind : {"connection", "shape"}) {
            const std::string text = readme_examples(kind);
            // A fatal failure leaves SetUp at once and GoogleTest then skips the test body, so
            // missing examples do not show up as missing records.
            ASSERT_FALSE(text.empty()) << "no " << kind << " examples in the README";
            const auto db = compile_database(
                {{"README.md", text}},
                std::string(kind) == "shape" ? database_kind::shape : database_kind::connection,
                {"ld1_helper"}, errors);
            // Connection records come first, so record() returns the connection one if both kinds
            // use a name.
            records.insert(records.end(), db.begin(), db.end());
        }
        // These failures are not fatal: each diagnostic is shown and the test body still runs.
        for (const diagnostic &d : errors)
            ADD_FAILURE() << format_diagnostic(d);
    }

    // The reference points into records and holds while that vector is unchanged. An absent name
    // throws, and GoogleTest reports the exception as a failure of the test.
    const compiled_pattern &record(const std::string &name) const
    {
        for (const compiled_pattern &p : records)
            if (p.name == name)
                return p;
        throw std::runtime_error("no worked example " + name);
    }

    std::vector<compiled_pattern> records;
};

// The rows of the test fill these fields by position, so a field added or moved here needs the
// same change in each row.
struct expected_record {
    const char *name;
    int class_bits, anchor_code, transform_count;
    int box_top, box_left, box_bottom, box_right, edge_flags, move_di, move_dj;
    int base_value, value_bound, value_kind;
    std::vector<int> value_params;
    int own_critical_bonus, opp_critical_bonus, moyo_bonus, random_low, random_high;
    bool helper, constraint;
};

TEST_F(WorkedExamples, CompileToTheirRecords)
{
    // The box is the extent of the elements: those of 1 span rows 0 to 1 and columns -2 to 0,
    // hence 0, -2, 1, 0. In CC8 the bound 101 is the base 90 plus the bonuses 5, 5 and 0 plus
    // random_high, 1.
    const expected_record cases[] = {
        {"1", 0x100, 0, 8, 0, -2, 1, 0, 2, 1, -1, 0, 0, 0, {}, 0, 0, 0, 0, 0, false, false},
        {"3", 0x40, 0, 2, 0, -1, 1, 0, 0, -1, -1, 0, 0, 0, {}, 0, 0, 0, 0, 0, false, true},
        {"CC8", 0x1c0, 3, 8, 0, -2, 2, 0, 0, 1, -1, 90, 101, 0, {}, 5, 5, 0, 1, 1, false, true},
        {"EB612", 0, 0, 8, -1, -1, 3, 2, 2, 2, 1, 52, 102, 2, {15, 2}, 5, 10, 5, 0, 0, false, true},
        {"LD1", 0x440, 3, 8, 0, 0, 2, 1, 2, 1, 1, 200, 200, 0, {}, 0, 0, 0, 0, 0, true, false},
    };
    for (const expected_record &e : cases) {
        SCOPED_TRACE(e.name);
        const compiled_pattern &p = record(e.name);
        EXPECT_EQ(p.class_bits, e.class_bits);
        EXPECT_EQ(p.anchor_code, e.anchor_code);
        EXPECT_EQ(p.transform_count, e.transform_count);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::vector<int>{p.box_top, p.box_left, p.box_bottom, p.box_right}),
                  (std::vector<int>{e.box_top, e.box_left, e.box_bottom, e.box_right}));
        EXPECT_EQ(p.edge_flags, e.edge_flags);
        EXPECT_EQ(p.move_di, e.move_di);
        EXPECT_EQ(p.move_dj, e.move_dj);
        EXPECT_EQ(p.base_value, e.base_value);
        EXPECT_EQ(p.value_bound, e.value_bound);
        EXPECT_EQ(p.value_kind, e.value_kind);
        EXPECT_EQ(p.value_params, e.value_params);
        EXPECT_EQ(p.own_critical_bonus, e.own_critical_bonus);
        EXPECT_EQ(p.opp_critical_bonus, e.opp_critical_bonus);
        EXPECT_EQ(p.moyo_bonus, e.moyo_bonus);
        EXPECT_EQ(p.random_low, e.random_low);
        EXPECT_EQ(p.random_high, e.random_high);
        // For the helper and the constraint only their presence is compared, not which one it is.
        EXPECT_EQ(!p.helper.empty(), e.helper);
        EXPECT_EQ(p.has_constraint, e.constraint);
    }
}

std::vector<std::vector<int>> elements_of(const compiled_pattern &p)
{
    std::vector<std::vector<int>> out;
    for (const pattern_element &e : p.elements)
        out.push_back({e.row_off, e.col_off, e.code});
    return out;
}

TEST_F(WorkedExamples, KeepTheirElementOrder)
{
    EXPECT_EQ(
        elements_of(record("1")),
        (std::vector<std::vector<int>>{{1, 0, 7}, {0, -1, 1}, {1, -2, 2}, {0, 0, 2}, {1, -1, 0}}));
    EXPECT_EQ(elements_of(record("3")),
              (std::vector<std::vector<int>>{{0, 0, 2}, {1, -1, 2}, {1, 0, 0}, {0, -1, 0}}));
    EXPECT_EQ(elements_of(record("CC8")),
              (std::vector<std::vector<int>>{
                  {0, 0, 1}, {2, -1, 1}, {1, 0, 2}, {1, -2, 2}, {1, -1, 0}, {0, -1, 0}}));
}

// Identity and quarter-turn masks, worked out by hand from the window layout.
TEST_F(WorkedExamples, HaveTheirWindowMasks)
{
    struct Case {
        const char *name;
        int transformation;
        std::uint32_t mask, value;
    };
    // Each value has bits only where its mask has them, as 0x900000 lies within 0xf0d000.
    const Case cases[] = {
        {"1", 0, 0xf0d000, 0x900000},     {"1", 1, 0xf0700000, 0x20100000},
        {"3", 0, 0xf0f000, 0x104000},     {"CC8", 0, 0xf0f0c0, 0x201080},
        {"EB612", 0, 0xffffff, 0x10a400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " rotation " + std::to_string(c.transformation));
        EXPECT_EQ(record(c.name).window_mask[c.transformation], c.mask);
        EXPECT_EQ(record(c.name).window_value[c.transformation], c.value);
    }
}

TEST_F(WorkedExamples, NameTheirConstraintPointsFromTheAnchor)
{
    const compiled_pattern &p = record("EB612");
    ASSERT_EQ(p.constraint_points.size(), 2U);
    // a: the empty point right of the anchor; b: a don't-care point of the top row.
    EXPECT_EQ(p.constraint_points[0].letter, 'a');
    EXPECT_EQ(p.constraint_points[0].row_off, 0);
    EXPECT_EQ(p.constraint_points[0].col_off, 1);
    // Offsets count from the anchor, row first, so b at (-1, 2) is the top right corner of the box
    // -1, -1, 3, 2.
    EXPECT_EQ(p.constraint_points[1].letter, 'b');
    EXPECT_EQ(p.constraint_points[1].row_off, -1);
    EXPECT_EQ(p.constraint_points[1].col_off, 2);
    // The constraint is compared through its printed form, so a change in how expression_text
    // writes it fails here too.
    EXPECT_EQ(expression_text(p.constraint), "defend_against(*, own, a) or moyocolor(b) == own");
}

} // namespace
} // namespace stonewit::patc
