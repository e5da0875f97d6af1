/*
 * Answers GTP commands with handlers that check their arguments, act on the game or the analysis,
 * and return a success or failure reply. The handlers share one signature and are reached through
 * command_table, which the dispatcher searches by name and the listing commands read too. The
 * board, the depth settings and the analysis tables are global, while the game is reached through
 * the engine. Handlers that report worms, dragons, eyes or scores therefore run the matching
 * analysis first and read its tables afterwards. Malformed arguments usually give a syntax error,
 * and well-formed ones that cannot be carried out give a failure with a reason.
 */
#include "gtp/gtp_commands.h"

#include "gtp/analyze_commands.h"
#include "gtp/inspection.h"
#include "gtp/live_gfx.h"
#include "gtp/move_explanation.h"

#include "analysis/dragon.h"
#include "analysis/eyes.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "board/game.h"
#include "board/random.h"
#include "board_text.h"
#include "generators/genmove.h"
#include "parse_number.h"
#include "reading/depth_limits.h"
#include "reading/reading.h"
#include "scoring/scoring.h"
#include "sgf/sgf_loader.h"
#include "sgf/sgf_writer.h"
#include "vertex.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace stonewit {

namespace {

// --- reading arguments ---------------------------------------------------

bool parse_int_in(std::string_view word, long long low, long long high, long long &value)
{
    // Both bounds are inclusive. The range is tested after the word has parsed, so a number
    // outside it is already stored in value when this returns false; callers must go by the
    // result, not by value.
    return parse_integer(word, value) && value >= low && value <= high;
}

// Guards the three handicap commands, which refuse to place stones on a board that already has
// one.
bool board_has_stones()
{
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++)
            if (board[i][j] != EMPTY)
                return true;
    return false;
}

// Puts a blank between names and none at the ends, so an empty list becomes an empty text.
// final_status_list depends on that when no stone qualifies.
std::string vertex_list(const std::vector<point> &points)
{
    std::string text;
    for (point p : points)
        text += (text.empty() ? "" : " ") + vertex_name(p);
    return text;
}

// --- administration --------------------------------------------------------

gtp_reply protocol_version_handler(gtp_engine &, const gtp_arguments &) { return gtp_success("2"); }

gtp_reply name_handler(gtp_engine &, const gtp_arguments &) { return gtp_success("Stonewit"); }

gtp_reply version_handler(gtp_engine &, const gtp_arguments &)
{
    return gtp_success(STONEWIT_VERSION);
}

gtp_reply known_command_handler(gtp_engine &, const gtp_arguments &args)
{
    if (args.size() != 1)
        return gtp_syntax_error();
    // The lookup is the one the dispatcher uses, so "true" is given exactly for names that can be
    // run.
    return gtp_success(find_gtp_command(args[0]) != nullptr ? "true" : "false");
}

gtp_reply list_commands_handler(gtp_engine &, const gtp_arguments &)
{
    std::string text;
    // Every name is followed by a newline, the last one too; the engine strips trailing newlines
    // when it builds the answer.
    for (const gtp_command &command : gtp_commands())
        text += std::string(command.name) + '\n';
    return gtp_success(text);
}

gtp_reply quit_handler(gtp_engine &engine, const gtp_arguments &)
{
    // This only asks for the stop. The engine's loop still writes the reply to this command and
    // checks for the request before it reads another line.
    engine.request_quit();
    return gtp_success();
}

// --- setting up the game -----------------------------------------------------

gtp_reply boardsize_handler(gtp_engine &engine, const gtp_arguments &args)
{
    long long size = 0;
    if (args.size() != 1 || !parse_integer(args[0], size))
        return gtp_syntax_error();
    // The size is checked while it is still a long long, so a huge number cannot wrap into an
    // acceptable one in the cast below. Komi and the computer's side are carried over into the new
    // game.
    if (size < 3 || size > MAX_BOARD)
        return gtp_failure("unacceptable size");
    engine.game().new_game(static_cast<int>(size), get_komi(), get_computer_player());
    return gtp_success();
}

