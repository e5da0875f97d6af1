/*
 * Measures how well the engine's dragon statuses foretell what happens in recorded games. A game
 * is loaded and replayed; every few moves the position is analysed and its dragons are copied with
 * their stones, while the move that last emptied each point is noted. The end position is then
 * analysed too, and each sampled dragon is sorted by the fate of most of its stones. The counts
 * add up over the files and are printed as two tables with a summary of agreement.
 */
#include "status_check.h"

#include "board/board.h"
#include "board/game.h"
#include "game_session.h"
#include "scoring/scoring.h"
#include "sgf/sgf_loader.h"

#include <climits>
#include <cstring>

namespace stonewit {

namespace {

// A dragon of stones as a sampled position saw it.
struct sampled_dragon {
    int status;
    int move; // moves played before the sample
    std::vector<point> stones;
};

// Indexed by dragon status, so the order must follow the values of DEAD, ALIVE, CRITICAL and
// UNKNOWN.
const char *const STATUS_NAMES[STATUS_COUNT] = {"dead", "alive", "critical", "unknown"};

// The dragons of stones of the analysed position, after `move` moves.
void sample_dragons(int move, std::vector<sampled_dragon> &samples)
{
    for (int i = 0; i < board_size; i++) {
        for (int j = 0; j < board_size; j++) {
            // A dragon is taken up only at its origin, so it is sampled once however many stones
            // it has; the inner loops then gather the stones that share that origin.
            const dragon_data &d = dragon[i][j];
            if ((board[i][j] != WHITE && board[i][j] != BLACK) || d.origin != point{i, j})
                continue;
            sampled_dragon sample{d.status, move, {}};
            for (int m = 0; m < board_size; m++)
                for (int n = 0; n < board_size; n++)
                    if (board[m][n] != EMPTY && dragon[m][n].origin == d.origin)
                        sample.stones.push_back({m, n});
            samples.push_back(std::move(sample));
        }
    }
}

// Decides by strict majority, first over all stones and then over those not captured. Of 10 stones
// with 5 captured, 2 * 5 > 10 fails; if 3 of the other 5 are dead at the end, 2 * 3 > 5 makes the
// dragon left dead. With 2 dead it counts as kept.
int outcome_of(const sampled_dragon &sample, const int (&emptied_at)[MAX_BOARD][MAX_BOARD],
               const bool (&dead_at_end)[MAX_BOARD][MAX_BOARD])
{
    int captured = 0;
    int left_dead = 0;
    for (point p : sample.stones) {
        // A stone leaves the board only when it is captured.
        if (emptied_at[p.i][p.j] > sample.move)
            captured++;
        else if (dead_at_end[p.i][p.j])
            left_dead++;
    }
    const int total = static_cast<int>(sample.stones.size());
    if (2 * captured > total)
        return OUTCOME_CAPTURED;
    if (2 * left_dead > total - captured)
        return OUTCOME_LEFT_DEAD;
    return OUTCOME_KEPT;
}

void write_rows(std::FILE *out, const char *group, const int (&counts)[STATUS_COUNT][OUTCOME_COUNT])
{
    for (int status : {ALIVE, DEAD, CRITICAL, UNKNOWN})
        std::fprintf(out, "%s\t%s\t%d\t%d\t%d\n", STATUS_NAMES[status], group,
                     counts[status][OUTCOME_KEPT], counts[status][OUTCOME_LEFT_DEAD],
                     counts[status][OUTCOME_CAPTURED]);
}

void write_agreement(std::FILE *out, const char *what,
                     const int (&counts)[STATUS_COUNT][OUTCOME_COUNT])
{
    const status_agreement a = agreement_of(counts);
    std::fprintf(out, "# agreement, %s: %d of %d alive or dead dragons (%.1f%%)\n", what,
                 a.agreeing, a.judged, a.judged > 0 ? 100.0 * a.agreeing / a.judged : 0.0);
}

} // namespace

bool add_game_status_check(const std::string &path, status_statistics &stats, std::string &error)
{
    if (!load_sgf_file(path, error))
        return false;
    game_session session;
    session.go_to_move(INT_MAX);
    const int moves = session.moves_played();

    // When each point last lost its stone, by the number of moves played then.
    int emptied_at[MAX_BOARD][MAX_BOARD] = {};
    // The samples are copies because each analysis replaces the dragon data of the one before, and
    // their outcome is known only after the whole game.
    std::vector<sampled_dragon> samples;
    int positions = 0;
    unsigned char before[MAX_BOARD][MAX_BOARD];
    session.go_to_move(1);
    for (int n = 1; n <= moves; n++) {
        // Comparing the board before and after move n shows what it captured. A later capture on
        // the same point overwrites the earlier number, and 0 means that the point was not
        // emptied.
        std::memcpy(before, board, sizeof before);
        session.go_to_move(n + 1);
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++)
                if (before[i][j] != EMPTY && board[i][j] == EMPTY)
                    emptied_at[i][j] = n;
        // The position after the last move is not sampled, since no play follows that could test
        // its statuses. sample_moves must not be 0.
        if (n % stats.sample_moves == 0 && n < moves) {
            analyse_final_position(get_to_move());
            sample_dragons(n, samples);
            positions++;
        }
    }

