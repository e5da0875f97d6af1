// The thinking thread: woken by think_event after each user move or pass, it plays the
// computer's turn (or, with two players, hands the turn to the other one) while the window
// stays responsive.
#pragma once

#include "wince.h"

namespace stonewit::ui {

// The thread procedure; waits on think_event forever.
DWORD thinking_thread(LPVOID);

// One computer turn: the thinking text, the engine's move recorded, the status line.
void computer_turn();

} // namespace stonewit::ui
