#include "generators/genmove.h"

#include "analysis/dragon.h"
#include "analysis/moyo.h"
#include "analysis/worms.h"
#include "board/board.h"
#include "board/position_guard.h"
#include "board/trace.h"
#include "generators/generators.h"
#include "patterns/patterns.h"
#include "reading/reading_cache.h"

namespace stonewit {

namespace {

// A step of the driver: the generator's name and what the driver says when
// the generator set the best move.
struct generator_step {
    const char *name;
    const char *liked;
};

constexpr generator_step FUSEKI_STEP{"Fuseki Player", "Fuseki Player likes %m with value %d\n"};
constexpr generator_step SEMEAI_STEP{"Semeai Player", "Semeai Player likes %m with value %d\n"};
constexpr generator_step SHAPE_STEP{"Shape Seer", "Shape Seer likes %m with value %d\n"};
constexpr generator_step RECONSIDERED_SHAPE_STEP{
    "Shape Seer", "Upon reconsideration Shape Seer likes %m with value %d\n"};
constexpr generator_step ATTACK_STEP{"Attacker", "Attacker likes %m with value %d\n"};
constexpr generator_step DEFENSE_STEP{"Defender", "Defender likes %m with value %d\n"};
constexpr generator_step EYE_STEP{"Eye Finder", "Eye Finder  likes %m with value %d\n"};
constexpr generator_step FILL_STEP{"liberty filling", "Filling a liberty at %m\n"};

move_generation_record last_record{};
generation_listener listener = nullptr;

// The running generator's best candidate is collected in the next free slot.
void begin_step(const generator_step &step)
{
    generator_proposal &slot = last_record.candidates[last_record.candidate_count];
    slot = {step.name, NO_POINT, -1, {}};
    collect_candidates_in(&slot);
}

// Keeps the step's candidate if it offered one; when it set the best move
// (`liked`), traces and records that best move with its reason.
void end_step(const generator_step &step, bool liked, int i, int j, int value)
{
    collect_candidates_in(nullptr);
    generator_proposal &candidate = last_record.candidates[last_record.candidate_count];
    if (liked) {
        trace(step.liked, i, j, value);
        // The move it set stands for the generator (the opening's values are
        // scaled after its candidates were offered).
        candidate = {step.name, {i, j}, value, reason_of_best_move()};
        last_record.proposals[last_record.proposal_count++] = candidate;
    }
    if (candidate.move != NO_POINT)
        last_record.candidate_count++;
    if (listener != nullptr)
        listener(last_record);
}

// Runs one generator as a step of the driver; (i, j) and value are the
// running best move, read after the generator ran.
template <class Generator>
void run_step(const generator_step &step, Generator generate, const int &i, const int &j,
              const int &value)
{
    begin_step(step);
    const bool liked = generate() != 0;
    end_step(step, liked, i, j, value);
}

// The opponent's dead dragons that a semeai reading of this move generation
// looked at become unknown again. Returns whether any point changed.
bool reconsider_semeai_dragons(int colour)
{
    bool changed = false;
    for (int m = 0; m < board_size; m++)
        for (int n = 0; n < board_size; n++) {
            dragon_data &d = dragon[m][n];
            if (d.color == other_colour(colour) && d.status == DEAD && d.semeai_mark != 0) {
                d.status = UNKNOWN;
                changed = true;
            }
        }
    return changed;
}

} // namespace

void prepare_analysis()
{
    prepare_pattern_matching();
    clear_reading_cache(current_reading_cache());
    compute_position_key(board_key);
}

int genmove(int &i, int &j, int colour)
{
    position_guard guard("genmove");
    node_count = 0;
    prepare_analysis();

    i = -1;
    j = -1;
    int best_value = -1;
    int tie_count = 2;
    last_record.proposal_count = 0;
    last_record.candidate_count = 0;
    last_record.reason = {};

    if (make_worms())
        analyse_dragons();
    estimate_moyo(colour);

    run_step(
        FUSEKI_STEP, [&] { return find_fuseki_move(i, j, best_value, tie_count, colour); }, i, j,
        best_value);
    run_step(
        SEMEAI_STEP, [&] { return find_semeai_move(i, j, best_value, tie_count, colour); }, i, j,
        best_value);
    run_step(
        SHAPE_STEP, [&] { return find_shape_move(i, j, best_value, tie_count, colour); }, i, j,
        best_value);
    // The tactical generators are given the best move as the Shape Seer left it.
    const int shaped_i = i;
    const int shaped_j = j;
    run_step(
        ATTACK_STEP,
        [&] { return find_attack_move(i, j, best_value, tie_count, colour, shaped_i, shaped_j); },
        i, j, best_value);
    run_step(
        DEFENSE_STEP,
        [&] { return find_defense_move(i, j, best_value, tie_count, colour, shaped_i, shaped_j); },
        i, j, best_value);
    run_step(
        EYE_STEP,
        [&] { return find_eye_move(i, j, best_value, tie_count, colour, shaped_i, shaped_j); }, i,
        j, best_value);

    // With those dragons unsettled the Shape Seer looks once more.
    if (best_value < 0 && reconsider_semeai_dragons(colour))
        run_step(
            RECONSIDERED_SHAPE_STEP,
            [&] { return find_shape_move(i, j, best_value, tie_count, colour); }, i, j, best_value);
    if (best_value < 0)
        run_step(
            FILL_STEP, [&] { return fill_liberty(i, j, best_value, colour); }, i, j, best_value);

    if (best_value < 0) {
        trace("I pass.\n");
        i = board_size;
        j = board_size;
    } else {
        trace("genmove() recommends %m with value %d\n", i, j, best_value);
    }
    last_record.done = true;
    last_record.move = {i, j};
    last_record.value = best_value;
    if (best_value >= 0)
        last_record.reason = reason_of_best_move();
    return best_value;
}

const move_generation_record &last_move_generation() { return last_record; }

void set_generation_listener(generation_listener l) { listener = l; }

} // namespace stonewit
