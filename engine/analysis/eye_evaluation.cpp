// Valuing eye spaces: the shape table first, then the rule for lines, then
// the size rule; and the traces that show a space.
#include "analysis/eyes.h"

#include "board/trace.h"

namespace stonewit {
namespace {

bool eye_tracing() { return (trace_mask & TRACE_EYES) != 0; }

void trace_eye_space(point origin, const eye_table &table)
{
    const eye_data &eye = table[origin.i][origin.j];
    trace_at(TRACE_EYES, "Eyespace at %m: color=%d, esize=%d, msize=%d", origin.i, origin.j,
             eye.color, eye.esize, eye.msize);
    for_each_eye_point(origin, table, [&](point p) {
        const bool stone = board[p.i][p.j] != EMPTY;
        const bool marginal = table[p.i][p.j].marginal != 0;
        const char *format = stone && marginal ? "%m (X!)"
                             : marginal        ? "%m (!)"
                             : stone           ? "%m (X)"
                                               : "%m";
        trace_at(TRACE_EYES, format, p.i, p.j);
    });
}

// The smallest space that one to three points beyond twice its marginal
// points leave unsettled rather than one eye.
constexpr int LARGE_EYE_SPACE = 7;

// Two eyes for a space with more than three points beyond twice its marginal
// points, one for one to three, none otherwise. A space of seven points or
// more in that middle band is no single eye: it has four inner points or more
// beside the few the opponent can contest (a big space along the edge, most
// often), so its owner playing first makes two eyes and the opponent playing
// first leaves one.
eye_value size_rule_value(const eye_data &eye)
{
    const int n = eye.esize - 2 * eye.msize;
    if (n > 3)
        return eye_value{2, 2, NO_POINT};
    if (n < 1)
        return eye_value{0, 0, NO_POINT};
    if (eye.esize >= LARGE_EYE_SPACE)
        return eye_value{2, 1, NO_POINT};
    return eye_value{1, 1, NO_POINT};
}

void evaluate_table(eye_table &table, int eye_colour, const char *message)
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            eye_data &eye = table[i][j];
            if (eye.color != eye_colour || eye.origin != point{i, j})
                continue;
            const eye_value value = evaluate_eye_space(point{i, j}, table);
            trace(message, i, j, value.min_eyes, value.max_eyes);
            eye.max_eyes = value.max_eyes;
            eye.min_eyes = value.min_eyes;
            if (value.max_eyes != value.min_eyes)
                trace("  vital point: %m", value.vital_point.i, value.vital_point.j);
            eye.vital_point = value.vital_point;
            spread_eye(point{i, j}, table);
        }
}

} // namespace

void evaluate_eye_spaces()
{
    evaluate_table(black_eye, BLACK_CAVE, "Black eyespace at %m: min=%d, max=%d");
    evaluate_table(white_eye, WHITE_CAVE, "White eyespace at %m: min=%d, max=%d");
}

eye_value evaluate_eye_space(point origin, const eye_table &table)
{
    if (eye_tracing())
        trace_eye_space(origin, table);
    eye_value value{};
    if (match_eye_shape(origin, table, value))
        return value;
    const eye_data &eye = table[origin.i][origin.j];
    if (eye.esize < 6 && eye_tracing()) {
        trace_at(TRACE_EYES, "===========================================================\n");
        trace_at(TRACE_EYES, "Unrecognized eye of size %d shape at %m", eye.esize, origin.i,
                 origin.j);
        draw_eye_space(origin, table);
    }
    if (linear_eye_value(origin, table, value)) {
        trace_at(TRACE_EYES, "Linear eye shape at %m", origin.i, origin.j);
        return value;
    }
    return size_rule_value(eye);
}

void draw_eye_space(point origin, const eye_table &table)
{
    int top = MAX_BOARD, bottom = -1, left = MAX_BOARD, right = -1;
    for_each_eye_point(origin, table, [&](point p) {
        top = p.i < top ? p.i : top;
        bottom = p.i > bottom ? p.i : bottom;
        left = p.j < left ? p.j : left;
        right = p.j > right ? p.j : right;
    });
    for (int i = top; i <= bottom; i++) {
        char row[MAX_BOARD + 1];
        int length = 0;
        for (int j = left; j <= right; j++) {
            const eye_data &eye = table[i][j];
            row[length++] = eye.origin != origin   ? ' '
                            : board[i][j] != EMPTY ? 'X'
                            : eye.marginal         ? '!'
                                                   : '.';
        }
        row[length] = '\0';
        trace_at(TRACE_EYES, "%s\n", row);
    }
}

} // namespace stonewit
