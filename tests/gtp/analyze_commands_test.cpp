// GoGui's analyze commands and the explanation of a move on small positions,
// set up through GTP as GoGui does: the stones of a diagram played one by one,
// the side to move's own stones first, so that the other side moved last.
#include "diagram.h"
#include "gtp/gtp_commands.h"
#include "gtp/gtp_engine.h"
#include "gtp/live_gfx.h"
#include "shared_positions.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace stonewit {
namespace {

// A new game on the diagram's board with its stones, `mover` to move.
void play_diagram(gtp_engine &engine, const char *diagram, const char *mover)
{
    const std::vector<std::string> rows = testing::diagram_rows(diagram);
    const int size = static_cast<int>(rows.size());
    ASSERT_EQ(engine.execute("boardsize " + std::to_string(size)), "= \n\n");
    const std::string columns = "ABCDEFGHJKLMNOPQRST";
    const char own = std::string(mover) == "black" ? 'X' : 'O';
    for (char stone : {own, own == 'X' ? 'O' : 'X'})
        for (int i = 0; i < size; i++)
            for (int j = 0; j < size; j++)
                if (rows[i][j] == stone) {
                    const std::string move = std::string(stone == 'X' ? "play b " : "play w ") +
                                             columns[j] + std::to_string(size - i);
                    ASSERT_EQ(engine.execute(move), "= \n\n") << move;
                }
}

// The answer's text without "= " and the empty line.
std::string answer_text(gtp_engine &engine, const std::string &command)
{
    const std::string answer = engine.execute(command);
    EXPECT_EQ(answer.substr(0, 2), "= ") << command << ": " << answer;
    return answer.size() >= 4 ? answer.substr(2, answer.size() - 4) : "";
}

// The points of the gfx line that starts with `command` ("COLOR #ff3030").
std::set<std::string> points_of(const std::string &gfx, const std::string &command)
{
    std::istringstream lines(gfx);
    for (std::string line; std::getline(lines, line);)
        if (line.compare(0, command.size() + 1, command + " ") == 0) {
            std::istringstream words(line.substr(command.size()));
            std::set<std::string> points;
            for (std::string word; words >> word;)
                points.insert(word);
            return points;
        }
    return {};
}

std::set<std::string> set_of(std::initializer_list<const char *> points)
{
    return {points.begin(), points.end()};
}

// Three Black stones shut in by a living White wall, with no room for an eye.
const char *const dead_inside_wall = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . O O O O . . .
    . . O X X O . . .
    . . O . X O . . .
    . . O O O O . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

TEST(AnalyzeCommands, ColourTheDeadGroupDeadAndTheWallAlive)
{
    gtp_engine engine;
    play_diagram(engine, dead_inside_wall, "black");
    const std::string gfx = answer_text(engine, "stonewit-gfx-dragons");
    EXPECT_EQ(points_of(gfx, "COLOR #ff3030"), set_of({"D6", "E6", "E5"})) << gfx;
    EXPECT_EQ(points_of(gfx, "COLOR #40c040").count("C7"), 1u) << gfx;
}

// The Black stone E5 is in atari: White captures at E4, Black saves it there.
const char *const stone_in_atari = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . O . . . .
    . . . O X O . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

TEST(AnalyzeCommands, MarkTheAttackAndDefencePointOfTheStoneInAtari)
{
    gtp_engine engine;
    play_diagram(engine, stone_in_atari, "white");
    const std::string gfx = answer_text(engine, "stonewit-gfx-worms");
    EXPECT_EQ(points_of(gfx, "COLOR #ffa000"), set_of({"E5"})) << gfx;
    EXPECT_EQ(points_of(gfx, "SQUARE"), set_of({"E4"})) << gfx;
    EXPECT_NE(gfx.find("\nLABEL E4 a1/d1\n"), std::string::npos) << gfx;
}

// Black's group in the top-left corner has a straight three on the edge,
// A9-C9: two eyes if Black plays the middle first, one if White does.
const char *const straight_three = R"(
    . . . X O . . . .
    X X X X O . . . .
    O O O O O . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

TEST(AnalyzeCommands, MarkTheVitalPointOfTheStraightThree)
{
    gtp_engine engine;
    play_diagram(engine, straight_three, "black");
    const std::string gfx = answer_text(engine, "stonewit-gfx-eyes black");
    EXPECT_EQ(points_of(gfx, "MARK"), set_of({"B9"})) << gfx;
    EXPECT_NE(gfx.find("\nLABEL A9 2/1\n"), std::string::npos) << gfx;
    EXPECT_EQ(points_of(gfx, "COLOR #ff60c0"), set_of({"A9", "B9", "C9"})) << gfx;
    // The group with one eye and a half eye is critical.
    const std::string dragons = answer_text(engine, "stonewit-gfx-dragons");
    EXPECT_EQ(points_of(dragons, "COLOR #ffa000"), set_of({"D9", "A8", "B8", "C8", "D8"}))
        << dragons;
}

TEST(AnalyzeCommands, ShowMoyoAsNumbersAndOwnersRowByRow)
{
    gtp_engine engine;
    play_diagram(engine, straight_three, "black");
    const std::string owners = answer_text(engine, "stonewit-owners area");
    const std::string values = answer_text(engine, "stonewit-influence area");
    std::istringstream owner_rows(owners), value_rows(values);
    std::string owner_row, value_row;
    std::getline(owner_rows, owner_row); // the answer starts on its own line
    std::getline(value_rows, value_row);
    for (int row = 9; row >= 1; row--) {
        ASSERT_TRUE(std::getline(owner_rows, owner_row) && std::getline(value_rows, value_row));
        std::istringstream owner_words(owner_row), value_words(value_row);
        std::string owner;
        int value = 0, points = 0;
        while (owner_words >> owner && value_words >> value) {
            EXPECT_EQ(owner, value > 0 ? "B" : value < 0 ? "W" : "E") << "row " << row;
            points++;
        }
        EXPECT_EQ(points, 9) << "row " << row;
    }
    // The top-left corner is Black's, the point below the White wall White's.
    EXPECT_EQ(owners.substr(1, 1), "B") << owners;
    EXPECT_EQ(engine.execute("stonewit-influence nothing"), "? syntax error\n\n");
}

TEST(AnalyzeCommands, DrawEachGeneratorsCandidateAndMarkTheChosenMove)
{
    gtp_engine engine;
    play_diagram(engine, straight_three, "black");
    const std::string gfx = answer_text(engine, "stonewit-gfx-candidates");
    // The Eye Finder's B9 makes the second eye, which the Defender proposes
    // too at a lower value; the Fuseki Player still proposes an empty corner
    // at its small value.
    EXPECT_EQ(points_of(gfx, "MARK"), set_of({"B9"})) << gfx;
    EXPECT_EQ(points_of(gfx, "COLOR #ff8040"), set_of({"B9"})) << gfx;
    EXPECT_NE(gfx.find("\nLABEL B9 90/83\n"), std::string::npos) << gfx;
    EXPECT_NE(gfx.find("\nTEXT Fuseki Player "), std::string::npos) << gfx;
    EXPECT_NE(gfx.find(", Eye Finder B9 90"), std::string::npos) << gfx;
}

TEST(Explanation, ListsTheOtherGeneratorsProposalsAsRunnersUp)
{
    gtp_engine engine;
    play_diagram(engine, straight_three, "black");
    const std::string text = answer_text(engine, "stonewit-why");
    const auto runners_up = text.find("\nRunners-up:\n");
    ASSERT_NE(runners_up, std::string::npos) << text;
    const std::string rest = text.substr(runners_up);
    EXPECT_NE(rest.find("\nDefender at B9: saves the 5 stones at D9 by extending, value 83"),
              std::string::npos)
        << text;
    EXPECT_NE(rest.find("\nFuseki Player at "), std::string::npos) << text;
    EXPECT_EQ(rest.find("Eye Finder"), std::string::npos) << "the chosen move is not repeated";
}

TEST(TopMoves, NameTheStringOfTheCapture)
{
    gtp_engine engine;
    play_diagram(engine, stone_in_atari, "white");
    ASSERT_EQ(engine.execute("genmove w"), "= E4\n\n");
    const std::string top = answer_text(engine, "stonewit-top-moves");
    EXPECT_NE(top.find("\nAttacker: E4 "), std::string::npos) << top;
    EXPECT_NE(top.find(", captures the stone at E5"), std::string::npos) << top;
}

TEST(AnalyzeCommands, ListEveryCommandInGoGuisFormat)
{
    gtp_engine engine;
    const std::string list = answer_text(engine, "gogui-analyze_commands");
    std::istringstream lines(list);
    int count = 0;
    for (std::string line; std::getline(lines, line); count++) {
        const auto first = line.find('/');
        const auto second = line.find('/', first + 1);
        ASSERT_NE(second, std::string::npos) << line;
        const std::string type = line.substr(0, first);
        EXPECT_TRUE(type == "gfx" || type == "dboard" || type == "bwboard" || type == "hpstring")
            << line;
        const std::string command = line.substr(second + 1, line.find(' ', second) - second - 1);
        EXPECT_EQ(engine.execute("known_command " + command), "= true\n\n") << line;
    }
    EXPECT_EQ(count, 12);
}

struct explanation_case {
    const char *generator;
    int size; // of the board, for an empty one; 0 with a diagram
    const char *diagram;
    const char *mover;
    std::string first_line; // its beginning
    std::string also = "";  // further on in the first line
};

void PrintTo(const explanation_case &c, std::ostream *out) { *out << c.generator; }

class Explanation : public ::testing::TestWithParam<explanation_case> {};

TEST_P(Explanation, NamesTheGeneratorAndWhyItChoseTheMove)
{
    const explanation_case &c = GetParam();
    gtp_engine engine;
    ASSERT_EQ(engine.execute("stonewit-seed 3"), "= \n\n");
    if (c.diagram != nullptr) {
        play_diagram(engine, c.diagram, c.mover);
    } else {
        ASSERT_EQ(engine.execute("boardsize " + std::to_string(c.size)), "= \n\n");
    }
    const std::string text = answer_text(engine, "stonewit-why");
    EXPECT_EQ(text.substr(0, c.first_line.size()), c.first_line) << text;
    EXPECT_NE(text.substr(0, text.find('\n')).find(c.also), std::string::npos) << text;
}

// White's two stones D4, C4 stand below Black's C3, D3 and E5: the hane at
// the head of the two stones.
const char *const hane_at_the_head = R"(
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . . . . . .
    . . . . X . . . .
    . . O O . . . . .
    . . X X . . . . .
    . . . . . . . . .
    . . . . . . . . .)";

