// Any bytes as an SGF file. What loads must replay, print back and load again
// to the same game; what is refused must leave the game as it was.
#include "fuzz_checks.h"

#include "board/random.h"
#include "game_session.h"
#include "sgf/sgf_loader.h"
#include "sgf/sgf_reader.h"
#include "sgf/sgf_writer.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace stonewit;
using namespace stonewit::fuzz;

namespace {

// Loads the text into the session's game, replayed to its last move; false when it is refused.
bool load(std::string_view text, game_session &session, std::string &error)
{
    sgf_game game;
    if (!read_sgf(text, game, error) || !load_sgf_game(game, error))
        return false;
    session.go_to_move(INT_MAX);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static game_session session;
    static bool started = false;
    if (!started) {
        fix_random_seed(true, 1);
        session.new_game(9, 6.5f, COMPUTER_PLAYS_NEITHER);
        session.play(BLACK, {2, 2});
        session.play(WHITE, {6, 6});
        started = true;
    }
    const std::string text(reinterpret_cast<const char *>(data), size);
    const game_state before = current_state();
    const std::string record_before = write_sgf(session.current_node());

    std::string error;
    if (!load(text, session, error)) {
        check(!error.empty(), "a refused file without a message");
        check(current_state() == before, "a refused file changed the position",
              describe(before) + "became\n" + describe(current_state()));
        check(write_sgf(session.current_node()) == record_before,
              "a refused file changed the game record");
        check_position();
        return 0;
    }
    check_position();
    const game_state loaded = current_state();
    const int moves = session.moves_played();

    // What the program writes of the loaded game must load back to the same game.
    const std::string printed = write_sgf(session.current_node());
    check(load(printed, session, error), "the printed game does not load back",
          error + "\n" + printed);
    check_position();
    check(current_state() == loaded, "the printed game loads to another position",
          describe(loaded) + "became\n" + describe(current_state()) + printed);
    check(session.moves_played() == moves, "the printed game loads to another move number");
    check(write_sgf(session.current_node()) == printed, "printing the game again differs",
          printed);
    return 0;
}