gtp_reply clear_board_handler(gtp_engine &engine, const gtp_arguments &)
{
    engine.game().new_game(board_size, get_komi(), get_computer_player());
    return gtp_success();
}

gtp_reply komi_handler(gtp_engine &, const gtp_arguments &args)
{
    float value = 0;
    if (args.size() != 1 || !parse_float(args[0], value))
        return gtp_syntax_error();
    // The game in progress goes on with the new komi, and later games keep it, because boardsize
    // and clear_board hand get_komi() to new_game.
    set_komi(value);
    return gtp_success();
}

gtp_reply fixed_handicap_handler(gtp_engine &engine, const gtp_arguments &args)
{
    long long n = 0;
    if (args.size() != 1 || !parse_integer(args[0], n))
        return gtp_syntax_error();
    // Where max_handicap() is below 2, no number passes this test and the command fails for every
    // request.
    if (n < 2 || n > max_handicap())
        return gtp_failure("invalid number of stones");
    if (board_has_stones())
        return gtp_failure("board not empty");
    return gtp_success(vertex_list(engine.game().place_fixed_handicap(static_cast<int>(n))));
}

gtp_reply place_free_handicap_handler(gtp_engine &engine, const gtp_arguments &args)
{
    long long n = 0;
    if (args.size() != 1 || !parse_integer(args[0], n))
        return gtp_syntax_error();
    // The engine's own points; it places fewer stones than asked for when
    // the board has fewer such points.
    if (n < 2 || n >= board_size * board_size || max_handicap() < 2)
        return gtp_failure("invalid number of stones");
    if (board_has_stones())
        return gtp_failure("board not empty");
    // The request may be as high as one less than the number of points, 360 on a 19x19 board, and
    // is cut here to what the fixed points allow. If max_handicap() is 9, asking for 12 stones
    // places 9, and the vertices in the reply tell the controller how many it got.
    int placed = static_cast<int>(std::min<long long>(n, max_handicap()));
    return gtp_success(vertex_list(engine.game().place_fixed_handicap(placed)));
}

// The whole list is checked before the game is touched, so a refused command places nothing. A
// pass, a repeated vertex, fewer than two stones, or a list as long as the board has points, such
// as 81 on a 9x9 board, all get the same failure text.
gtp_reply set_free_handicap_handler(gtp_engine &engine, const gtp_arguments &args)
{
    std::vector<point> stones;
    for (std::string_view word : args) {
        point p;
        if (!parse_vertex(word, p) || is_pass(p.i, p.j) ||
            std::find(stones.begin(), stones.end(), p) != stones.end())
            return gtp_failure("bad vertex list");
        stones.push_back(p);
    }
    if (stones.size() < 2 || stones.size() >= static_cast<std::size_t>(board_size * board_size))
        return gtp_failure("bad vertex list");
    if (board_has_stones())
        return gtp_failure("board not empty");
    engine.game().place_free_handicap(stones);
    return gtp_success();
}

gtp_reply time_settings_handler(gtp_engine &, const gtp_arguments &args)
{
    long long value = 0;
    if (args.size() != 3)
        return gtp_syntax_error();
    // Each word overwrites value, since only the check matters. Negative numbers and numbers above
    // INT_MAX are refused.
    for (std::string_view word : args)
        if (!parse_int_in(word, 0, INT_MAX, value))
            return gtp_syntax_error();
    return gtp_success(); // the engine reads without a clock
}

gtp_reply time_left_handler(gtp_engine &, const gtp_arguments &args)
{
    int colour = EMPTY;
    long long value = 0;
    // The colour, time and stones are checked for form and then dropped, as in time_settings.
    if (args.size() != 3 || !parse_colour(args[0], colour) ||
        !parse_int_in(args[1], 0, INT_MAX, value) || !parse_int_in(args[2], 0, INT_MAX, value))
        return gtp_syntax_error();
    return gtp_success();
}

