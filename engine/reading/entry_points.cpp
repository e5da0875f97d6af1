// attack_string and defend_string: dispatch by liberty count to the routines
// for one to four liberties; and the two shape tests they share.
#include "board/position_guard.h"
#include "board/trace.h"
#include "reading/depth_limits.h"
#include "reading/reading.h"
#include "reading/reading_support.h"

namespace stonewit {

namespace {

int read_attack(int i, int j, point &move)
{
    const int defender = board[i][j];
    const int attacker = other_colour(defender);
    // The count leaves its liberties for found_liberty below. Five or more match no case and end
    // in READ_FAIL.
    int libs = approxlib(i, j, defender, 5);

    if (libs == 1) {
        const point liberty = found_liberty(0);
        // The capture is barred for now but has the shape of a ko, so it works only after a ko
        // threat. A move that is illegal for another reason does not get this answer.
        if (!is_legal_move(liberty.i, liberty.j, attacker) &&
            is_ko_capture(liberty.i, liberty.j, attacker)) {
            move = liberty;
            return READ_KO_THREAT;
        }
        // Taking a single stone gains nothing if the capturing stone can be taken straight back,
        // so a snapback counts as a failed attack.
        if (is_lone_stone(i, j) &&
            snapback(liberty.i, liberty.j, liberty.i, liberty.j, attacker) != 0)
            return READ_FAIL;
        move = liberty;
        return READ_SUCCESS;
    }

    int *mi = &move.i;
    int *mj = &move.j;
    if (libs == 2)
        return attack2(i, j, mi, mj);
    if (libs == 3)
        return attack3(i, j, mi, mj);
    if (libs == 4 && stack_depth <= fourlib_limit)
        return attack4(i, j, mi, mj);
    return READ_FAIL;
}

int read_defence(int i, int j, int libs, point &move)
{
    int code = READ_FAIL;
    switch (libs) {
    case 1:
        return defend1(i, j, &move.i, &move.j);
    case 2:
        code = defend2(i, j, &move.i, &move.j);
        if (code != READ_FAIL)
            trace("saving move for %m found at %m!\n", i, j, move.i, move.j);
        return code;
    case 3:
    case 4:
        // Too deep to read on, the string is taken as saved and move is left unset.
        if (stack_depth > depth_limit)
            return READ_SUCCESS;
        code = libs == 3 ? defend3(i, j, &move.i, &move.j) : defend4(i, j, &move.i, &move.j);
        if (code == READ_FAIL)
            return READ_FAIL;
        trace("saving move for %m found at %m!\n", i, j, move.i, move.j);
        // A ko result from defend3 or defend4 is also reported as plain success.
        return READ_SUCCESS;
    default:
        return READ_FAIL;
    }
}

} // namespace

int attack_string(int i, int j, int *move_i, int *move_j)
{
    if (!on_board(i, j) || board[i][j] == EMPTY)
        return READ_FAIL;
    position_guard guard("attack_string");
    return read_cached(ATTACK_STRING_ROUTINE, i, j, move_i, move_j, read_attack);
}

int defend_string(int i, int j, int *move_i, int *move_j)
{
    if (!on_board(i, j) || board[i][j] == EMPTY)
        return READ_FAIL;
    position_guard guard("defend_string");
    int libs = approxlib(i, j, board[i][j], 5);
    trace("Can we rescue %m?\n", i, j);
    // Five liberties need no saving move, so move_i and move_j are not written here.
    if (libs >= 5)
        return READ_SUCCESS;
    // The lambda carries the count already made, so read_defence can choose its routine without
    // counting again.
    return read_cached(
        DEFEND_STRING_ROUTINE, i, j, move_i, move_j,
        [libs](int oi, int oj, point &move) { return read_defence(oi, oj, libs, move); });
}

// True when every neighbour is the opponent's and exactly one of them is a single stone in atari.
// Two such stones give false, since the move would capture both, and so does a larger string in
// atari.
bool is_ko_capture(int i, int j, int colour)
{
    const int opponent = other_colour(colour);
    bool all_opponent = true;
    int lone_in_atari = 0;
    bool big_in_atari = false;
    for_each_neighbour(point{i, j}, [&](point n) {
        // A return ends only the visit to this neighbour, so the flags make the remaining visits
        // do nothing once the answer is settled.
        if (!all_opponent || big_in_atari)
            return;
        if (board[n.i][n.j] != opponent) {
            all_opponent = false;
            return;
        }
        if (approxlib(n.i, n.j, opponent, 2) == 1) {
            if (found_stones() > 1)
                big_in_atari = true;
            else
                lone_in_atari++;
        }
    });
    return all_opponent && !big_in_atari && lone_in_atari == 1;
}

bool is_lone_stone(int i, int j)
{
    const int colour = board[i][j];
    return colour != EMPTY && !has_neighbour_of_colour(point{i, j}, colour);
}

} // namespace stonewit
