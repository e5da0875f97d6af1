/*
 * Starts programs with posix_spawn or a shell for the tests and collects their exit. Each process
 * id that spawn returns belongs to the caller, who must reap it: stop does so for a program that
 * keeps running, run_to_end for one that finishes alone. The Xvfb start builds on spawn and learns
 * the display number through an inherited pipe.
 */
#include "child_process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace stonewit::test {

using namespace std::chrono_literals;

// An empty PATH entry is skipped, not taken as the current directory. With "/usr/bin:/bin" the
// first colon is at 8, so the second search starts at 9.
std::string find_program(const std::string &name)
{
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        std::string dir =
            dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = dir + "/" + name;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return {};
}

// args[0] must be a path, since posix_spawn does not search PATH.
pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> &extra_env)
{
    // The extra entries go first, so a lookup that takes the first match finds them before an
    // inherited variable of the same name.
    std::vector<std::string> env_text(extra_env);
    for (char **e = environ; *e; e++)
        env_text.emplace_back(*e);
    // The pointers lead into args and env_text, so env_text must be complete before they are
    // taken: growing it could move the strings.
    std::vector<char *> argv, envp;
    for (const auto &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    for (const auto &e : env_text)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    // The children must not hold ctest's output pipe: a child left running after a failed
    // test would keep ctest waiting for the end of that pipe.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int failed = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

void stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // At most 100 waits of 20 ms, about two seconds, before SIGKILL.
    for (int k = 0; k < 100; k++) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int run_to_end(const std::vector<std::string> &args, const std::vector<std::string> &env)
{
    pid_t pid = spawn(args, env);
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

command_result run_command(const std::string &command)
{
    command_result result{-1, {}};
    std::FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t n;
    // Reading to the end before pclose keeps a command with much output from blocking on a full
    // pipe.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// An empty result can still leave a running server in xvfb_pid, which the caller must stop.
std::string start_xvfb(const std::string &xvfb_path, pid_t &xvfb_pid)
{
    xvfb_pid = -1;
    // Xvfb picks a free display and writes its number to the pipe.
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return {};
    xvfb_pid = spawn({xvfb_path, "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                      "800x600x24", "-nolisten", "tcp"},
                     {});
    // With our copy of the write end open, the read below would never see the end of the pipe if
    // Xvfb exited.
    close(pipe_fds[1]);
    std::string number;
    // The limit of ten seconds holds for each wait, and the number may arrive in pieces, so
    // reading goes on until the newline.
    pollfd wait_for{pipe_fds[0], POLLIN, 0};
    while (xvfb_pid > 0 && number.find('\n') == std::string::npos &&
           poll(&wait_for, 1, 10000) > 0) {
        char buffer[16];
        ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        number.append(buffer, std::size_t(n));
    }
    close(pipe_fds[0]);
    if (number.find('\n') == std::string::npos)
        return {};
    return ":" + number.substr(0, number.find('\n'));
}

} // namespace stonewit::test