// --- playing -------------------------------------------------------------------

gtp_reply play_handler(gtp_engine &engine, const gtp_arguments &args)
{
    int colour = EMPTY;
    point p;
    if (args.size() != 2 || !parse_colour(args[0], colour) || !parse_vertex(args[1], p))
        return gtp_syntax_error();
    // A pass is not filtered out here, as it is where a board point is required, and goes to the
    // game like other moves. A vertex that does not parse is a syntax error; a move the game
    // rejects is a failure.
    if (!engine.game().play(colour, p))
        return gtp_failure("illegal move");
    return gtp_success();
}

gtp_reply genmove_handler(gtp_engine &engine, const gtp_arguments &args)
{
    int colour = EMPTY;
    if (args.size() != 1 || !parse_colour(args[0], colour))
        return gtp_syntax_error();
    point move = engine.game().computer_play(colour);
    return gtp_success(vertex_name(move));
}

gtp_reply reg_genmove_handler(gtp_engine &, const gtp_arguments &args)
{
    int colour = EMPTY;
    if (args.size() != 1 || !parse_colour(args[0], colour))
        return gtp_syntax_error();
    point p;
    // Calls the move generator directly instead of going through the game's computer_play, so this
    // handler names a move without playing it. The answer comes back through the two coordinates
    // of p.
    genmove(p.i, p.j, colour);
    return gtp_success(vertex_name(p));
}

gtp_reply undo_handler(gtp_engine &engine, const gtp_arguments &)
{
    if (!engine.game().undo(1))
        return gtp_failure("cannot undo");
    return gtp_success();
}

gtp_reply showboard_handler(gtp_engine &engine, const gtp_arguments &)
{
    recorded_move last = engine.game().last_move();
    // Before the first move, or after a pass, there is no stone to mark and NO_POINT stands for
    // that.
    point marked =
        last.colour != EMPTY && !is_pass(last.where.i, last.where.j) ? last.where : NO_POINT;
    // The leading newline puts the first row of the board on a line of its own; otherwise the "= "
    // of the reply would push it out of column.
    return gtp_success("\n" + board_text(marked) + captures_text());
}

// --- the end of the game ---------------------------------------------------------

// The score of the position by the engine's judgement of the dead stones, as GTP and SGF
// write a result: "B+3.5", "W+0.5", or "0" for a tie.
std::string final_score_text()
{
    // Must come before final_score, which takes no arguments and counts from the state this
    // analysis leaves.
    analyse_final_position(get_to_move());
    final_scores scores = final_score();
    // Positive when Black is ahead. With 40 for Black and 43.5 for White the margin is -3.5; the
    // sign picks the letter and is then dropped, giving "W+3.5".
    float margin = scores.black - scores.white;
    if (margin == 0)
        return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%c+%.1f", margin > 0 ? 'B' : 'W',
                  double(margin > 0 ? margin : -margin));
    return text;
}

gtp_reply final_score_handler(gtp_engine &, const gtp_arguments &)
{
    return gtp_success(final_score_text());
}

// Stones by the engine's judgement: "dead" are the stones of dead dragons, "alive" all others
// (they all stay on the board for the score); no group is judged to live in seki.
gtp_reply final_status_list_handler(gtp_engine &, const gtp_arguments &args)
{
    if (args.size() != 1 || (args[0] != "dead" && args[0] != "alive" && args[0] != "seki"))
        return gtp_syntax_error();
    analyse_final_position(get_to_move());
    std::vector<point> stones;
    for (int i = 0; i < board_size; i++)
        for (int j = 0; j < board_size; j++) {
            // "seki" is a valid question with an empty answer, so it skips every point instead of
            // being refused.
            if (board[i][j] == EMPTY || args[0] == "seki")
                continue;
            // Two yes-or-no tests are compared with each other. Asked for "dead", a stone is
            // listed when its status is DEAD; asked for "alive", when its status is anything else.
            // Each stone thus falls into exactly one of the two lists, even if its status is
            // unsettled.
            if ((dragon[i][j].status == DEAD) == (args[0] == "dead"))
                stones.push_back({i, j});
        }
    return gtp_success(vertex_list(stones));
}