// The Black stone E5 in atari, for Black to save.
const char *const save_in_atari = stone_in_atari;

// Two groups alive with two eyes each and the points E3 to E7 between them, all of it
// neutral (the column's ends are filled, so that no edge pattern of the endgame sees a
// boundary there): E7 is the first point to fill.
const char *const neutral_column = R"(
    O O O O O X X X X
    O . O O O X X . X
    O O O O . X X X X
    O O O O . X X X X
    O O O O . X X X X
    O O O O . X X X X
    O O O O . X X X X
    O . O O X X X . X
    O O O O X X X X X)";

INSTANTIATE_TEST_SUITE_P(
    Gtp, Explanation,
    ::testing::Values(
        explanation_case{"Fuseki Player", 19, nullptr, nullptr, "Fuseki Player at ",
                         ": takes the empty corner, value 87"},
        // Black to move in the even race takes one of White's liberties and wins.
        explanation_case{"Semeai Player", 0, testing::even_race, "black",
                         "Semeai Player at E1: plays the capturing race of the 6 stones at C6 "
                         "against the stones at D6, value 95"},
        // Which shape pattern wins here depends on the whole database (a hane at the head, a
        // cut into his knight's move, the hane that shuts his crawl out): the line names it
        // and says its idea.
        explanation_case{"Shape Seer", 0, hane_at_the_head, "white", "Shape Seer at E",
                         ": pattern "},
        explanation_case{"Attacker", 0, stone_in_atari, "white",
                         "Attacker at E4: captures the stone at E5, value "},
        explanation_case{"Defender", 0, save_in_atari, "black",
                         "Defender at E4: saves the stone at E5 by extending, value "},
        explanation_case{"Eye Finder", 0, straight_three, "black",
                         "Eye Finder at B9: makes the second eye of the group at D9, value 90"},
        explanation_case{"liberty filling", 0, neutral_column, "white",
                         "liberty filling at E7: fills a neutral point, value 1"}));

} // namespace
} // namespace stonewit
