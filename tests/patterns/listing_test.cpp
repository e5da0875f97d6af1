// The listing of a database: the source format as the compiler understood
// it, which compiles back to the same records.
#include "compile.h"
#include "test_db.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace stonewit {
namespace {

// Gives the listing as a string. list_patterns writes to a C stream, so the text goes through a
// temporary file and is read back; count, if given, receives the function's return value.
std::string listing_of(const pattern_rec *database, const pattern_note *notes, const char *family,
                       int *count = nullptr)
{
    std::FILE *out = std::tmpfile();
    const int n = list_patterns(out, database, notes, family);
    if (count != nullptr)
        *count = n;
    // After writing, the stream stands at its end and C requires repositioning before a read;
    // without this the loop below could not read the text back.
    std::rewind(out);
    std::string text;
    // c stays an int so that EOF remains distinct from every byte value; the cast comes only after
    // the test.
    for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out))
        text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

std::string listing(const char *family, int *count = nullptr)
{
    return listing_of(test_db, test_db_notes, family, count);
}

// The block of one pattern: from its "pattern" line to the blank line.
std::string block(const std::string &text, const std::string &name)
{
    // The newline ends the name, so a search for "T2" cannot stop at a longer name such as "T25".
    // An unknown name gives an empty string, which fails the caller's comparison.
    const std::size_t start = text.find("pattern " + name + "\n");
    return start == std::string::npos ? ""
                                      : text.substr(start, text.find("\n\n", start) + 2 - start);
}

TEST(Listing, WritesEachPatternInTheSourceFormat)
{
    const std::string text = listing(nullptr);
    EXPECT_EQ(block(text, "T2"), "pattern T2\n"
                                 "    X .\n"
                                 "    O *\n"
                                 "anchor=1,1 class=attack value=40 transforms=8\n"
                                 "    a .\n"
                                 "    O *\n"
                                 "constraint: liberty_count(a) == 2\n"
                                 "# value_bound 40\n\n");
    // Its own element order, named by letters in the order of the elements.
    EXPECT_EQ(block(text, "T5"),
              "pattern T5\n"
              "    x O .\n"
              "    o * X\n"
              "    -----\n"
              "anchor=1,2 class=connect,cut value=30 power=10,2,-10,-1 critical=5,5 moyo_bonus=2 "
              "random=1,3 helper=fixture_helper transforms=8 order=a,b,c,d,e,f\n"
              "    b a c\n"
              "    d e f\n"
              "    -----\n"
              "# value_bound 65\n\n");
}

TEST(Listing, SelectsAFamilyByTheCapitalLettersOfTheNames)
{
    // Null, the empty string and "t" all select the six patterns that "T" does. "TT" selects none,
    // so a family that merely begins with the right letter is not enough.
    struct Case {
        const char *family;
        int count;
    };
    const Case cases[] = {{nullptr, 6}, {"", 6}, {"T", 6}, {"t", 6}, {"TT", 0}, {"C", 0}};
    for (const Case &c : cases) {
        int count = -1;
        const std::string text = listing(c.family, &count);
        // Streaming a null char pointer is not allowed, hence the substitute text for the first
        // case.
        EXPECT_EQ(count, c.count) << (c.family ? c.family : "null");
        // A family without patterns must leave the output entirely empty, with no heading or other
        // stray text.
        EXPECT_EQ(text.empty(), c.count == 0);
    }
}

// Lists the database, compiles the listing again and compares the records.
void expect_listing_compiles_back(const pattern_rec *database, const pattern_note *notes,
                                  patc::database_kind kind, const std::set<std::string> &helpers)
{
    std::vector<patc::diagnostic> errors;
    const auto again = patc::compile_database({{"listing", listing_of(database, notes, nullptr)}},
                                              kind, helpers, errors);
    for (const patc::diagnostic &d : errors)
        ADD_FAILURE() << patc::format_diagnostic(d);
    int k = 0;
    // The database ends at a record whose elements pointer is null. k outlives the loop because it
    // is then the number of records, needed for the size check at the end.
    for (; database[k].elements != nullptr; k++) {
        const pattern_rec &p = database[k];
        SCOPED_TRACE(p.name);
        // A fatal assertion, since again[k] below would otherwise read past the end when the
        // listing compiles to fewer patterns. The element count is asserted for the same reason.
        ASSERT_LT(static_cast<std::size_t>(k), again.size());
        const patc::compiled_pattern &q = again[k];
        EXPECT_EQ(q.name, p.name);
        ASSERT_EQ(static_cast<int>(q.elements.size()), p.element_count);
        for (int e = 0; e < p.element_count; e++) {
            EXPECT_EQ(q.elements[e].row_off, p.elements[e].row_off);
            EXPECT_EQ(q.elements[e].col_off, p.elements[e].col_off);
            EXPECT_EQ(q.elements[e].code, p.elements[e].code);
        }
        EXPECT_EQ(q.transform_count, p.transform_count);
        // Grouping the fields makes a failure print both lists; the position of the differing
        // number tells which field it is.
        EXPECT_EQ((std::vector<int>{q.box_top, q.box_left, q.box_bottom, q.box_right, q.edge_flags,
                                    q.move_di, q.move_dj, q.anchor_code, q.class_bits}),
                  (std::vector<int>{p.box_top, p.box_left, p.box_bottom, p.box_right, p.edge_flags,
                                    p.move_di, p.move_dj, p.anchor_code, p.class_bits}));
        // All eight masks and values are compared, even when transform_count is smaller.
        for (int t = 0; t < 8; t++) {
            EXPECT_EQ(q.window_mask[t], p.window_mask[t]);
            EXPECT_EQ(q.window_value[t], p.window_value[t]);
        }
        EXPECT_EQ(
            (std::vector<int>{q.base_value, q.value_bound, q.value_kind, q.own_critical_bonus,
                              q.opp_critical_bonus, q.moyo_bonus, q.random_low, q.random_high}),
            (std::vector<int>{p.base_value, p.value_bound, p.value_kind, p.own_critical_bonus,
                              p.opp_critical_bonus, p.moyo_bonus, p.random_low, p.random_high}));
        // Kind 1 carries four parameters and the other nonzero kinds two; with kind 0 the
        // parameters are not compared.
        if (p.value_kind != 0) {
            EXPECT_EQ(
                q.value_params,
                std::vector<int>(p.value_params, p.value_params + (p.value_kind == 1 ? 4 : 2)));
        }
        // The notes use null for an absent helper or constraint, the compiled pattern an empty
        // string or a cleared flag, so both sides are brought to "" first. Constraints are
        // compared as text.
        EXPECT_EQ(q.helper, notes[k].helper ? notes[k].helper : "");
        EXPECT_EQ(q.has_constraint ? patc::expression_text(q.constraint) : "",
                  notes[k].constraint ? notes[k].constraint : "");
    }
    // The loop notices missing patterns only; this catches extra ones at the end.
    EXPECT_EQ(again.size(), static_cast<std::size_t>(k));
}

TEST(Listing, CompilesBackToTheSameRecords)
{
    // The compiler is given the helper names it may meet; T5 in this database names
    // fixture_helper.
    expect_listing_compiles_back(test_db, test_db_notes, patc::database_kind::shape,
                                 {"fixture_helper"});
}

TEST(Listing, CompilesTheConnectionDatabaseBackToTheSameRecords)
{
    expect_listing_compiles_back(
        connection_db, connection_db_notes, patc::database_kind::connection,
        {"connection_helper_6", "connection_helper_12", "connection_helper_16"});
}

} // namespace
} // namespace stonewit
