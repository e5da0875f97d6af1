// Lines typed into the terminal game. The game answers every line, ends at
// the end of the input or at quit, and keeps a Go position; nothing it does
// depends on the time (the seed is fixed), so a finding replays.
#include "fuzz_checks.h"

#include "board/random.h"
#include "text/text_game.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

using namespace stonewit;
using namespace stonewit::fuzz;

namespace {

// Each typed move makes the computer answer; a few dozen lines are plenty.
constexpr int MAX_LINES = 24;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fix_random_seed(true, 7);
    std::string_view typed(reinterpret_cast<const char *>(data), size);
    std::size_t end = 0;
    for (int lines = 0; end < typed.size() && lines < MAX_LINES; lines++) {
        std::size_t cut = typed.find('\n', end);
        end = cut == std::string_view::npos ? typed.size() : cut + 1;
    }
    std::istringstream in{std::string(typed.substr(0, end))};
    std::ostringstream out;
    text_game().run(in, out);
    check(!out.str().empty(), "the terminal game wrote nothing");
    check_position();
    return 0;
}
