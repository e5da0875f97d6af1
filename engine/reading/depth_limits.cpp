#include "reading/depth_limits.h"

namespace stonewit {

depth_settings depth_setting;

int depth_limit = 12;
int backfill_limit = 7;
int fourlib_limit = 4;
int ko_limit = 6;

void apply_depth_settings()
{
    depth_limit = depth_setting.depth;
    backfill_limit = depth_setting.backfill;
    fourlib_limit = depth_setting.fourlib;
    ko_limit = depth_setting.ko;
}

raised_depth_limits::raised_depth_limits()
    : saved_depth(depth_limit), saved_backfill(backfill_limit), saved_fourlib(fourlib_limit),
      saved_ko(ko_limit)
{
    depth_limit++;
    backfill_limit++;
    fourlib_limit++;
    ko_limit++;
}

raised_depth_limits::~raised_depth_limits()
{
    depth_limit = saved_depth;
    backfill_limit = saved_backfill;
    fourlib_limit = saved_fourlib;
    ko_limit = saved_ko;
}

} // namespace stonewit
