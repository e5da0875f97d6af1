/*
 * Streams the candidates of a running move generation to stderr for GoGui. Switching it on
 * registers write_live_candidates as the generation listener, and switching it off clears the
 * listener, so the flag and the registration change together in set_live_gfx.
 */
#include "gtp/live_gfx.h"

#include "generators/genmove.h"
#include "gtp/analyze_commands.h"

#include <cstdio>

namespace stonewit {

namespace {

bool live = false;

void write_live_candidates(const move_generation_record &record)
{
    // The newest proposal is taken as the best so far; the count is tested first because the list
    // may still be empty.
    const point best =
        record.proposal_count > 0 ? record.proposals[record.proposal_count - 1].move : NO_POINT;
    std::fprintf(stderr, "gogui-gfx:\n%s\n\n", candidates_gfx(record, best).c_str());
    std::fflush(stderr);
}

} // namespace

void set_live_gfx(bool on)
{
    live = on;
    set_generation_listener(on ? write_live_candidates : nullptr);
}

bool live_gfx_on() { return live; }

gtp_reply live_gfx_handler(gtp_engine &, const gtp_arguments &args)
{
    if (args.size() > 1 || (args.size() == 1 && args[0] != "on" && args[0] != "off"))
        return gtp_syntax_error();
    // Without an argument nothing changes and the reply reports the current state.
    if (args.size() == 1)
        set_live_gfx(args[0] == "on");
    return gtp_success(live_gfx_on() ? "on" : "off");
}

} // namespace stonewit
