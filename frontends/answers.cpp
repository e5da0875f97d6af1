/*
 * Replays game records and prints what the engine reads, analyses and would play at chosen
 * positions. run_answers takes the files one at a time; write_game_answers loads one into the
 * global engine, moves a game_session to each requested move count and hands that position to
 * write_position_answers. There the strings are read first, then the whole analysis runs, then
 * genmove if requested. node_count is shared with the engine and supplies the printed node
 * figures. Times travel separately through answers_times and are printed on err, so no timing
 * reaches out.
 */
#include "answers.h"

#include "game_session.h"
#include "gtp/inspection.h"
#include "sgf/sgf_loader.h"
#include "vertex.h"

#include "analysis/dragon.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "board/game.h"
#include "board/random.h"
#include "generators/genmove.h"
#include "reading/reading.h"
#include "reading/reading_cache.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace stonewit {

namespace {

// genmove draws random numbers; each one starts from the same seed.
constexpr unsigned ANSWERS_SEED = 1;

const char *side_name(int colour) { return colour == BLACK ? "black" : "white"; }

// "code" or "code move", as stonewit-attack and stonewit-defend answer, then
// the reading nodes; each question starts on an empty reading cache.
void write_reading(std::FILE *out, const char *what, point p, int (*read)(int, int, int *, int *))
{
    // Zeroed so that the number printed at the end belongs to this question alone.
    node_count = 0;
    prepare_analysis();
    point move = NO_POINT;
    const int code = read(p.i, p.j, &move.i, &move.j);
    std::fprintf(out, "%s %s %d", what, vertex_name(p).c_str(), code);
    // A non-zero code can come without a move, for a string that is safe without reading; move is
    // then still NO_POINT and the line goes straight on to the nodes.
    if (code != 0 && move != NO_POINT)
        std::fprintf(out, " %s", vertex_name(move).c_str());
    std::fprintf(out, " nodes %d\n", node_count);
}

// Each "name value" line of the fields, after the object and its point.
void write_fields(std::FILE *out, const char *what, point p, const std::string &fields)
{
    std::size_t start = 0;
    while (start < fields.size()) {
        std::size_t end = fields.find('\n', start);
        // The last line may lack its line feed. With seven characters and a feed at index 3, the
        // first slice ends at 3 and the second starts at 4, finds no feed and ends at 7; start
        // then becomes 8, which ends the loop.
        if (end == std::string::npos)
            end = fields.size();
        std::fprintf(out, "%s %s %.*s\n", what, vertex_name(p).c_str(),
                     static_cast<int>(end - start), fields.data() + start);
        start = end + 1;
    }
}

double milliseconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void write_position_answers(std::FILE *out, const answers_request &request, answers_times &times)
{
    // A string is asked about only at its origin, so a string of several stones gets one pair of
    // lines.
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] != EMPTY && string_origin(i, j) == point{i, j}) {
                write_reading(out, "attack", {i, j}, attack_string);
                write_reading(out, "defend", {i, j}, defend_string);
            }

    // The readings above left their nodes in the counter; clearing it keeps them out of the
    // analysis figure.
    node_count = 0;
    const auto analysis_start = std::chrono::steady_clock::now();
    const bool analysed = analyse_current_position();
    times.analysis_ms.push_back(milliseconds_since(analysis_start));
    std::fprintf(out, "analysis nodes %d\n", node_count);
    if (analysed) {
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++)
                if (board[i][j] != EMPTY && worm[i][j].origin == point{i, j})
                    write_fields(out, "worm", {i, j}, worm_fields({i, j}));
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++)
                if (board[i][j] != EMPTY && dragon[i][j].origin == point{i, j})
                    write_fields(out, "dragon", {i, j}, dragon_fields({i, j}));
    }

    if (!request.genmove)
        return;
    for (int colour : {BLACK, WHITE}) {
        // Reseeded for each colour, or White's answer would depend on how many random numbers
        // Black's genmove had drawn.
        engine_srand(ANSWERS_SEED);
        point move;
        const auto genmove_start = std::chrono::steady_clock::now();
        const int value = genmove(move.i, move.j, colour);
        times.genmove_ms.push_back(milliseconds_since(genmove_start));
        std::fprintf(out, "genmove %s %s value %d nodes %d\n", side_name(colour),
                     vertex_name(move).c_str(), value, node_count);
    }
}

// The file's name without its folders, so that the answers do not depend on
// where the records are.
std::string base_name(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "median 12.3 ms, 90th percentile 45.6 ms, worst 78.9 ms over 40".
void write_time_summary(std::FILE *err, const char *what, std::vector<double> ms)
{
    // With no times, n - 1 below would wrap round to a huge index.
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    const std::size_t n = ms.size();
    // The figures are actual entries of the sorted times, without interpolation. With 40 of them
    // the median is index 39 / 2 = 19 and the percentile is index 369 / 10 - 1 = 35, the 36th
    // value; a single time gives index 0 for all three.
    std::fprintf(err, "%s: median %.1f ms, 90th percentile %.1f ms, worst %.1f ms over %zu\n", what,
                 ms[(n - 1) / 2], ms[(n * 9 + 9) / 10 - 1], ms[n - 1], n);
}

} // namespace

bool write_game_answers(const std::string &path, const answers_request &request, std::FILE *out,
                        std::string &error, answers_times *times)
{
    answers_times ignored;
    fix_random_seed(true, ANSWERS_SEED);
    if (!load_sgf_file(path, error))
        return false;
    game_session session;
    // A move number past the end of the record plays the whole line, which leaves its length in
    // moves_played().
    session.go_to_move(INT_MAX);
    const int moves = session.moves_played();
    for (int n : request.moves) {
        if (n > moves)
            continue;
        // go_to_move stops before the move it is given, so the position after 50 moves is the one
        // before move 51.
        session.go_to_move(n + 1);
        std::fprintf(out, "position %s after %d moves, %s to move\n", base_name(path).c_str(), n,
                     side_name(get_to_move()));
        write_position_answers(out, request, times != nullptr ? *times : ignored);
    }
    return true;
}

int run_answers(const std::vector<std::string> &files, const answers_request &request, bool timed,
                std::FILE *out, std::FILE *err)
{
    answers_times times;
    int status = 0;
    for (const std::string &file : files) {
        std::string error;
        // A file that fails sets the exit status but does not stop the files after it.
        if (!write_game_answers(file, request, out, error, &times)) {
            std::fprintf(err, "stonewit: %s: %s\n", file.c_str(), error.c_str());
            status = 1;
        }
    }
    if (timed) {
        write_time_summary(err, "analysis", times.analysis_ms);
        write_time_summary(err, "genmove", times.genmove_ms);
    }
    return status;
}

} // namespace stonewit
