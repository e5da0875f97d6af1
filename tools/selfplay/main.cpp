// stonewit_selfplay: plays seeded games of the engine against itself through
// `stonewit --gtp` and checks them. One process generates the moves (genmove
// for Black and White in turn until two passes in a row); a second process is
// the referee, which is told every move with `play` and so refuses any that is
// illegal. A game fails on an illegal move, a crash, a game longer than
// 4 x size x size moves, or final boards that differ. Reports the moves of
// each game and the time per move.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A `stonewit --gtp` child, asked one command at a time.
class gtp_child {
public:
    gtp_child(const char *binary, unsigned seed)
    {
        // Commands go to the child through `in`, and its answers come back through `out`.
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) {
            std::perror("pipe");
            std::exit(2);
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // With the pipes on 0 and 1 the original descriptors are surplus. A leftover copy of
            // in[1] would keep the child's own input open, and it would not see end of file when
            // the parent closes its end.
            for (int fd : {in[0], in[1], out[0], out[1]})
                close(fd);
            const std::string seed_text = std::to_string(seed);
            execl(binary, "stonewit", "--gtp", "--seed", seed_text.c_str(),
                  static_cast<char *>(nullptr));
            // Reached only when execl fails. _exit does not flush the stdio buffers copied by
            // fork, so output the parent still holds is not printed twice.
            _exit(127);
        }
        // The parent must give up the child's ends: while it held out[1] itself, read could not
        // report end of file after the child's death.
        close(in[0]);
        close(out[1]);
        to_child_ = in[1];
        from_child_ = out[0];
    }

    // Closing the pipes first gives the child end of file on its input; waitpid then blocks until
    // the child has exited.
    ~gtp_child()
    {
        close(to_child_);
        close(from_child_);
        int status = 0;
        waitpid(pid_, &status, 0);
    }

    // A copy would close the same descriptors and wait for the same process a second time.
    gtp_child(const gtp_child &) = delete;
    gtp_child &operator=(const gtp_child &) = delete;

    // The answer without its "= " or "? " and the closing empty line; ok
    // tells which it was. False when the child died or stopped answering.
    bool ask(const std::string &command, std::string &answer, bool &ok)
    {
        const std::string line = command + "\n";
        // Writing to a dead child returns -1 here instead of killing this process, because main
        // ignores SIGPIPE.
        if (write(to_child_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return false;
        std::string text;
        while (text.size() < 2 || text.compare(text.size() - 2, 2, "\n\n") != 0) {
            pollfd readable{from_child_, POLLIN, 0};
            char c;
            // The limit of 600000 ms, ten minutes, holds for each byte, not for the whole answer.
            // A timeout makes poll return 0, and a closed pipe makes read return 0.
            if (poll(&readable, 1, 600000) != 1 || read(from_child_, &c, 1) != 1)
                return false;
            text += c;
        }
        if (text.size() < 4 || (text[0] != '=' && text[0] != '?'))
            return false;
        ok = text[0] == '=';
        // "= D4\n\n" has 6 characters, so 2 are kept from position 2: "D4". This relies on
        // commands being sent without an id, which would stand before the space.
        answer = text.substr(2, text.size() - 4);
        return true;
    }

private:
    pid_t pid_ = -1;
    int to_child_ = -1;
    int from_child_ = -1;
};

struct game_result {
    bool sound;
    int moves;
    double seconds; // spent in genmove
};

bool fail(int game, const std::string &why)
{
    std::fprintf(stderr, "game %d: %s\n", game, why.c_str());
    return false;
}

bool play_game(const char *binary, int game, int size, unsigned seed, game_result &result)
{
    // The referee, declared second, is destroyed first. Its process inherited the player's pipe
    // ends at fork, so it must be gone before closing the player's input can reach the player as
    // end of file.
    gtp_child player(binary, seed);
    gtp_child referee(binary, seed);
    std::string answer;
    bool ok = false;
    const std::string boardsize = "boardsize " + std::to_string(size);
    // ask returning true only means that an answer came, so ok is tested after each command too.
    for (gtp_child *child : {&player, &referee})
        if (!child->ask(boardsize, answer, ok) || !ok || !child->ask("clear_board", answer, ok) ||
            !ok)
            return fail(game, "the board could not be set up");

    // On 9x9 the cap is 324. It is tested before a move is requested, so a game whose second pass
    // is move 324 still ends normally.
    const int move_cap = 4 * size * size;
    int passes = 0;
    bool black = true;
    result = {false, 0, 0.0};
    while (passes < 2) {
        if (result.moves == move_cap)
            return fail(game, "no two passes within " + std::to_string(move_cap) + " moves");
        const char *colour = black ? "black" : "white";
        const auto start = std::chrono::steady_clock::now();
        if (!player.ask(std::string("genmove ") + colour, answer, ok))
            return fail(game, "the engine stopped answering (crash?) at move " +
                                  std::to_string(result.moves + 1));
        result.seconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok)
            return fail(game, "genmove failed: " + answer);
        const std::string move = answer;
        // genmove has already played the move on the player's own board, so only the referee is
        // told of it.
        if (!referee.ask(std::string("play ") + colour + " " + move, answer, ok))
            return fail(game, "the referee stopped answering");
        if (!ok)
            return fail(game, "move " + std::to_string(result.moves + 1) + " " + colour + " " +
                                  move + " refused: " + answer);
        // Any other move resets the count, so the two passes must follow each other.
        passes = move == "pass" ? passes + 1 : 0;
        result.moves++;
        black = !black;
    }

    std::string player_board;
    std::string referee_board;
    if (!player.ask("showboard", player_board, ok) || !referee.ask("showboard", referee_board, ok))
        return fail(game, "showboard failed");
    if (player_board != referee_board)
        return fail(game, "the engine's board differs from the referee's:\n" + player_board + "\n" +
                              referee_board);
    result.sound = true;
    return true;
}

