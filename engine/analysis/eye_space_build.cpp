// Building the eye spaces of both colours from the worm table: the domain each
// colour dominates, the eye colour and margin of every point that could
// become an eye, the cutting points (which the flood must not cross), then
// the flood into eye spaces.
#include "analysis/eyes.h"

#include "analysis/worms.h"
#include "board/neighbours.h"
#include "patterns/patterns.h"
#include "reading/reading.h"

namespace stonewit {
namespace {

using domain_map = unsigned char[MAX_BOARD][MAX_BOARD];

domain_map &domain_of(int colour) { return colour == BLACK ? black_domain : white_domain; }

bool is_dead(const worm_data &w) { return attackable(w) && !defendable(w); }

// A stone of the colour whose worm is essential and not lost.
bool live_stone(point p, int colour)
{
    if (board[p.i][p.j] != colour)
        return false;
    const worm_data &w = worm[p.i][p.j];
    return !w.inessential && !is_dead(w);
}

// An empty point, or a stone whose worm is inessential or dead.
bool is_candidate(point p)
{
    if (board[p.i][p.j] == EMPTY)
        return true;
    const worm_data &w = worm[p.i][p.j];
    return w.inessential || is_dead(w);
}

bool held_by(point p, int colour, const domain_map &domain)
{
    return domain[p.i][p.j] || live_stone(p, colour);
}

// Whether the colour's domain takes p in: p touches a live stone of the
// colour, or completes a 2 x 2 square whose diagonal point (off the outermost
// lines) and one side point the colour holds, unless the other side point is
// a live opponent stone.
bool joins_domain(point p, int colour, const domain_map &domain)
{
    bool touches_live_stone = false;
    for_each_neighbour(p, [&](point n) { touches_live_stone |= live_stone(n, colour); });
    if (touches_live_stone)
        return true;
    const int opponent = other_colour(colour);
    for (int di : {1, -1})
        for (int dj : {1, -1}) {
            const point d{p.i + di, p.j + dj};
            if (d.i < 1 || d.j < 1 || d.i > board_size - 2 || d.j > board_size - 2 ||
                !held_by(d, colour, domain))
                continue;
            const point v{d.i, p.j};
            const point h{p.i, d.j};
            if ((held_by(v, colour, domain) && !live_stone(h, opponent)) ||
                (held_by(h, colour, domain) && !live_stone(v, opponent)))
                return true;
        }
    return false;
}

// Sweeps the board in row-major order, marking as it goes, until a sweep
// marks nothing. The candidates are empty points and the opponent's
// inessential or dead stones.
void grow_domain(int colour)
{
    domain_map &domain = domain_of(colour);
    const int opponent = other_colour(colour);
    for (bool marked = true; marked;) {
        marked = false;
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++) {
                const point p{i, j};
                if (domain[i][j] || (board[i][j] != EMPTY && board[i][j] != opponent) ||
                    !is_candidate(p) || !joins_domain(p, colour, domain))
                    continue;
                domain[i][j] = 1;
                marked = true;
            }
    }
}

// Whether some neighbour of p lies in the first domain and not in the second.
bool neighbour_only_in(point p, const domain_map &in, const domain_map &not_in)
{
    bool found = false;
    for_each_neighbour(p, [&](point n) { found |= in[n.i][n.j] && !not_in[n.i][n.j]; });
    return found;
}

// A point that only the colour's domain holds is marginal when it touches the
// opponent's domain, unless every such neighbour is the colour's as well and
// the opponent cannot play at p safely.
bool contested(point p, int colour)
{
    const int opponent = other_colour(colour);
    const domain_map &own = domain_of(colour);
    const domain_map &theirs = domain_of(opponent);
    if (neighbour_only_in(p, theirs, own))
        return true;
    bool touches_theirs = false;
    for_each_neighbour(p, [&](point n) { touches_theirs |= theirs[n.i][n.j] != 0; });
    return touches_theirs && safe_move(p.i, p.j, opponent) != 0;
}

// The colour's record of a candidate point p that the domains hold as given.
void colour_eye_point(point p, int colour, bool own, bool theirs)
{
    eye_data &eye = eye_table_of(colour)[p.i][p.j];
    if (!own && !theirs) {
        eye.color = GRAY_CAVE;
    } else if (own && !theirs) {
        eye.color = eye_colour_of(colour);
        eye.marginal = contested(p, colour) ? 1 : 0;
    } else if (own && theirs) {
        const bool own_side =
            neighbour_only_in(p, domain_of(colour), domain_of(other_colour(colour)));
        eye.color = own_side ? eye_colour_of(colour) : GRAY_CAVE;
        eye.marginal = own_side ? 1 : 0;
    }
}

void colour_eye_points()
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            const point p{i, j};
            if (!is_candidate(p))
                continue;
            const bool black = black_domain[i][j] != 0;
            const bool white = white_domain[i][j] != 0;
            colour_eye_point(p, BLACK, black, white);
            colour_eye_point(p, WHITE, white, black);
        }
}

} // namespace

void build_eye_spaces()
{
    for (int i = 0; i < MAX_BOARD; i++)
        for (int j = 0; j < MAX_BOARD; j++) {
            black_domain[i][j] = 0;
            white_domain[i][j] = 0;
            clear_eye_record(black_eye[i][j]);
            clear_eye_record(white_eye[i][j]);
        }
    grow_domain(BLACK);
    grow_domain(WHITE);
    colour_eye_points();
    find_cutting_points();
    find_eye_spaces(black_eye, BLACK_CAVE);
    find_eye_spaces(white_eye, WHITE_CAVE);
}

} // namespace stonewit