// --- game records ------------------------------------------------------------------

gtp_reply loadsgf_handler(gtp_engine &engine, const gtp_arguments &args)
{
    // Stays INT_MAX when no move number is given, and go_to_move then receives that as its target.
    // A number that is given must be at least 1.
    long long move = INT_MAX;
    if (args.empty() || args.size() > 2 ||
        (args.size() == 2 && !parse_int_in(args[1], 1, INT_MAX, move)))
        return gtp_syntax_error();
    std::string error;
    // Loading comes first because go_to_move works on the game that is then in place. If loading
    // fails, the handler returns before any move is looked for, and error supplies the reason.
    if (!load_sgf_file(std::string(args[0]), error))
        return gtp_failure("cannot load file: " + error);
    engine.game().go_to_move(static_cast<int>(move));
    return gtp_success();
}

gtp_reply printsgf_handler(gtp_engine &engine, const gtp_arguments &args)
{
    if (args.size() > 1)
        return gtp_syntax_error();
    // A game that two passes ended carries its result.
    const std::string result = engine.game().passes_in_a_row() >= 2 ? final_score_text() : "";
    std::string sgf = write_sgf(engine.game().current_node(), result);
    // Without a file name the record itself is the reply; with one it goes to the file and a
    // successful reply carries no text.
    if (args.empty())
        return gtp_success(sgf);
    if (!write_text_file(std::string(args[0]), sgf))
        return gtp_failure(std::string("cannot write file: ") + std::strerror(errno));
    return gtp_success();
}

// --- the engine's own settings -------------------------------------------------

gtp_reply seed_handler(gtp_engine &, const gtp_arguments &args)
{
    long long value = 0;
    // The upper bound keeps the casts below from losing anything: where unsigned has 32 bits,
    // 4294967295 is accepted and 4294967296 is refused.
    if (args.size() != 1 || !parse_int_in(args[0], 0, UINT_MAX, value))
        return gtp_syntax_error();
    // Fixed for every new game, and from now on in this one.
    fix_random_seed(true, static_cast<unsigned>(value));
    engine_srand(static_cast<unsigned>(value));
    return gtp_success();
}

gtp_reply depths_handler(gtp_engine &, const gtp_arguments &args)
{
    // A reference to the global settings, so the stores below change them directly and the reply
    // at the end shows the new values. Without arguments the command only reports.
    depth_settings &s = depth_setting;
    if (!args.empty()) {
        long long values[DEPTH_FIELD_COUNT];
        if (args.size() != DEPTH_FIELD_COUNT)
            return gtp_syntax_error();
        for (std::size_t k = 0; k < DEPTH_FIELD_COUNT; k++)
            if (!parse_integer(args[k], values[k]))
                return gtp_syntax_error();
        // Parsing, range checks and storing run as separate loops so that nothing is stored until
        // every value has passed. If the third number is too large, the first two settings are
        // still what they were.
        for (std::size_t k = 0; k < DEPTH_FIELD_COUNT; k++)
            if (!depth_in_range(depth_fields[k], values[k]))
                return gtp_failure(std::string(depth_fields[k].name) + " must be 0 to " +
                                   std::to_string(depth_fields[k].most));
        // The arguments follow the order of depth_fields; each entry holds a pointer to the member
        // of the settings that its value belongs to.
        for (std::size_t k = 0; k < DEPTH_FIELD_COUNT; k++)
            s.*depth_fields[k].setting = static_cast<int>(values[k]);
        apply_depth_settings();
    }
    return gtp_success(std::to_string(s.depth) + ' ' + std::to_string(s.backfill) + ' ' +
                       std::to_string(s.fourlib) + ' ' + std::to_string(s.ko));
}

