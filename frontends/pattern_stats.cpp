/*
 * Tallies how the patterns of a database fare over recorded games. Each file is loaded as the
 * engine's game and stepped through move by move; before a move that is not a pass, the position
 * is analysed and matched, and a callback adds to the tallies. The callback reaches them through
 * two file-level variables set just before the matching, so two counts cannot run at once. After
 * the last file the tallies are sorted and printed as a table.
 */
#include "pattern_stats.h"

#include "analysis/dragon.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "game_session.h"
#include "generators/genmove.h"
#include "sgf/sgf_loader.h"

#include <algorithm>
#include <cstring>

namespace stonewit {

namespace {

// What the report function counts into: match_patterns takes a plain
// function, so the position at hand is kept here while it is matched.
pattern_statistics *counting = nullptr;
point played_move = NO_POINT;

// Counts one placement. A pattern can fit at several anchors or transformations in one position,
// so matched may exceed the number of positions.
int count_match(int anchor_i, int anchor_j, int, const pattern_rec *pattern, int transformation)
{
    // The record's distance from the start of the database is its index in counts, so the pointer
    // must come from the same array that the statistics were built on.
    pattern_count &count = counting->counts[pattern - counting->database];
    count.matched++;
    const point move =
        transform_offset(pattern->move_di, pattern->move_dj, anchor_i, anchor_j, transformation);
    if (move == played_move)
        count.played++;
    return 0;
}

// Analyses the position on the board as a move generation does and matches
// the database at every stone for the colour to move.
void count_position(pattern_statistics &stats, int colour, point move)
{
    prepare_analysis();
    if (make_worms())
        analyse_dragons();
    estimate_moyo(colour);
    counting = &stats;
    played_move = move;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] != EMPTY)
                match_patterns(i, j, count_match, colour, 0, stats.database);
    counting = nullptr;
    stats.positions++;
}

} // namespace

pattern_statistics::pattern_statistics(const pattern_rec *db) : database(db)
{
    std::size_t size = 0;
    // A record with null elements ends the database and gets no count.
    while (db[size].elements != nullptr)
        size++;
    counts.resize(size);
}

bool add_game_statistics(const std::string &path, pattern_statistics &stats, std::string &error)
{
    if (!load_sgf_file(path, error))
        return false;
    game_session session;
    // Move n is still to be played after go_to_move(n): a game of three moves is looked at for n =
    // 1, 2 and 3, and the EMPTY colour at n = 4 ends the loop.
    for (int n = 1;; n++) {
        session.go_to_move(n);
        const recorded_move move = session.next_move();
        if (move.colour == EMPTY)
            break;
        if (!is_pass(move.where.i, move.where.j))
            count_position(stats, move.colour, move.where);
    }
    stats.games++;
    return true;
}

void write_pattern_statistics(std::FILE *out, const pattern_statistics &stats)
{
    // Indices are sorted instead of the counts, which must stay in database order to match their
    // records.
    std::vector<std::size_t> matched;
    for (std::size_t k = 0; k < stats.counts.size(); k++)
        if (stats.counts[k].matched > 0)
            matched.push_back(k);
    std::sort(matched.begin(), matched.end(), [&](std::size_t a, std::size_t b) {
        const pattern_count &x = stats.counts[a], &y = stats.counts[b];
        if (x.matched != y.matched)
            return x.matched > y.matched;
        if (x.played != y.played)
            return x.played > y.played;
        return std::strcmp(stats.database[a].name, stats.database[b].name) < 0;
    });

    std::fprintf(out, "# %d games, %d positions (before every move that is not a pass)\n",
                 stats.games, stats.positions);
    std::fputs("# analysis: worms, dragons and moyo, as a move generation makes them\n", out);
    std::fputs("pattern\tmatched\tplayed\tpercent\n", out);
    for (std::size_t k : matched) {
        const pattern_count &c = stats.counts[k];
        // Patterns without a match were left out above, so the divisor is at least 1; 3 played of
        // 8 matched prints 37.5.
        std::fprintf(out, "%s\t%d\t%d\t%.1f\n", stats.database[k].name, c.matched, c.played,
                     100.0 * c.played / c.matched);
    }
    std::fprintf(out, "# %zu of %zu patterns never matched\n", stats.counts.size() - matched.size(),
                 stats.counts.size());
}

int run_pattern_statistics(const std::vector<std::string> &files, const pattern_rec *database,
                           std::FILE *out, std::FILE *err)
{
    pattern_statistics stats(database);
    int status = 0;
    for (const std::string &file : files) {
        // Must start empty for each file: the loader's file reading takes an empty message as
        // success, so text left from one file would fail the next.
        std::string error;
        if (!add_game_statistics(file, stats, error)) {
            std::fprintf(err, "stonewit: %s: %s\n", file.c_str(), error.c_str());
            status = 1;
        }
    }
    write_pattern_statistics(out, stats);
    return status;
}

} // namespace stonewit
