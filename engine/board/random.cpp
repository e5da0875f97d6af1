/*
 * Supplies the game's random numbers from one global state that each draw advances, so equal seeds
 * replay equal sequences.
 */
#include "board/random.h"

#include <chrono>

namespace stonewit {
namespace {
unsigned long random_state = 1;
bool seed_fixed = false;
unsigned fixed_seed = 0;
} // namespace

int engine_random()
{
    // The mask keeps 32 bits even where unsigned long is wider, so platforms agree.
    random_state = (random_state * 1103515245UL + 12345UL) & 0xffffffffUL;
    return static_cast<int>((random_state >> 16) & RANDOM_MAX);
}

void engine_srand(unsigned seed) { random_state = seed; }

unsigned tick_count_ms()
{
    using namespace std::chrono;
    return static_cast<unsigned>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

unsigned seed_for_new_game()
{
    // Without a fixed seed, the clock's low 16 bits serve.
    unsigned seed = seed_fixed ? fixed_seed : (tick_count_ms() & 0xffffU);
    engine_srand(seed);
    return seed;
}

void fix_random_seed(bool has_seed, unsigned seed)
{
    seed_fixed = has_seed;
    fixed_seed = seed;
}

} // namespace stonewit
