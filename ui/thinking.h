// The thinking thread: woken by think_event after each user move or pass, it plays the
// computer's turn (or, with two players, hands the turn to the other one) while the window
// stays responsive.
#pragma once

#include "wince.h"

namespace stonewit::ui {

// The thread procedure; waits on think_event forever.
DWORD thinking_thread(LPVOID);

// Hands the turn to the thinking thread: busy is set here, before the event, so that the window
// thread treats what follows (a tap queued behind the move, say) as arriving while the other
// side is to move, however late the thread wakes.
void wake_thinking_thread();

// One computer turn: the thinking text, the engine's move recorded, the status line.
void computer_turn();

} // namespace stonewit::ui
