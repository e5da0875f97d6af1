#include "gtp/analyze_commands.h"

#include "analysis/dragon.h"
#include "analysis/eyes.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "board/game.h"
#include "gtp/gfx_answer.h"
#include "gtp/inspection.h"
#include "gtp/move_explanation.h"
#include "vertex.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace stonewit {

namespace {

constexpr const char *analyze_command_list = "gfx/Dragon status/stonewit-gfx-dragons\n"
                                             "gfx/Worm tactics/stonewit-gfx-worms\n"
                                             "gfx/Eye spaces of black/stonewit-gfx-eyes black\n"
                                             "gfx/Eye spaces of white/stonewit-gfx-eyes white\n"
                                             "dboard/Moyo/stonewit-influence moyo\n"
                                             "dboard/Territory/stonewit-influence territory\n"
                                             "dboard/Area/stonewit-influence area\n"
                                             "bwboard/Moyo owners/stonewit-owners moyo\n"
                                             "bwboard/Territory owners/stonewit-owners territory\n"
                                             "bwboard/Area owners/stonewit-owners area\n"
                                             "gfx/Generators' candidates/stonewit-gfx-candidates\n"
                                             "hpstring/Why this move/stonewit-why";

const char *status_colour(int status)
{
    switch (status) {
    case ALIVE:
        return "#40c040";
    case DEAD:
        return "#ff3030";
    case CRITICAL:
        return "#ffa000";
    default:
        return "#4080ff";
    }
}

// The eyes of a dragon: its genus, "+" for half eyes besides.
std::string eyes_text(const dragon_data &d)
{
    return std::to_string(d.genus) + (d.half_eyes > 0 ? "+" : "");
}

bool is_origin(point p, point origin) { return origin == p; }

// The colours that tell eye spaces or generators apart.
constexpr const char *palette[] = {"#ff60c0", "#40c0ff", "#ffc040", "#a060ff",
                                   "#60e060", "#ff8040", "#40e0c0", "#c0c0c0"};
constexpr int palette_size = sizeof palette / sizeof palette[0];

// "moyo", "territory" or "area": its map after the moyo estimate of the
// current position for the side to move; null for another word.
const influence_map *influence_of(const gtp_arguments &args)
{
    if (args.size() != 1)
        return nullptr;
    const influence_map *map = args[0] == "moyo"        ? &moyovalue
                               : args[0] == "territory" ? &terrivalue
                               : args[0] == "area"      ? &areavalue
                                                        : nullptr;
    if (map != nullptr) {
        analyse_current_position();
        estimate_moyo(get_to_move());
    }
    return map;
}

// The generators in the driver's order, for their colours.
constexpr const char *generator_names[] = {"Fuseki Player",  "Semeai Player", "Shape Seer",
                                           "Attacker",       "Defender",      "Eye Finder",
                                           "liberty filling"};

const char *generator_colour(const char *generator)
{
    for (int k = 0; k < int(sizeof generator_names / sizeof generator_names[0]); k++)
        if (std::strcmp(generator_names[k], generator) == 0)
            return palette[k % palette_size];
    return palette[palette_size - 1];
}

} // namespace

gtp_reply analyze_commands_handler(gtp_engine &, const gtp_arguments &args)
{
    if (!args.empty())
        return gtp_syntax_error();
    return gtp_success(analyze_command_list);
}

// Every stone coloured by its dragon's status; the dragons with eyes
// labelled at their origin with the number of eyes.
gtp_reply gfx_dragons_handler(gtp_engine &, const gtp_arguments &args)
{
    if (!args.empty())
        return gtp_syntax_error();
    gfx_answer gfx;
    if (analyse_current_position()) {
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++) {
                if (board[i][j] == EMPTY)
                    continue;
                const dragon_data &d = dragon[i][j];
                gfx.colour(status_colour(d.status), {i, j});
                if (is_origin({i, j}, d.origin) && (d.genus > 0 || d.half_eyes > 0))
                    gfx.label({i, j}, eyes_text(d));
            }
    }
    gfx.text("green alive, red dead, orange critical, blue unknown; labels: eyes");
    return gtp_success(gfx.lines());
}

// The worms that can be captured: their stones red when nothing saves them,
// orange otherwise; the attack point squared and labelled "a" with its
// result code, the defence point triangled and labelled "d" with its code.
gtp_reply gfx_worms_handler(gtp_engine &, const gtp_arguments &args)
{
    if (!args.empty())
        return gtp_syntax_error();
    gfx_answer gfx;
    if (analyse_current_position()) {
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++) {
                const worm_data &w = worm[i][j];
                if (board[i][j] == EMPTY || !attackable(w))
                    continue;
                gfx.colour(defendable(w) ? "#ffa000" : "#ff3030", {i, j});
                if (!is_origin({i, j}, w.origin))
                    continue;
                gfx.square(w.attack_point);
                gfx.label(w.attack_point, "a" + std::to_string(w.attack_result));
                if (defendable(w)) {
                    gfx.triangle(w.defense_point);
                    gfx.label(w.defense_point, "d" + std::to_string(w.defense_result));
                }
            }
    }
    gfx.text("a: attack, d: defence; 1 outright, 2 ko taken first, 3 ko needing a threat");
    return gtp_success(gfx.lines());
}

