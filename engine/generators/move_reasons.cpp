/*
 * Keeps the reason last announced by say_why and copies it when a candidate is offered, both for
 * the best move and for the slot being collected.
 */
#include "generators/move_reasons.h"

namespace stonewit {

namespace {

move_reason offered;
move_reason of_best_move;
generator_proposal *collecting = nullptr;

} // namespace

void say_why(const move_reason &reason) { offered = reason; }

void note_offer(point move, int value, bool taken)
{
    if (taken)
        of_best_move = offered;
    // Strictly greater, so the first of equal candidates stays in the slot.
    if (collecting != nullptr && move != NO_POINT && value > collecting->value) {
        collecting->move = move;
        collecting->value = value;
        collecting->reason = offered;
    }
}

const move_reason &reason_of_best_move() { return of_best_move; }

void collect_candidates_in(generator_proposal *slot) { collecting = slot; }

} // namespace stonewit
