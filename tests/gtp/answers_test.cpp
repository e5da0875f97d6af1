// The golden answers: the attack and defence of every string, the worm and
// dragon fields and the node counts at positions of seeded self-play games,
// compared byte for byte with the answers checked in beside the records. Any
// change of what the reader answers, or of how many nodes it reads, shows
// here; a change that only makes the board or the reader faster must not.
//
// After a change that is meant to change the answers, write them again with
//   build/stonewit --answers --at MOVES tests/fixtures/answers/NAME.sgf
// with its output in tests/fixtures/answers/NAME.answers
// (MOVES as in the table below) and say in the commit why they changed.
#include "answers.h"

#include "options.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace stonewit {
namespace {

struct golden_record {
    const char *name; // NAME.sgf and NAME.answers in the fixtures folder
    std::vector<int> moves;
};

const golden_record GOLDEN_RECORDS[] = {
    {"selfplay-9x9-seed1", {10, 20, 30}},
    {"selfplay-9x9-seed2", {10, 20, 30}},
    {"selfplay-19x19-seed1", {50, 100, 150}},
    {"selfplay-19x19-seed2", {50, 100, 150}},
};

std::string fixture(const std::string &file)
{
    return std::string(STONEWIT_ANSWERS_FIXTURES) + "/" + file;
}

std::string file_text(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Where the two texts first differ: the line's number and both lines, or
// an empty text when they are equal.
std::string first_difference(const std::string &expected, const std::string &actual)
{
    std::istringstream want(expected), got(actual);
    std::string want_line, got_line;
    for (int line = 1;; line++) {
        const bool more_wanted = static_cast<bool>(std::getline(want, want_line));
        const bool more_got = static_cast<bool>(std::getline(got, got_line));
        if (!more_wanted && !more_got)
            return expected == actual ? "" : "the texts differ in their last line's end";
        if (more_wanted != more_got || want_line != got_line)
            return "line " + std::to_string(line) +
                   "\n  expected: " + (more_wanted ? want_line : "(end of file)") +
                   "\n  actual:   " + (more_got ? got_line : "(end of file)");
    }
}

class GoldenAnswers : public ::testing::TestWithParam<golden_record> {};

TEST_P(GoldenAnswers, AreUnchanged)
{
    const golden_record &record = GetParam();
    char *buffer = nullptr;
    std::size_t size = 0;
    std::FILE *out = open_memstream(&buffer, &size);
    ASSERT_NE(out, nullptr);
    std::string error;
    const bool written = write_game_answers(fixture(std::string(record.name) + ".sgf"),
                                            {record.moves, false}, out, error);
    std::fclose(out);
    const std::string actual(buffer, size);
    std::free(buffer);
    ASSERT_TRUE(written) << error;

    const std::string expected = file_text(fixture(std::string(record.name) + ".answers"));
    ASSERT_FALSE(expected.empty()) << "no answers checked in for " << record.name;
    const std::string difference = first_difference(expected, actual);
    EXPECT_TRUE(difference.empty()) << record.name << ".answers differs at " << difference;
}

INSTANTIATE_TEST_SUITE_P(SelfPlay, GoldenAnswers, ::testing::ValuesIn(GOLDEN_RECORDS),
                         [](const ::testing::TestParamInfo<golden_record> &param) {
                             std::string name = param.param.name;
                             for (char &c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

program_options options_of(std::vector<const char *> args)
{
    return parse_options(static_cast<int>(args.size()), const_cast<char **>(args.data()));
}

TEST(AnswersOptions, TakeTheMovesGenmoveAndTimesBeforeOrAmongTheFiles)
{
    const program_options plain = options_of({"stonewit", "--answers", "a.sgf"});
    EXPECT_EQ(plain.mode, run_mode::answers);
    EXPECT_EQ(plain.answer_moves, (std::vector<int>{50, 100, 150}));
    EXPECT_FALSE(plain.answer_genmove);

    const program_options full = options_of(
        {"stonewit", "--answers", "--at", "10,20", "a.sgf", "--genmove", "b.sgf", "--times"});
    EXPECT_EQ(full.error, "");
    EXPECT_EQ(full.game_files, (std::vector<std::string>{"a.sgf", "b.sgf"}));
    EXPECT_EQ(full.answer_moves, (std::vector<int>{10, 20}));
    EXPECT_TRUE(full.answer_genmove);
    EXPECT_TRUE(full.answer_times);

    EXPECT_EQ(options_of({"stonewit", "--answers", "--genmove"}).error,
              "--answers needs one or more SGF files");
    for (const char *list : {"", "10,", "x", "10,,20"})
        EXPECT_EQ(options_of({"stonewit", "--answers", "a.sgf", "--at", list}).error,
                  "--at needs move numbers separated by commas")
            << list;
}

} // namespace
} // namespace stonewit
