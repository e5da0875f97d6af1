/*
 * Reads colour words and renders analysis results as text for the inspection commands.
 * analyse_current_position fills the global worm and dragon arrays, and worm_fields and
 * dragon_fields then each read one entry of them. These two compute nothing themselves, so the
 * analysis has to run first and they show whatever it left. Both build their text through
 * field_lines, which sends points through point_or_none.
 */
#include "gtp/inspection.h"

#include "analysis/dragon.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "generators/genmove.h"
#include "vertex.h"

#include <cstring>
#include <strings.h>

namespace stonewit {

bool parse_colour(std::string_view word, int &colour)
{
    // The lengths are compared first because a string_view need not end in a null character;
    // strncasecmp then reads exactly word.size() characters. "B" and "BLACK" match, "bl" does not.
    auto is = [&](const char *name) {
        return word.size() == std::strlen(name) && strncasecmp(word.data(), name, word.size()) == 0;
    };
    if (is("b") || is("black"))
        colour = BLACK;
    else if (is("w") || is("white"))
        colour = WHITE;
    else
        return false;
    return true;
}

bool analyse_current_position()
{
    // The order matters: dragons are built from worms. When make_worms reports false, the dragon
    // step is skipped, so callers must not go on to read dragon entries.
    prepare_analysis();
    if (!make_worms())
        return false;
    analyse_dragons();
    return true;
}

// Only i is tested, so a point with i of -1 counts as no point whatever its j.
std::string point_or_none(point p) { return p.i == -1 ? "none" : vertex_name(p); }

const char *colour_name(int colour)
{
    switch (colour) {
    case WHITE:
        return "white";
    case BLACK:
        return "black";
    case GRAY_CAVE:
        return "gray_cave";
    case WHITE_CAVE:
        return "white_cave";
    case BLACK_CAVE:
        return "black_cave";
    default:
        return "empty";
    }
}

std::string worm_fields(point p)
{
    // p indexes the array directly and must therefore lie on the board.
    const worm_data &w = worm[p.i][p.j];
    field_lines lines;
    lines.add("color", colour_name(w.color));
    lines.add("size", w.size);
    lines.add("origin", w.origin);
    lines.add("liberty_count", w.liberty_count);
    lines.add("ring2_liberties", w.ring2_liberties);
    lines.add("ring3_liberties", w.ring3_liberties);
    lines.add("ring4_liberties", w.ring4_liberties);
    lines.add("attack_point", w.attack_point);
    lines.add("attack_result", w.attack_result);
    lines.add("lunch", w.lunch);
    lines.add("defense_point", w.defense_point);
    lines.add("defense_result", w.defense_result);
    lines.add("cutstone", w.cutstone);
    lines.add("genus", w.genus);
    lines.add("value", w.value);
    lines.add("ko_mark", w.ko_mark);
    lines.add("inessential", w.inessential);
    return lines.text();
}

std::string dragon_fields(point p)
{
    const dragon_data &d = dragon[p.i][p.j];
    field_lines lines;
    lines.add("color", colour_name(d.color));
    lines.add("origin", d.origin);
    lines.add("border_dragon", d.border_dragon);
    lines.add("size", d.size);
    lines.add("half_eyes", d.half_eyes);
    lines.add("half_eye_point", d.half_eye_point);
    lines.add("genus", d.genus);
    lines.add("value", d.value);
    lines.add("escape_route", d.escape_route);
    lines.add("lunch", d.lunch);
    lines.add("status", status_name(d.status));
    lines.add("safety", status_name(d.safety));
    lines.add("vitality", d.vitality);
    lines.add("semeai_mark", d.semeai_mark);
    lines.add("connect_partner", d.connect_partner);
    lines.add("connect_move", d.connect_move);
    return lines.text();
}

} // namespace stonewit
