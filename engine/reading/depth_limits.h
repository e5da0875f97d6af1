// The four depth limits that bound all reading, compared with stack_depth,
// and the settings behind them (shown and edited by the Options dialog).
#pragma once

namespace stonewit {

struct depth_settings {
    int depth = 12;
    int backfill = 7;
    int fourlib = 4;
    int ko = 6;
};

extern depth_settings depth_setting;

extern int depth_limit;
extern int backfill_limit;
extern int fourlib_limit;
extern int ko_limit;

// The four settings in the order stonewit-depths and the Options dialog take
// them, each with its working limit and the largest value it may be given:
// with all four at their largest, a 19 x 19 genmove in the middle game takes
// about a second (the defaults doubled already take several seconds a move).
struct depth_field {
    const char *name; // in messages: "depth", "backfill", "fourlib", "ko"
    int depth_settings::*setting;
    int *limit;
    int most;
};
constexpr int DEPTH_FIELD_COUNT = 4;
extern const depth_field depth_fields[DEPTH_FIELD_COUNT];

// True when value may be given to that setting: 0 to its largest value.
bool depth_in_range(const depth_field &field, long long value);

// Copies the settings into the working limits (done at every new game).
void apply_depth_settings();

// Raises all four working limits by one for its lifetime, so that reading
// below a caller's own trial moves reaches about as deep as it would from the
// real position; the previous values come back however the scope is left. A
// limit at the largest int stays there.
class raised_depth_limits {
public:
    raised_depth_limits();
    ~raised_depth_limits();
    raised_depth_limits(const raised_depth_limits &) = delete;
    raised_depth_limits &operator=(const raised_depth_limits &) = delete;

private:
    int saved_depth;
    int saved_backfill;
    int saved_fourlib;
    int saved_ko;
};

} // namespace stonewit
