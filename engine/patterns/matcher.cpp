#include "analysis/dragon.h"
#include "board/trace.h"
#include "patterns/patterns.h"

#include <algorithm>
#include <cstring>

namespace stonewit {

std::uint32_t window_words[2][MAX_BOARD][MAX_BOARD];

namespace {

constexpr int TRACE_MATCHER = 0x400;

// A pattern's box as the matcher uses it: a side on the board edge is
// stretched so that the box spans board_size rows or columns from it, which
// fits only when that side lies on the edge.
struct box {
    int top, left, bottom, right;
};

box edge_adjusted_box(const pattern_rec &p)
{
    box b{p.box_top, p.box_left, p.box_bottom, p.box_right};
    if (p.edge_flags & EDGE_TOP)
        b.bottom = std::max(b.bottom, b.top + board_size - 1);
    if (p.edge_flags & EDGE_BOTTOM)
        b.top = std::min(b.top, b.bottom - board_size + 1);
    if (p.edge_flags & EDGE_LEFT)
        b.right = std::max(b.right, b.left + board_size - 1);
    if (p.edge_flags & EDGE_RIGHT)
        b.left = std::min(b.left, b.right - board_size + 1);
    return b;
}

// The transformed box around the anchor must lie wholly on the board.
bool box_fits(const pattern_rec &p, const box &b, int ai, int aj, int t)
{
    const point corners[4] = {
        transform_offset(b.top, b.left, 0, 0, t),
        transform_offset(b.top, b.right, 0, 0, t),
        transform_offset(b.bottom, b.left, 0, 0, t),
        transform_offset(b.bottom, b.right, 0, 0, t),
    };
    int min_i = corners[0].i, max_i = corners[0].i;
    int min_j = corners[0].j, max_j = corners[0].j;
    for (const point &c : corners) {
        min_i = std::min(min_i, c.i);
        max_i = std::max(max_i, c.i);
        min_j = std::min(min_j, c.j);
        max_j = std::max(max_j, c.j);
    }
    trace_at(TRACE_MATCHER,
             "---\nconsidering pattern '%s', rotation %d at %m. Range %d,%d -> %d,%d\n", p.name, t,
             ai, aj, min_i, min_j, max_i, max_j);
    return ai + min_i >= 0 && ai + max_i <= board_size - 1 && aj + min_j >= 0 &&
           aj + max_j <= board_size - 1;
}

// Which class bit rejects a stone, by its dragon's status and its board value.
using reject_table = int[4][3];

// Every element holds on the board, none on a stone whose dragon status the
// class excludes.
bool elements_match(const pattern_rec &p, int ai, int aj, int t, int colour,
                    const reject_table &reject)
{
    for (int k = 0; k < p.element_count; k++) {
        const pattern_element &e = p.elements[k];
        const point q = transform_offset(e.row_off, e.col_off, ai, aj, t);
        const int value = board[q.i][q.j];
        const std::uint32_t seen = value == EMPTY ? 0 : value == colour ? 1 : 2;
        if ((seen & element_window_mask[e.code]) != element_window_value[e.code])
            return false;
        // A status outside 0..3 would be a fault of the dragon analysis; it
        // rejects nothing rather than reading outside the table.
        const auto status = static_cast<unsigned>(dragon[q.i][q.j].status);
        if (status < 4 && (reject[status][value] & p.class_bits))
            return false;
    }
    return true;
}

} // namespace

void prepare_pattern_matching()
{
    std::memset(window_words, 0, sizeof window_words);
    for (int r = 0; r < board_size; r++)
        for (int c = 0; c < board_size; c++) {
            const int colour = board[r][c];
            if (colour == EMPTY)
                continue;
            // Every window with (r, c) at (di, dj) from its point (i, j).
            for (int di = -1; di <= 2; di++)
                for (int dj = -1; dj <= 2; dj++) {
                    const int i = r - di, j = c - dj;
                    if (!on_board(i, j))
                        continue;
                    const int shift = window_shift(di, dj);
                    window_words[colour - 1][i][j] |= 1U << shift;
                    window_words[other_colour(colour) - 1][i][j] |= 2U << shift;
                }
        }
    const int last = board_size - 1;
    for (auto &words : window_words)
        for (int k = 0; k < board_size; k++) {
            words[0][k] |= 0xff000000;
            words[last - 1][k] |= 0xff;
            words[last][k] |= 0xffff;
            words[k][0] |= 0xc0c0c0c0;
            words[k][last - 1] |= 0x3030303;
            words[k][last] |= 0xf0f0f0f;
        }
}

void match_patterns(int anchor_i, int anchor_j, match_callback report, int colour, int min_value,
                    const pattern_rec *database)
{
    const int other = other_colour(colour);
    reject_table reject = {};
    reject[DEAD][colour] = PAT_OWN_NOT_DEAD;
    reject[DEAD][other] = PAT_OPP_NOT_DEAD;
    reject[ALIVE][colour] = PAT_OWN_NOT_ALIVE;
    reject[ALIVE][other] = PAT_OPP_NOT_ALIVE;

    const std::uint32_t window = window_words[colour - 1][anchor_i][anchor_j];
    for (const pattern_rec *p = database; p->elements != nullptr; p++) {
        if (p->value_bound < min_value && !(p->class_bits & PAT_NEVER_PRUNED))
            continue;
        if (board[anchor_i][anchor_j] != (p->anchor_code ^ colour))
            continue;
        if (p->transform_count <= 0)
            continue;
        const box b = edge_adjusted_box(*p);
        for (int t = 0; t < p->transform_count; t++) {
            if ((window & p->window_mask[t]) != p->window_value[t])
                continue;
            if (!box_fits(*p, b, anchor_i, anchor_j, t))
                continue;
            if (elements_match(*p, anchor_i, anchor_j, t, colour, reject)) {
                const point move = transform_offset(p->move_di, p->move_dj, anchor_i, anchor_j, t);
                if (p->constraint == nullptr || p->constraint(p, t, move.i, move.j, colour) != 0)
                    report(anchor_i, anchor_j, colour, p, t);
            }
            trace_at(TRACE_MATCHER, "end of pattern '%s', rotation %d at %m\n---\n", p->name, t,
                     anchor_i, anchor_j);
        }
    }
}

} // namespace stonewit