    bool dead_at_end[MAX_BOARD][MAX_BOARD] = {};
    // The loop has left the board after the last move, so this judges the end position.
    analyse_final_position(get_to_move());
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            dead_at_end[i][j] = board[i][j] != EMPTY && dragon[i][j].status == DEAD;

    for (const sampled_dragon &sample : samples) {
        const int outcome = outcome_of(sample, emptied_at, dead_at_end);
        stats.all[sample.status][outcome]++;
        // A large dragon is counted in both tables, so the two must not be added together.
        if (static_cast<int>(sample.stones.size()) >= LARGE_DRAGON_STONES)
            stats.large[sample.status][outcome]++;
    }
    stats.positions += positions;
    stats.games++;
    return true;
}

status_agreement agreement_of(const int (&counts)[STATUS_COUNT][OUTCOME_COUNT])
{
    // Critical and unknown dragons make no prediction and are left out. With 8 alive kept, 2 alive
    // captured, 4 dead captured and 1 dead kept, 12 of 15 agree, or 80.0%.
    status_agreement a;
    for (int outcome = 0; outcome < OUTCOME_COUNT; outcome++)
        a.judged += counts[ALIVE][outcome] + counts[DEAD][outcome];
    a.agreeing = counts[ALIVE][OUTCOME_KEPT] + counts[DEAD][OUTCOME_CAPTURED] +
                 counts[DEAD][OUTCOME_LEFT_DEAD];
    return a;
}

void write_status_check(std::FILE *out, const status_statistics &stats)
{
    std::fprintf(out, "# %d games, %d positions (after every %dth move but the last)\n",
                 stats.games, stats.positions, stats.sample_moves);
    std::fputs("# dragons of stones by status and by what became of most of their stones: kept,\n"
               "# left on the board dead at the end (the engine's judgement), or captured; the\n"
               "# group large holds the dragons of 6 or more stones\n",
               out);
    std::fputs("status\tgroup\tkept\tleft_dead\tcaptured\n", out);
    write_rows(out, "all", stats.all);
    write_rows(out, "large", stats.large);
    write_agreement(out, "all dragons", stats.all);
    write_agreement(out, "dragons of 6 or more stones", stats.large);
}

int run_status_check(const std::vector<std::string> &files, std::FILE *out, std::FILE *err)
{
    status_statistics stats;
    int status = 0;
    for (const std::string &file : files) {
        // Declared inside the loop because the loader's file reading succeeds only if the message
        // is still empty.
        std::string error;
        if (!add_game_status_check(file, stats, error)) {
            std::fprintf(err, "stonewit: %s: %s\n", file.c_str(), error.c_str());
            status = 1;
        }
    }
    write_status_check(out, stats);
    return status;
}

} // namespace stonewit