// --- inspecting the analysis ---------------------------------------------------

// A point of the board (no pass) as the single argument.
bool parse_point_argument(const gtp_arguments &args, point &p)
{
    // parse_vertex also accepts a pass, which has no place on the board. Callers index the board
    // and analysis tables with p, so the pass has to be turned away here.
    return args.size() == 1 && parse_vertex(args[0], p) && !is_pass(p.i, p.j);
}

// stonewit-attack and stonewit-defend: the result code, and the move when
// there is one ("1 D4", "0").
gtp_reply reading_reply(const gtp_arguments &args, int (*read)(int, int, int *, int *))
{
    point p;
    if (!parse_point_argument(args, p))
        return gtp_syntax_error();
    if (board[p.i][p.j] == EMPTY)
        return gtp_failure("vertex must not be empty");
    // Comes after the argument checks, so a refused request costs no preparation, and before the
    // reading that depends on it.
    prepare_analysis();
    // Preset so that a result without a move can be recognised: if the reader returns a nonzero
    // code but leaves the point alone, the reply is the code by itself.
    point move = NO_POINT;
    int code = read(p.i, p.j, &move.i, &move.j);
    if (code == 0 || move == NO_POINT)
        return gtp_success(std::to_string(code));
    return gtp_success(std::to_string(code) + " " + vertex_name(move));
}

gtp_reply attack_handler(gtp_engine &, const gtp_arguments &args)
{
    return reading_reply(args, attack_string);
}

gtp_reply defend_handler(gtp_engine &, const gtp_arguments &args)
{
    return reading_reply(args, defend_string);
}

gtp_reply worm_handler(gtp_engine &, const gtp_arguments &args)
{
    point p;
    if (!parse_point_argument(args, p))
        return gtp_syntax_error();
    prepare_analysis();
    // The order matters: the analysis is prepared, the worms are built on it, and worm_fields then
    // reads them. Unlike stonewit-attack and stonewit-defend, this command accepts an empty point.
    make_worms();
    return gtp_success(worm_fields(p));
}

gtp_reply dragon_handler(gtp_engine &, const gtp_arguments &args)
{
    point p;
    if (!parse_point_argument(args, p))
        return gtp_syntax_error();
    // A false result is taken to mean a board without stones, and the dragon fields are not read
    // in that case.
    if (!analyse_current_position())
        return gtp_failure("the board is empty");
    return gtp_success(dragon_fields(p));
}

const char *half_eye_name(int kind)
{
    return kind == FALSE_EYE ? "false" : kind == HALF_EYE ? "half" : "none";
}