// The whole text must be a number from low to high, both included: "9x" fails at the x, and empty
// text fails because end does not move.
bool read_number(const char *text, long low, long high, long &value)
{
    char *end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

int usage()
{
    std::fprintf(stderr, "usage: stonewit_selfplay --binary PATH [--games N] [--size N] "
                         "[--seed N]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    const char *binary = nullptr;
    long games = 1;
    long size = 9;
    long first_seed = 1;
    for (int k = 1; k < argc; k++) {
        const char *option = argv[k];
        // Each option takes the next argument as its value; an option in last place has none and
        // leads to usage().
        const char *value = k + 1 < argc ? argv[++k] : nullptr;
        bool read = value != nullptr;
        if (read && std::strcmp(option, "--binary") == 0)
            binary = value;
        else if (read && std::strcmp(option, "--games") == 0)
            read = read_number(value, 1, 100000, games);
        else if (read && std::strcmp(option, "--size") == 0)
            read = read_number(value, 3, 21, size);
        else if (read && std::strcmp(option, "--seed") == 0)
            read = read_number(value, 0, 65535, first_seed);
        else
            read = false;
        if (!read)
            return usage();
    }
    if (binary == nullptr)
        return usage();

    int sound = 0;
    long total_moves = 0;
    double total_seconds = 0;
    for (int game = 1; game <= games; game++) {
        // Consecutive seeds let one game be replayed alone: game 3 of a run with --seed 5 uses
        // seed 7.
        const auto seed = static_cast<unsigned>(first_seed + game - 1);
        game_result result{};
        if (play_game(binary, game, static_cast<int>(size), seed, result)) {
            sound++;
            // A sound game has at least its two passes, so the division is never by zero.
            std::printf("game %d: %ldx%ld seed %u: %d moves, %.1f ms per move\n", game, size, size,
                        seed, result.moves, 1000.0 * result.seconds / result.moves);
        }
        // Failed games add their moves and time as well; the total can still be 0 when none got as
        // far as a move.
        total_moves += result.moves;
        total_seconds += result.seconds;
    }
    std::printf("%d of %ld games sound; %ld moves, %.1f ms per move\n", sound, games, total_moves,
                total_moves > 0 ? 1000.0 * total_seconds / static_cast<double>(total_moves) : 0.0);
    std::fflush(stdout);
    return sound == games ? 0 : 1;
}
