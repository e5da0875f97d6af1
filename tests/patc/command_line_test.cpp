// The patc executable as the build runs it.
#include "child_process.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using stonewit::test::command_result;

// Its standard output and error together, and its exit status.
command_result run_patc(const std::string &arguments)
{
    // The shell sends standard error to the same place as standard output, so an empty output in a
    // test means that neither stream was used. The shell also splits the arguments at spaces,
    // which lets one string carry several options and files.
    return stonewit::test::run_command(std::string(PATC_EXECUTABLE) + " " + arguments + " 2>&1");
}

// ctest runs each test in its own process, in parallel: give each test its own files.
std::string path(const std::string &name)
{
    // There is a current test only while one is running, SetUp included, so this cannot be called
    // from a static initialiser.
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    return ::testing::TempDir() + "patc_" + test->test_suite_name() + "_" + test->name() + "_" +
           name;
}

// The stream is a temporary, closed at the end of the statement, so the text is on disk before
// patc is started.
void write(const std::string &file, const std::string &text) { std::ofstream(file) << text; }

bool exists(const std::string &file) { return std::ifstream(file).good(); }

std::string read(const std::string &file)
{
    // A file that cannot be opened gives an empty string, not an error; the searches for expected
    // text then fail.
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::string arguments(const std::string &output, const std::string &sources)
{
    return "--kind shape --table test_db --helpers " + path("helpers.h") + " --output " + output +
           " " + sources;
}

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { write(path("helpers.h"), "pattern_callback known_helper;\n"); }
};

TEST_F(CommandLine, WritesTheTableOfGoodSources)
{
    write(path("good.db"), "pattern P1\n X O\n . *\nanchor=1,2 helper=known_helper\n");
    const command_result r = run_patc(arguments(path("good.cpp"), path("good.db")));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output, "");
    const std::string table = read(path("good.cpp"));
    EXPECT_NE(table.find("const pattern_rec test_db[] = {"), std::string::npos);
    EXPECT_NE(table.find(".helper = known_helper,"), std::string::npos);
}

TEST_F(CommandLine, StopsWithTheErrorsOfBadSourcesAndWritesNothing)
{
    write(path("bad.db"), "pattern P1\n X O\n . *\nanchor=2,1\n\npattern P2\n X O\n . *\n"
                          "anchor=1,2 helper=unknown\n");
    // Put there first so that the test can tell removal from not writing: after a failed run the
    // old table must be gone, or a build could go on with it.
    write(path("bad.cpp"), "a table from an earlier build");
    const command_result r = run_patc(arguments(path("bad.cpp"), path("bad.db")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, path("bad.db") + ":4: anchor=2,1 is '.', not a stone\n" + path("bad.db") +
                            ":9: helper 'unknown' is not declared in the helper registry\n");
    EXPECT_FALSE(exists(path("bad.cpp")));
}

TEST_F(CommandLine, NeedsItsArgumentsAndReadableFiles)
{
    // Wrong arguments exit with status 2, while bad or unreadable sources exit with 1. The second
    // call lacks no option; its kind is what is refused, as a run without source files is accepted
    // below.
    EXPECT_EQ(run_patc("--kind shape").status, 2);
    EXPECT_EQ(run_patc("--kind joseki --table t --helpers h --output o").status, 2);
    const command_result r = run_patc(arguments(path("none.cpp"), path("missing.db")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.output, "patc: cannot read " + path("missing.db") + "\n");
}

TEST_F(CommandLine, WritesAnEndedEmptyTableWithoutSources)
{
    const command_result r = run_patc(arguments(path("empty.cpp"), ""));
    EXPECT_EQ(r.status, 0) << r.output;
    // The empty record ends the table, so it is written even when there are no patterns before it.
    EXPECT_NE(read(path("empty.cpp")).find("const pattern_rec test_db[] = {\n    {},\n};"),
              std::string::npos);
}

} // namespace
