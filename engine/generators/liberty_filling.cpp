// Liberty filling and backfilling: the first neutral point in row-major order
// that the computer can fill without losing stones, or a move that makes the
// fill possible.
#include "generators/liberty_filling.h"

#include "analysis/dragon.h"
#include "analysis/worms.h"
#include "board/neighbours.h"
#include "board/position_guard.h"
#include "generators/generators.h"
#include "generators/move_reasons.h"
#include "reading/reading.h"

namespace stonewit {

namespace {

// The lists of find_backfilling_move, shared by all levels of its recursion:
// each level has finished with them before it recurses.
adjacent_string_list fill_neighbours;
point saved_libs[MAX_POINTS];
int saved_lib_count;

// Whether both sides reach the empty point p through its neighbours.
bool is_neutral(point p)
{
    // The flags are only ever set, so different neighbours can supply the two sides: a living
    // black stone and a living white stone next to p make it neutral.
    int black_side = 0;
    int white_side = 0;
    for_each_neighbour(p, [&](point n) { classify_fill_neighbour(n, black_side, white_side); });
    return black_side && white_side;
}

// Where a fill at p is refused: the attack point of the first neighbouring
// enemy worm that can be captured outright, or none.
point capture_instead(point p, int colour)
{
    point move = NO_POINT;
    for_each_neighbour(p, [&](point n) {
        // The test on move keeps the first capturable worm found; later neighbours cannot replace
        // it.
        if (move.i == -1 && board[n.i][n.j] == other_colour(colour) &&
            worm[n.i][n.j].attack_result == READ_SUCCESS)
            move = worm[n.i][n.j].attack_point;
    });
    return move;
}

} // namespace

int has_living_neighbour(int i, int j, int colour)
{
    int living = 0;
    for_each_neighbour(point{i, j}, [&](point n) {
        if (board[n.i][n.j] == colour && dragon[n.i][n.j].status != DEAD)
            living = 1;
    });
    return living;
}

int is_capturing_point(int i, int j, int colour)
{
    int capturing = 0;
    for_each_neighbour(point{i, j}, [&](point n) {
        if (board[n.i][n.j] == other_colour(colour) && worm[n.i][n.j].liberty_count == 1)
            capturing = 1;
    });
    return capturing;
}

void classify_fill_neighbour(point n, int &black_side, int &white_side)
{
    const int colour = board[n.i][n.j];
    if (colour == EMPTY) {
        // An empty neighbour counts only when exactly one colour can play there safely; one that
        // is safe for both, or for neither, sets no flag.
        const int black_safe = safe_move(n.i, n.j, BLACK);
        const int white_safe = safe_move(n.i, n.j, WHITE);
        if (black_safe && !white_safe && has_living_neighbour(n.i, n.j, BLACK))
            black_side = 1;
        if (white_safe && !black_safe && has_living_neighbour(n.i, n.j, WHITE))
            white_side = 1;
        return;
    }
    if (worm[n.i][n.j].inessential)
        return;
    const bool alive = dragon[n.i][n.j].status == ALIVE;
    // The two tests agree for a living black stone and for a white stone that is not alive, so
    // both count for Black. A white stone with status UNKNOWN, for example, gives false == false
    // and sets black_side.
    if ((colour == BLACK) == alive)
        black_side = 1;
    else
        white_side = 1;
}

int find_backfilling_move(int i, int j, int colour, int &move_i, int &move_j)
{
    position_guard guard("find_backfilling_move");
    if (!push_move(i, j, colour, "find_backfilling_move"))
        return 0;
    point answer = NO_POINT;
    // The opponent's capturing point, the liberties and the neighbouring strings must all be
    // gathered while the trial stone is on the board; the searches below run after it is taken off
    // again.
    attack_string(i, j, &answer.i, &answer.j);
    saved_lib_count = approxlib(i, j, colour, 9999);
    for (int k = 0; k < saved_lib_count; k++)
        saved_libs[k] = found_liberty(k);
    adjacent_strings(i, j, fill_neighbours);
    pop_move();

    // Capturing a neighbour comes first, and attack_string itself writes the capturing point into
    // move_i and move_j.
    for (int k = 0; k < fill_neighbours.count; k++)
        if (attack_string(fill_neighbours.row[k], fill_neighbours.col[k], &move_i, &move_j))
            return 1;

    point liberty = NO_POINT;
    for (int k = 0; k < saved_lib_count && liberty.i == -1; k++)
        if (safe_move(saved_libs[k].i, saved_libs[k].j, colour))
            liberty = saved_libs[k];
    if (liberty.i == -1)
        return 0;
    move_i = liberty.i;
    move_j = liberty.j;

    if (!push_move(liberty.i, liberty.j, colour, "find_backfilling_move"))
        return 0;
    // Remembers whether the opponent's answer was really played, so that the pops below match the
    // pushes.
    const bool answered = answer.i != -1 && push_move(answer.i, answer.j, other_colour(colour),
                                                      "find_backfilling_move");
    // If the fill is still unsafe, the next level looks for a further move with these stones in
    // place and writes it over the liberty stored above.
    const int result =
        safe_move(i, j, colour) ? 1 : find_backfilling_move(i, j, colour, move_i, move_j);
    if (answered)
        pop_move();
    pop_move();
    return result;
}

// Takes the first neutral point that yields a move and sets best_value to 1 directly, without the
// choice rule; genmove calls it only while best_value is negative.
int fill_liberty(int &i, int &j, int &best_value, int colour)
{
    position_guard guard("fill_liberty");
    for (int pi = 0; pi < board_size; pi++)
        for (int pj = 0; pj < board_size; pj++) {
            const point p{pi, pj};
            if (board[pi][pj] != EMPTY || !is_neutral(p))
                continue;
            point move = NO_POINT;
            move_reason why{.kind = reason_kind::neutral_point};
            if (safe_move(pi, pj, colour)) {
                move = p;
            } else if (!push_move(pi, pj, colour, "fill_liberty")) {
                // The fill itself is refused here, so a capture next to p is played instead, if
                // worm analysis recorded one.
                move = capture_instead(p, colour);
                why = {.kind = reason_kind::fill_capture, .other = p};
            } else {
                // The push only tested whether the fill is legal; its stone must come off before
                // the backfilling search plays it again.
                pop_move();
                if (find_backfilling_move(pi, pj, colour, i, j)) {
                    // The search may have found its move with trial stones on the board, so
                    // legality is checked again on the real position. A refused move leaves move
                    // unset and the scan goes on to the next point.
                    if (is_legal_move(i, j, colour))
                        move = point{i, j};
                    else
                        i = j = -1;
                    why = {.kind = reason_kind::backfill, .other = p};
                } else if (is_capturing_point(pi, pj, colour)) {
                    // Filling is accepted although unsafe, because it takes the last liberty of an
                    // enemy worm.
                    move = p;
                }
            }
            if (move.i != -1) {
                i = move.i;
                j = move.j;
                best_value = 1;
                // The reason has to be announced before note_offer, which copies it.
                say_why(why);
                note_offer(move, 1, true);
                return 1;
            }
        }
    return 0;
}

} // namespace stonewit
