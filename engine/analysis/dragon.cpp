#include "analysis/dragon.h"

namespace stonewit {

static_assert(sizeof(dragon_data) == 22 * sizeof(int), "the dragon record is 22 integers");

dragon_data dragon[MAX_BOARD][MAX_BOARD];

} // namespace stonewit
