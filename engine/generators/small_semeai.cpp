// The small semeai pass: each side of a race in turn plays first on the
// other's attack point, and the reading after it corrects the records.
#include "analysis/worms.h"
#include "board/neighbours.h"
#include "board/position_guard.h"
#include "generators/semeai.h"
#include "reading/move_effects.h"
#include "reading/reading.h"

namespace stonewit {

namespace {

const worm_data &worm_at(point p) { return worm[p.i][p.j]; }

bool in_race(const worm_data &w) { return attackable(w) && w.liberty_count >= 3; }

bool play(point p, int colour)
{
    return on_board(p.i, p.j) && push_move(p.i, p.j, colour, "small_semeai_analyzer");
}

// y's owner plays first on x's attack point. If y then cannot be captured,
// that move is also y's defence. Otherwise x's owner answers with the move
// that captures y; if x then cannot be captured, x wins the race and has no
// attack point.
void race_from(point x, point y)
{
    const point hit = worm_at(x).attack_point;
    if (!play(hit, board[y.i][y.j]))
        return;
    point capture = NO_POINT;
    if (attack_string(y.i, y.j, &capture.i, &capture.j) == READ_FAIL) {
        pop_move();
        set_defense_point(y, hit);
        return;
    }
    if (!play(capture, board[x.i][x.j])) {
        pop_move();
        return;
    }
    const bool x_wins = attack_string(x.i, x.j) == READ_FAIL;
    pop_move();
    pop_move();
    if (x_wins)
        set_attack_point(x, NO_POINT);
}

} // namespace

void small_semeai_analyzer(point a, point c)
{
    if (!in_race(worm_at(a)) || !in_race(worm_at(c)))
        return;
    position_guard guard("small_semeai_analyzer");
    race_from(a, c);
    race_from(c, a);
}

void small_semeai_pass()
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const point a{i, j};
            const int colour = board[i][j];
            const worm_data &w = worm_at(a);
            if (colour == EMPTY || w.liberty_count < 3 || w.liberty_count > 4 || !attackable(w))
                continue;
            for_each_neighbour(a, [&](point c) {
                if (board[c.i][c.j] == other_colour(colour))
                    small_semeai_analyzer(a, c);
            });
        }
}

} // namespace stonewit