// The eye spaces of one colour, each in a colour of its own, with its vital
// point marked and its max/min eyes as the label of its origin.
gtp_reply gfx_eyes_handler(gtp_engine &, const gtp_arguments &args)
{
    int colour = EMPTY;
    if (args.size() != 1 || !parse_colour(args[0], colour))
        return gtp_syntax_error();
    gfx_answer gfx;
    int spaces = 0;
    if (analyse_current_position()) {
        const eye_table &table = eye_table_of(colour);
        std::map<int, int> space_of_origin; // origin's index on the board, space number
        for (int i = 0; i < board_size; i++)
            for (int j = 0; j < board_size; j++) {
                const eye_data &eye = table[i][j];
                if (eye.color != eye_colour_of(colour) || eye.origin == NO_POINT)
                    continue;
                const int key = eye.origin.i * MAX_BOARD + eye.origin.j;
                const auto [at, fresh] = space_of_origin.emplace(key, spaces);
                if (fresh)
                    spaces++;
                gfx.colour(palette[at->second % palette_size], {i, j});
                if (!is_origin({i, j}, eye.origin))
                    continue;
                gfx.label({i, j},
                          std::to_string(eye.max_eyes) + "/" + std::to_string(eye.min_eyes));
                if (eye.vital_point != NO_POINT)
                    gfx.mark(eye.vital_point);
            }
    }
    gfx.text(std::to_string(spaces) + (spaces == 1 ? " eye space of " : " eye spaces of ") +
             (colour == BLACK ? "black" : "white") + "; labels max/min eyes, marks vital points");
    return gtp_success(gfx.lines());
}

// The map's values, positive for black, one row a line from the top.
gtp_reply influence_handler(gtp_engine &, const gtp_arguments &args)
{
    const influence_map *map = influence_of(args);
    if (map == nullptr)
        return gtp_syntax_error();
    return gtp_success(board_rows([&](int i, int j) { return std::to_string((*map)[i][j]); }));
}

// The map's owners: B where it is positive, W where negative, E elsewhere.
gtp_reply owners_handler(gtp_engine &, const gtp_arguments &args)
{
    const influence_map *map = influence_of(args);
    if (map == nullptr)
        return gtp_syntax_error();
    return gtp_success(board_rows([&](int i, int j) {
        const int v = (*map)[i][j];
        return std::string(v > 0 ? "B" : v < 0 ? "W" : "E");
    }));
}

std::string candidates_gfx(const move_generation_record &record, point chosen)
{
    // The highest value first: a point that several generators propose takes
    // the colour of the best of them, and its label starts with that value.
    std::vector<generator_proposal> candidates(record.candidates,
                                               record.candidates + record.candidate_count);
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const generator_proposal &a, const generator_proposal &b) { return a.value > b.value; });
    gfx_answer gfx;
    std::vector<point> coloured;
    for (const generator_proposal &c : candidates) {
        if (std::find(coloured.begin(), coloured.end(), c.move) == coloured.end()) {
            gfx.colour(generator_colour(c.generator), c.move);
            coloured.push_back(c.move);
        }
        gfx.label(c.move, std::to_string(c.value));
    }
    std::string summary;
    for (int k = 0; k < record.candidate_count; k++) {
        const generator_proposal &c = record.candidates[k];
        summary += std::string(summary.empty() ? "" : ", ") + c.generator + " " +
                   vertex_name(c.move) + " " + std::to_string(c.value);
    }
    if (chosen.i >= 0 && chosen.i < board_size)
        gfx.mark(chosen);
    gfx.text(summary.empty() ? "no candidates" : summary);
    return gfx.lines();
}

// Runs move generation for the side to move (the board stays as it is) and
// draws each generator's best candidate, the chosen move marked.
gtp_reply gfx_candidates_handler(gtp_engine &, const gtp_arguments &args)
{
    if (!args.empty())
        return gtp_syntax_error();
    point move;
    genmove(move.i, move.j, get_to_move());
    return gtp_success(candidates_gfx(last_move_generation(), move));
}

// The move that genmove would choose for the side to move, in words.
gtp_reply why_handler(gtp_engine &, const gtp_arguments &args)
{
    if (!args.empty())
        return gtp_syntax_error();
    point move;
    genmove(move.i, move.j, get_to_move());
    return gtp_success(explain_move_generation(last_move_generation()));
}

} // namespace stonewit