gtp_reply eye_handler(gtp_engine &, const gtp_arguments &args)
{
    point p;
    int colour = EMPTY;
    if (args.size() != 2 || !parse_vertex(args[0], p) || is_pass(p.i, p.j) ||
        !parse_colour(args[1], colour))
        return gtp_syntax_error();
    if (!analyse_current_position())
        return gtp_failure("the board is empty");
    // Each colour has its own view of the eye spaces, so the same point can give different answers
    // for Black and White. The half-eye table further down is indexed by the point alone and
    // serves both.
    const eye_table &table = eye_table_of(colour);
    const eye_data &eye = table[p.i][p.j];
    field_lines lines;
    lines.add("color", colour_name(eye.color));
    lines.add("esize", eye.esize);
    lines.add("msize", eye.msize);
    lines.add("origin", eye.origin);
    lines.add("max_eyes", eye.max_eyes);
    lines.add("min_eyes", eye.min_eyes);
    lines.add("vital_point", eye.vital_point);
    lines.add("owner_dragon", eye.owner_dragon);
    lines.add("marginal", eye.marginal);
    lines.add("flood_flags", eye.flood_flags);
    lines.add("neighbor_count", eye.neighbor_count);
    lines.add("marginal_neighbor_count", eye.marginal_neighbor_count);
    lines.add("cutting_point", eye.cutting_point);
    const half_eye_data &half_eye = half_eye_table[p.i][p.j];
    lines.add("half_eye", half_eye_name(half_eye.kind));
    lines.add("half_eye_key_point", half_eye.key_point);
    // The space's evaluation, done again: the shape that recognises it and
    // the value it gives.
    if (eye.origin == NO_POINT || eye.color != eye_colour_of(colour)) {
        // The point belongs to no eye space of the colour asked for, so there is no origin to
        // evaluate from. The fields gathered so far are still sent.
        lines.add("shape", "none");
        lines.add("evaluation", "none");
        return gtp_success(lines.text());
    }
    // Evaluation starts from the origin of the space and not from p, so every point of one space
    // reports the same result.
    const eye_value value = evaluate_eye_space(eye.origin, table);
    eye_value shape_value{};
    // shape_value is only there because the matcher takes it; the figures in the reply come from
    // evaluate_eye_space. A null shape means that none matched, and "none" is printed for its
    // number.
    const eye_shape *shape = match_eye_shape(eye.origin, table, shape_value);
    lines.add("shape", shape ? std::to_string(shape->id) : "none");
    lines.add("evaluation", std::to_string(value.max_eyes) + " " + std::to_string(value.min_eyes) +
                                " " + point_or_none(value.vital_point));
    return gtp_success(lines.text());
}

// Only the sign of a value survives: 1 and 12 both print '+', and exactly zero prints '.'.
std::string sign_rows(const influence_map &map)
{
    return board_rows([&](int i, int j) {
        return std::string(1, map[i][j] > 0 ? '+' : map[i][j] < 0 ? '-' : '.');
    });
}

const char *area_colour_name(int colour)
{
    return colour == BLACK ? "black" : colour == WHITE ? "white" : "neutral";
}

// The area number of a point, right-aligned in three columns.
std::string area_number_text(int i, int j)
{
    // Area 7 becomes two blanks and "7", while a number of three or more digits gets no padding.
    // The length test also protects the subtraction, which is unsigned and would wrap to an
    // enormous count for four digits.
    const std::string number = std::to_string(area_map[i][j]);
    return std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') + number;
}

// The moyo estimate of the current position: the area, moyo and territory
// maps ('+' black, '-' white, '.' neither), the area number of every point,
// and a line for each area that was not merged into another.
gtp_reply moyo_handler(gtp_engine &, const gtp_arguments &args)
{
    if (!args.empty())
        return gtp_syntax_error();
    // The result is not checked, so an empty board is not refused here as it is by stonewit-dragon
    // and stonewit-eye.
    analyse_current_position();
    estimate_moyo(get_to_move());
    std::string text = "area" + sign_rows(areavalue);
    text += "\nmoyo" + sign_rows(moyovalue);
    text += "\nterritory" + sign_rows(terrivalue);
    text += "\nnumbers" + board_rows([](int i, int j) { return area_number_text(i, j); });
    // Areas count from 1, and the last one is areas.count itself. Merged areas are skipped without
    // renumbering the rest, so the listed numbers can have gaps: if area 2 of 3 was merged, lines
    // appear for 1 and 3, matching the numbers map above.
    for (int n = 1; n <= areas.count; n++) {
        const area_record &area = areas.area[n];
        if (area.area_color == MERGED_AREA)
            continue;
        text += "\narea " + std::to_string(n) + " " + area_colour_name(area.area_color) +
                " origin " + vertex_name(area.area_origin) + " stones " +
                std::to_string(area.stones) + " spaces " + std::to_string(area.spaces) +
                " weakness " + std::to_string(area.weakness);
    }
    text += "\nmoyo_count white " + std::to_string(moyo_count[WHITE]) + " black " +
            std::to_string(moyo_count[BLACK]);
    return gtp_success(text);
}

