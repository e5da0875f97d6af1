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

} // namespace stonewit
