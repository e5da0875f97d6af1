/*
 * Answers the questions of pattern constraints about a point, either by looking up the worm and
 * dragon tables or by passing the question on to the board and reading functions. The lookups give
 * what the tables hold at that moment and read nothing anew. Answers of the reading functions are
 * compared with 0, so different nonzero codes all become true.
 */
#include "patterns/vocabulary.h"

#include "analysis/worms.h"
#include "reading/move_effects.h"
#include "reading/reading.h"

namespace stonewit::constraint {

namespace {

const worm_data &worm_at(point p) { return worm[p.i][p.j]; }

} // namespace

int liberty_count(point p) { return stonewit::approxlib(p.i, p.j, board[p.i][p.j], MAX_POINTS); }

// The stonewit:: prefix is needed: the bare name would find this two-argument wrapper instead of
// the board's function.
int approxlib(point p, int colour) { return stonewit::approxlib(p.i, p.j, colour, MAX_POINTS); }

int status(point p) { return dragon[p.i][p.j].status; }

int safety(point p) { return dragon[p.i][p.j].safety; }

bool has_attack_point(point p) { return attackable(worm_at(p)); }

bool has_defense_point(point p) { return defendable(worm_at(p)); }

bool ko_mark(point p) { return worm_at(p).ko_mark != 0; }

int ring2_liberties(point p) { return worm_at(p).ring2_liberties; }

// Stops at the first neighbouring string with an attack point; a string without neighbours gives
// true.
bool no_attackable_neighbour(point p)
{
    adjacent_string_list neighbours;
    adjacent_strings(p.i, p.j, neighbours);
    for (int k = 0; k < neighbours.count; k++)
        if (attackable(worm[neighbours.row[k]][neighbours.col[k]]))
            return false;
    return true;
}

bool play_attack_defend_n(int colour, int attack, std::initializer_list<point> moves, point target)
{
    return stonewit::play_attack_defend_n(colour, attack, static_cast<int>(moves.size()),
                                          moves.begin(), target) != 0;
}

bool defend_against(point move, int colour, point p)
{
    return stonewit::defend_against(move, colour, p) != 0;
}

bool does_attack(point move, point target) { return stonewit::does_attack(move, target) != 0; }

bool does_defend(point move, point target) { return stonewit::does_defend(move, target) != 0; }

bool safe_move(point p, int colour) { return stonewit::safe_move(p.i, p.j, colour) != 0; }

bool cut_mark(point p, int colour) { return stonewit::cut_mark(p, colour) != 0; }

} // namespace stonewit::constraint
