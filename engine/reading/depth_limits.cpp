/*
 * Holds the working limits that reading compares with stack_depth, and the settings they are
 * reloaded from. A table ties each setting to its limit and its largest value; the range check and
 * the scoped raise work from it.
 */
#include "reading/depth_limits.h"

#include <climits>

namespace stonewit {

depth_settings depth_setting;

int depth_limit = 12;
int backfill_limit = 7;
int fourlib_limit = 4;
int ko_limit = 6;

const depth_field depth_fields[DEPTH_FIELD_COUNT] = {
    {"depth", &depth_settings::depth, &depth_limit, 20},
    {"backfill", &depth_settings::backfill, &backfill_limit, 14},
    {"fourlib", &depth_settings::fourlib, &fourlib_limit, 8},
    {"ko", &depth_settings::ko, &ko_limit, 12},
};

bool depth_in_range(const depth_field &field, long long value)
{
    return value >= 0 && value <= field.most;
}

void apply_depth_settings()
{
    // Calling this while a raised_depth_limits object is alive has no lasting effect, as its
    // destructor puts the older values back.
    depth_limit = depth_setting.depth;
    backfill_limit = depth_setting.backfill;
    fourlib_limit = depth_setting.fourlib;
    ko_limit = depth_setting.ko;
}

raised_depth_limits::raised_depth_limits()
    : saved_depth(depth_limit), saved_backfill(backfill_limit), saved_fourlib(fourlib_limit),
      saved_ko(ko_limit)
{
    for (const depth_field &field : depth_fields)
        if (*field.limit < INT_MAX)
            ++*field.limit;
}

raised_depth_limits::~raised_depth_limits()
{
    // Restoring saved values, not subtracting one, also brings back a limit that was not raised.
    depth_limit = saved_depth;
    backfill_limit = saved_backfill;
    fourlib_limit = saved_fourlib;
    ko_limit = saved_ko;
}

} // namespace stonewit
