/*
 * Runs a game between a person and the engine over two text streams. The loop in run reads a line,
 * handle picks the command, and the outcome that comes back decides whether the board is drawn
 * again, only the prompt returns, or the loop ends. Moves, undo and new games go through the
 * session, while the board size, komi and side to move are read from the engine's global state. A
 * game must be started before anything is shown.
 */
#include "text/text_game.h"

#include "board/game.h"
#include "board_text.h"
#include "input_line.h"
#include "parse_number.h"
#include "scoring/scoring.h"
#include "vertex.h"

#include <cctype>
#include <cstdio>

namespace stonewit {

namespace {

constexpr int USER = BLACK;
constexpr int COMPUTER = WHITE;

const char *const HELP_TEXT =
    "Commands:\n"
    "  D4, Q16, ...            play a stone there (column letters without I, row 1 at the bottom)\n"
    "  pass                    pass\n"
    "  undo                    take back your last move and the answer to it\n"
    "  new [SIZE [HANDICAP]]   start a new game (size 3 to 21, default 19; handicap 0 to 9)\n"
    "  help                    show this list\n"
    "  quit                    end the program\n";

const char *colour_name(int colour) { return colour == BLACK ? "Black" : "White"; }

// The komi of a new game: half a point with a handicap, else by board size.
float komi_for(int size, int handicap)
{
    if (handicap > 0)
        return 0.5F;
    return size == 9 ? 9.5F : size == 13 ? 7.5F : 5.5F;
}

// The most handicap stones the engine places on a size x size board.
int handicap_limit(int size)
{
    // max_handicap takes no size, so the global board_size is swapped for the call and put back.
    // The game in progress thus keeps its size even when start goes on to refuse the command.
    int size_now = board_size;
    board_size = size;
    int most = max_handicap();
    board_size = size_now;
    return most;
}

std::vector<std::string> lower_words(const std::string &text)
{
    // Starts with one empty word, so handle can read words[0] whatever the text. Two spaces in a
    // row give an empty word between them.
    std::vector<std::string> words(1);
    for (char c : text) {
        if (c == ' ')
            words.emplace_back();
        else
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

} // namespace

void text_game::run(std::istream &in, std::ostream &out)
{
    out << "Stonewit " STONEWIT_VERSION ". You play Black (X), the computer plays White (O).\n"
           "Type a point such as D4 to play there, or help for the commands.\n";
    start({"new"}, out);
    show(out);
    input_line line;
    for (;;) {
        out << "> " << std::flush;
        if (!read_input_line(in, line)) {
            out << '\n';
            return;
        }
        // The whole line is dropped, so the start of an overlong one is not run as a command.
        if (line.too_long) {
            out << "That line is too long (at most " << MAX_LINE_LENGTH
                << " characters). Nothing was done.\n";
            continue;
        }
        outcome result = line.text.empty() ? outcome::nothing : handle(lower_words(line.text), out);
        if (result == outcome::quit)
            return;
        if (result == outcome::changed)
            show(out);
    }
}

text_game::outcome text_game::handle(const std::vector<std::string> &words, std::ostream &out)
{
    const std::string &command = words[0];
    if (command == "quit" || command == "exit") {
        out << "Goodbye.\n";
        return outcome::quit;
    }
    if (command == "help") {
        out << HELP_TEXT;
        return outcome::nothing;
    }
    if (command == "new")
        return start(words, out);
    if (command == "undo" && words.size() == 1)
        return take_back(out);
    point p;
    // A pass is read here too, as the pass point; a vertex followed by more words is unknown.
    if (words.size() == 1 && parse_vertex(command, p))
        return move(p, out);
    out << "Unknown command. Type help for the commands.\n";
    return outcome::nothing;
}

text_game::outcome text_game::start(const std::vector<std::string> &words, std::ostream &out)
{
    long long size = 19;
    long long handicap = 0;
    // The word count is tested first, so a word is parsed only when it was given. The values stay
    // long long until the range checks below, so a huge number is refused instead of wrapping in
    // the cast to int.
    if (words.size() > 3 || (words.size() > 1 && !parse_integer(words[1], size)) ||
        (words.size() > 2 && !parse_integer(words[2], handicap))) {
        out << "Type new, new SIZE or new SIZE HANDICAP (for example new 9).\n";
        return outcome::nothing;
    }
    if (size < 3 || size > MAX_BOARD) {
        out << "The board size must be 3 to 21.\n";
        return outcome::nothing;
    }
    int most = handicap_limit(static_cast<int>(size));
    if (handicap < 0 || handicap > most) {
        if (most == 0)
            out << "A board of this size takes no handicap.\n";
        else
            out << "The handicap on this board must be 0 to " << most << ".\n";
        return outcome::nothing;
    }

    auto h = static_cast<int>(handicap);
    game_.new_game(static_cast<int>(size), komi_for(static_cast<int>(size), h), COMPUTER);
    if (h > 0)
        game_.place_fixed_handicap(h);
    char komi[16];
    std::snprintf(komi, sizeof komi, "%.1f", get_komi());
    out << "New game on " << size << " x " << size << ", komi " << komi;
    if (h > 0)
        out << ", handicap " << h;
    out << ".\n";
    if (get_to_move() == COMPUTER)
        computer_turn(out);
    return outcome::changed;
}

text_game::outcome text_game::take_back(std::ostream &out)
{
    // Back to before the user's last move, with the computer's answers to it.
    int back = 0;
    // Counts back from the newest move, number 0. After Black D4 and White Q16, number 0 is White
    // and number 1 Black, so back ends at 1 and two moves are undone. If only White has moved, the
    // loop runs past its move and the user has nothing to take back.
    while (game_.last_move(back).colour == COMPUTER)
        back++;
    if (game_.last_move(back).colour != USER) {
        out << "There is no move of yours to take back.\n";
        return outcome::nothing;
    }
    game_.undo(back + 1);
    out << "Took back your last move.\n";
    return outcome::changed;
}

text_game::outcome text_game::move(point p, std::ostream &out)
{
    if (over()) {
        out << "The game is over. Type new, undo or quit.\n";
        return outcome::nothing;
    }
    // play both tests the move and makes it; a refusal costs no turn, as the computer is not
    // called.
    if (!game_.play(USER, p)) {
        out << "You cannot play at " << vertex_name(p) << ": the point is taken, or it would "
            << "be suicide or retake a ko at once.\n";
        return outcome::nothing;
    }
    if (is_pass(p.i, p.j))
        out << "You pass.\n";
    else
        out << "You play " << vertex_name(p) << ".\n";
    // The user's pass may be the second in a row, which ends the game, so the computer must not
    // answer it.
    if (!over())
        computer_turn(out);
    return outcome::changed;
}

void text_game::computer_turn(std::ostream &out)
{
    point p = game_.computer_play(COMPUTER);
    if (is_pass(p.i, p.j))
        out << "The computer passes.\n";
    else
        out << "The computer plays " << vertex_name(p) << ".\n";
}

void text_game::show_score(std::ostream &out)
{
    // Judges which stones are dead, so it has to run before final_score.
    analyse_final_position(get_to_move());
    final_scores scores = final_score();
    char text[160];
    float margin = scores.black - scores.white;
    // length is where the result is appended. With 80.0 against 75.5 the margin is 4.5 and Black
    // wins by 4.5; with 70.0 against 75.5 it is -5.5, printed without its sign for White.
    int length = std::snprintf(text, sizeof text,
                               "Score, with the stones the computer judges dead taken off: Black "
                               "%.1f, White %.1f: ",
                               double(scores.black), double(scores.white));
    if (margin == 0)
        std::snprintf(text + length, sizeof text - std::size_t(length), "a tie.\n");
    else
        std::snprintf(text + length, sizeof text - std::size_t(length), "%s wins by %.1f.\n",
                      margin > 0 ? "Black" : "White", double(margin > 0 ? margin : -margin));
    out << text;
}

void text_game::show(std::ostream &out)
{
    recorded_move last = game_.last_move();
    bool marked = last.colour != EMPTY && !is_pass(last.where.i, last.where.j);
    out << '\n' << board_text(marked ? last.where : NO_POINT) << captures_text() << '\n';
    if (last.colour != EMPTY)
        out << "Last move: " << colour_name(last.colour) << ' '
            << (marked ? vertex_name(last.where) + " (in parentheses)" : "passed") << '\n';
    if (over()) {
        out << "Both sides passed: the game is over. Type new to play again, undo, or quit.\n";
        show_score(out);
    } else {
        out << colour_name(get_to_move()) << " to play.\n";
    }
}

} // namespace stonewit
