// The engine's one source of random numbers: a 15-bit linear congruential
// generator (values 0..32767, as the C library's rand gives). It is seeded from
// the tick count at every new game unless a fixed seed was chosen, so that a
// game can be replayed exactly.
#pragma once

namespace stonewit {

constexpr int RANDOM_MAX = 32767;

int engine_random();
void engine_srand(unsigned seed);

// Seeds the generator for a new game: with the fixed seed if one is set,
// otherwise with the low 16 bits of the millisecond tick count. Returns the seed.
unsigned seed_for_new_game();

// Fixes (or, with has_seed false, releases) the seed that new games use.
void fix_random_seed(bool has_seed, unsigned seed);

unsigned tick_count_ms();

} // namespace stonewit
