// Other programs run by the tests: found on PATH, started with extra environment and stopped
// for sure, or run through a shell with their output read; and an X display of their own
// under Xvfb.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace stonewit::test {

// The full path of the program on PATH, or an empty string.
std::string find_program(const std::string &name);

// Starts args[0] with the arguments and the environment plus extra_env; its output goes to
// /dev/null. The process id, or -1.
pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> &extra_env);

// Ends a child: politely first, then for sure. Does nothing for pid <= 0.
void stop(pid_t pid);

// Runs the program to its end; its exit status, or -1.
int run_to_end(const std::vector<std::string> &args, const std::vector<std::string> &env);

struct command_result {
    int status; // the exit status, or -1
    std::string output;
};

// Runs the command through the shell; its standard output and exit status.
command_result run_command(const std::string &command);

// Starts Xvfb (the program at xvfb_path) on a free display; its name (":N"), or an empty
// string when Xvfb did not start. The server's process id goes to xvfb_pid (-1 if none).
std::string start_xvfb(const std::string &xvfb_path, pid_t &xvfb_pid);

// Waits until the condition holds, trying it every 20 ms; whether it held in the end.
template <class F>
bool eventually(F condition, std::chrono::milliseconds limit = std::chrono::milliseconds(5000))
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

} // namespace stonewit::test
