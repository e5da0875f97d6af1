#include "patterns/vocabulary.h"

namespace stonewit::constraint {

int liberty_count(point p) { return stonewit::approxlib(p.i, p.j, board[p.i][p.j], MAX_POINTS); }

int approxlib(point p, int colour) { return stonewit::approxlib(p.i, p.j, colour, MAX_POINTS); }

int status(point p) { return dragon[p.i][p.j].status; }

int safety(point p) { return dragon[p.i][p.j].safety; }

} // namespace stonewit::constraint
