/*
 * Turns command lines into GTP answers: a line is cleaned, split into words, matched to a handler,
 * and the reply is framed with its status sign and optional id. run does this for a stream until
 * input ends or a quit is requested, and execute does it for one line.
 */
#include "gtp/gtp_engine.h"

#include "board/board.h"
#include "board/game.h"
#include "gtp/gtp_commands.h"
#include "input_line.h"

namespace stonewit {

namespace {

// Relies on single blanks, since two in a row would yield an empty word. The words are views into
// the line, which must outlive them.
std::vector<std::string_view> split_words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos)
            end = line.size();
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool is_id(std::string_view word)
{
    for (char c : word)
        if (c < '0' || c > '9')
            return false;
    return !word.empty();
}

} // namespace

gtp_engine::gtp_engine() { game_.new_game(board_size, get_komi(), COMPUTER_PLAYS_BOTH); }

std::string gtp_engine::execute(std::string_view line)
{
    input_line cleaned = clean_line(line);
    return answer(cleaned.text, cleaned.too_long);
}

void gtp_engine::run(std::istream &in, std::ostream &out)
{
    input_line line;
    while (!quit_requested_ && read_input_line(in, line)) {
        std::string reply = answer(line.text, line.too_long);
        if (!reply.empty()) {
            out << reply;
            out.flush(); // the controller waits for the answer before it sends more
        }
    }
}

std::string gtp_engine::answer(const std::string &line, bool too_long)
{
    // The cleaned line has single blanks between words and none at its ends.
    if (line.empty())
        return {};
    std::vector<std::string_view> words = split_words(line);
    std::string_view id;
    std::size_t first = 0;
    if (is_id(words[0])) {
        id = words[0];
        first = 1;
    }

    gtp_reply reply;
    if (too_long) {
        reply = gtp_failure("line too long");
    } else if (first == words.size()) {
        // The line held an id and nothing else.
        reply = gtp_syntax_error();
    } else if (const gtp_command *command = find_gtp_command(words[first])) {
        gtp_arguments arguments(words.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                                words.end());
        node_count = 0;
        reply = command->handler(*this, arguments);
        // A command that reads nothing leaves the earlier count in place, so stonewit-nodes can
        // still report it.
        if (node_count > 0)
            read_nodes_ = node_count;
    } else {
        reply = gtp_failure("unknown command");
    }

    std::string text = reply.success ? "=" : "?";
    text += id;
    text += ' ';
    text += reply.text;
    // Handlers may end their text with newlines; exactly two must close an answer. "7 name" gives
    // "=7 Stonewit" and an empty line.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text + "\n\n";
}

} // namespace stonewit
