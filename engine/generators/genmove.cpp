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

// Traces the best move after a generator set it, and records it.
void note_proposal(const generator_step &step, int i, int j, int value)
{
    trace(step.liked, i, j, value);
    if (last_record.proposal_count < MAX_GENERATOR_PROPOSALS)
        last_record.proposals[last_record.proposal_count++] = {step.name, {i, j}, value};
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

    if (make_worms())
        analyse_dragons();
    estimate_moyo(colour);

    if (find_fuseki_move(i, j, best_value, tie_count, colour))
        note_proposal(FUSEKI_STEP, i, j, best_value);
    if (find_semeai_move(i, j, best_value, tie_count, colour))
        note_proposal(SEMEAI_STEP, i, j, best_value);
    if (find_shape_move(i, j, best_value, tie_count, colour))
        note_proposal(SHAPE_STEP, i, j, best_value);
    // The tactical generators are given the best move as the Shape Seer left it.
    const int shaped_i = i;
    const int shaped_j = j;
    if (find_attack_move(i, j, best_value, tie_count, colour, shaped_i, shaped_j))
        note_proposal(ATTACK_STEP, i, j, best_value);
    if (find_defense_move(i, j, best_value, tie_count, colour, shaped_i, shaped_j))
        note_proposal(DEFENSE_STEP, i, j, best_value);
    if (find_eye_move(i, j, best_value, tie_count, colour, shaped_i, shaped_j))
        note_proposal(EYE_STEP, i, j, best_value);

    // With those dragons unsettled the Shape Seer looks once more.
    if (best_value < 0 && reconsider_semeai_dragons(colour) &&
        find_shape_move(i, j, best_value, tie_count, colour))
        note_proposal(RECONSIDERED_SHAPE_STEP, i, j, best_value);
    if (best_value < 0 && fill_liberty(i, j, best_value, colour))
        note_proposal(FILL_STEP, i, j, best_value);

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
    return best_value;
}

const move_generation_record &last_move_generation() { return last_record; }

} // namespace stonewit