gtp_reply nodes_handler(gtp_engine &engine, const gtp_arguments &args)
{
    if (!args.empty())
        return gtp_syntax_error();
    // The engine keeps the count of the last command that read any nodes. This command reads none,
    // so asking twice gives the same number.
    return gtp_success(std::to_string(engine.read_nodes()));
}

// The move of the last genmove and its value, then one line per generator
// that set the best move: its name, the best move and value after it, and
// what the move is about (the pattern, the string, the corner).
gtp_reply top_moves_handler(gtp_engine &, const gtp_arguments &args)
{
    if (!args.empty())
        return gtp_syntax_error();
    // Only looks at the stored record and generates nothing, so the reply describes the position
    // as it was when that move was generated, even if play has gone on since.
    const move_generation_record &record = last_move_generation();
    if (!record.done)
        return gtp_failure("no move generated yet");
    std::string text = vertex_name(record.move) + " " + std::to_string(record.value);
    for (int k = 0; k < record.proposal_count; k++) {
        const generator_proposal &proposal = record.proposals[k];
        // The words can be empty, and the comma before them is then left out as well.
        const std::string why = reason_words(proposal.reason, false);
        text += std::string("\n") + proposal.generator + ": " + vertex_name(proposal.move) + " " +
                std::to_string(proposal.value) + (why.empty() ? "" : ", " + why);
    }
    return gtp_success(text);
}

// The table has static storage, so the span and the pointers handed out below stay valid for the
// whole run. Its order is the order in which list_commands prints the names.
constexpr gtp_command command_table[] = {
    {"protocol_version", protocol_version_handler},
    {"name", name_handler},
    {"version", version_handler},
    {"known_command", known_command_handler},
    {"list_commands", list_commands_handler},
    {"quit", quit_handler},
    {"boardsize", boardsize_handler},
    {"clear_board", clear_board_handler},
    {"komi", komi_handler},
    {"fixed_handicap", fixed_handicap_handler},
    {"place_free_handicap", place_free_handicap_handler},
    {"set_free_handicap", set_free_handicap_handler},
    {"play", play_handler},
    {"genmove", genmove_handler},
    {"reg_genmove", reg_genmove_handler},
    {"undo", undo_handler},
    {"showboard", showboard_handler},
    {"time_settings", time_settings_handler},
    {"time_left", time_left_handler},
    {"final_score", final_score_handler},
    {"final_status_list", final_status_list_handler},
    {"loadsgf", loadsgf_handler},
    {"printsgf", printsgf_handler},
    {"stonewit-seed", seed_handler},
    {"stonewit-depths", depths_handler},
    {"stonewit-attack", attack_handler},
    {"stonewit-defend", defend_handler},
    {"stonewit-worm", worm_handler},
    {"stonewit-dragon", dragon_handler},
    {"stonewit-eye", eye_handler},
    {"stonewit-moyo", moyo_handler},
    {"stonewit-nodes", nodes_handler},
    {"stonewit-top-moves", top_moves_handler},
    {"stonewit-live-gfx", live_gfx_handler},
    {"gogui-analyze_commands", analyze_commands_handler},
    {"stonewit-gfx-dragons", gfx_dragons_handler},
    {"stonewit-gfx-worms", gfx_worms_handler},
    {"stonewit-gfx-eyes", gfx_eyes_handler},
    {"stonewit-influence", influence_handler},
    {"stonewit-owners", owners_handler},
    {"stonewit-gfx-candidates", gfx_candidates_handler},
    {"stonewit-why", why_handler},
};

} // namespace

std::span<const gtp_command> gtp_commands() { return command_table; }

// Names must match exactly, upper and lower case included. The scan stops at the first match, so a
// second entry of the same name would never be reached.
const gtp_command *find_gtp_command(std::string_view name)
{
    for (const gtp_command &command : command_table)
        if (command.name == name)
            return &command;
    return nullptr;
}

} // namespace stonewit
