#include "sgf/sgf_loader.h"

#include "board/board.h"
#include "board/game.h"
#include "board/record.h"
#include "generators/new_game.h"
#include "vertex.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace stonewit {

namespace {

// Far more than any game record needs; it keeps a device or a huge file
// given by mistake from filling the memory.
constexpr std::size_t MAX_SGF_BYTES = 16 * 1024 * 1024;

bool read_file(const std::string &path, std::string &text, std::string &error)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    text.clear();
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= MAX_SGF_BYTES)
        text.append(buffer, n);
    bool failed = std::ferror(file) != 0;
    int read_errno = errno;
    std::fclose(file);
    if (failed)
        error = std::strerror(read_errno);
    else if (text.size() > MAX_SGF_BYTES)
        error = "the file is too large for a game record";
    return error.empty();
}

// The position a check of the file plays on, put back afterwards.
struct saved_position {
    unsigned char stones[MAX_BOARD][MAX_BOARD];
    int size;
    point ko;
    int captured_black;
    int captured_white;
    position_key key;
    int colours_played;

    void save()
    {
        std::memcpy(stones, board, sizeof stones);
        size = board_size;
        ko = ko_point;
        captured_black = stonewit::captured_black;
        captured_white = stonewit::captured_white;
        key = board_key;
        colours_played = stonewit::colours_played;
    }

    void restore() const
    {
        std::memcpy(board, stones, sizeof stones);
        board_size = size;
        ko_point = ko;
        stonewit::captured_black = captured_black;
        stonewit::captured_white = captured_white;
        board_key = key;
        stonewit::colours_played = colours_played;
    }
};

std::string at_line(const sgf_event &event, const std::string &message)
{
    return "line " + std::to_string(event.line) + ": " + message;
}

bool is_pass_event(const sgf_event &event, int size)
{
    // An empty value is a pass; so is "tt" on boards up to 19 x 19.
    return event.column < 0 || (size <= 19 && event.column == 19 && event.row == 19);
}

// Calls visit(i, j) for each point of a setup value's rectangle; false when
// the rectangle reaches off the board.
template <class Visit> bool for_each_setup_point(const sgf_event &event, Visit visit)
{
    int first_j = std::min(event.column, event.last_column);
    int last_j = std::max(event.column, event.last_column);
    int first_i = std::min(event.row, event.last_row);
    int last_i = std::max(event.row, event.last_row);
    if (!on_board(first_i, first_j) || !on_board(last_i, last_j))
        return false;
    for (int i = first_i; i <= last_i; i++)
        for (int j = first_j; j <= last_j; j++)
            visit(i, j);
    return true;
}

// Plays the file's stones and moves on the board, stopping at the first
// that the game could not hold. The caller restores the board.
bool check_game(const sgf_game &game, std::string &error)
{
    board_size = game.size;
    clear_board();
    captured_black = 0;
    captured_white = 0;
    for (const sgf_event &event : game.events) {
        if (event.kind == sgf_event_kind::player)
            continue;
        if (event.kind == sgf_event_kind::move) {
            if (is_pass_event(event, game.size)) {
                // A pass lifts the ko ban, as on the board.
                place_stone(board_size, board_size, event.colour);
                continue;
            }
            int i = event.row;
            int j = event.column;
            if (!on_board(i, j)) {
                error = at_line(event, "a move is off the board");
                return false;
            }
            if (!is_legal_move(i, j, event.colour)) {
                error = at_line(event, "illegal move " +
                                           std::string(event.colour == BLACK ? "B " : "W ") +
                                           vertex_name({i, j}));
                return false;
            }
            place_stone(i, j, event.colour);
            continue;
        }
        const char *problem = nullptr;
        bool on = for_each_setup_point(event, [&](int i, int j) {
            if (problem != nullptr)
                return;
            if (event.kind == sgf_event_kind::add_empty) {
                if (board[i][j] != EMPTY)
                    problem = "removing stones (AE) is not supported";
                return;
            }
            if (board[i][j] != EMPTY) {
                problem = "a setup stone is put on an occupied point";
                return;
            }
            int captures = captured_black + captured_white;
            const int colour = event.kind == sgf_event_kind::add_black ? BLACK : WHITE;
            place_stone(i, j, colour);
            // The setup position must have a liberty for every string: a stone
            // that captures or that has none itself leaves a string without one.
            if (captured_black + captured_white != captures || approxlib(i, j, colour, 1) == 0)
                problem = "setup stones leave stones without liberties";
        });
        if (!on)
            problem = "a setup point is off the board";
        if (problem != nullptr) {
            error = at_line(event, problem);
            return false;
        }
    }
    return true;
}

void record_game(const sgf_game &game)
{
    if (game.has_handicap) {
        add_number_property(record_root, "HA", game.handicap);
        set_handicap(game.handicap); // refused (left at 0) beyond 9
    }
    record_node *node = record_root;
    for (const sgf_event &event : game.events) {
        switch (event.kind) {
        case sgf_event_kind::add_black:
        case sgf_event_kind::add_white: {
            int colour = event.kind == sgf_event_kind::add_black ? BLACK : WHITE;
            for_each_setup_point(event, [&](int i, int j) { add_setup_stone(node, colour, i, j); });
            break;
        }
        case sgf_event_kind::add_empty:
            break; // checked to remove nothing
        case sgf_event_kind::player:
            add_property(node, "PL", event.colour == BLACK ? "B" : "W");
            break;
        case sgf_event_kind::move:
            if (is_pass_event(event, game.size))
                node = record_move(node, event.colour, board_size, board_size);
            else
                node = record_move(node, event.colour, event.row, event.column);
            break;
        }
    }
}

} // namespace

bool load_sgf_game(const sgf_game &game, std::string &error)
{
    saved_position saved;
    saved.save();
    bool good = check_game(game, error);
    saved.restore();
    if (!good)
        return false;

    float komi = game.has_komi ? game.komi : get_komi();
    start_new_game(game.size, komi, get_computer_player());
    record_game(game);
    return true;
}

bool load_sgf_file(const std::string &path, std::string &error)
{
    std::string text;
    sgf_game game;
    return read_file(path, text, error) && read_sgf(text, game, error) &&
           load_sgf_game(game, error);
}

} // namespace stonewit
