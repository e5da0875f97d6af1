// The real `stonewit --gtp` driven the way a GUI drives it: through pipes,
// one command at a time, waiting for each answer before sending the next
// (an answer left in a buffer would hang the GUI, and fails here).
#include <csignal>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Holds one child process and the parent's ends of its three pipes. A test sends lines and reads
// answers, then may close the input, drain the output and collect the status; the destructor does
// whatever of this is left.
class gtp_process {
public:
    gtp_process()
    {
        // Without this, writing to a child that has already ended would kill the whole test
        // program; ignored, the write returns -1 and send reports a failure.
        std::signal(SIGPIPE, SIG_IGN);
        int in[2];
        int out[2];
        int err[2];
        if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
            ADD_FAILURE() << "pipe";
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(err[1], 2);
            // The originals must go once they are duplicated: a copy of in[1] left open in the
            // child would keep its own standard input from ever reaching its end.
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
                close(fd);
            execl(STONEWIT_BINARY, "stonewit", "--gtp", static_cast<char *>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and stream buffers
            // copied from the test program, and 127 then shows up as the exit status.
            _exit(127);
        }
        // If the parent kept out[1] or err[1], reads would never see the end of the output and
        // would stop only at the timeout.
        close(in[0]);
        close(out[1]);
        close(err[1]);
        to_child_ = in[1];
        from_child_ = out[0];
        errors_ = err[0];
    }

    // The input is closed before waiting, so that a child still reading commands meets the end of
    // its input and can finish. A test that has already waited left pid_ at -1, and the wait is
    // skipped.
    ~gtp_process()
    {
        close_input();
        close(from_child_);
        close(errors_);
        if (pid_ > 0)
            wait_for_exit();
    }

    void send(const std::string &text)
    {
        ASSERT_EQ(write(to_child_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // Everything up to and including the next empty line, or what came
    // before the timeout or the end of the output.
    std::string read_answer()
    {
        std::string answer;
        // Reading single bytes leaves anything after the empty line in the pipe for the next call.
        while (answer.size() < 2 || answer.compare(answer.size() - 2, 2, "\n\n") != 0) {
            char c;
            if (!wait_readable(from_child_) || read(from_child_, &c, 1) != 1)
                break;
            answer += c;
        }
        return answer;
    }

    std::string ask(const std::string &command)
    {
        send(command);
        return read_answer();
    }

    void close_input()
    {
        if (to_child_ >= 0)
            close(to_child_);
        // Marks the input as closed, so the destructor's second call does nothing.
        to_child_ = -1;
    }

    // The exit status, once the program has ended.
    int wait_for_exit()
    {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        // A child killed by a signal gives 128 plus its number, as shells do: SIGABRT, 6, gives
        // 134.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string error_output()
    {
        std::string text;
        char buffer[256];
        ssize_t n;
        while (wait_readable(errors_) && (n = read(errors_, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

    std::string rest_of_output()
    {
        std::string text;
        char buffer[256];
        ssize_t n;
        while (wait_readable(from_child_) && (n = read(from_child_, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

private:
    static bool wait_readable(int fd)
    {
        pollfd p{fd, POLLIN, 0};
        // Waits up to ten seconds. A closed pipe also counts as ready, and the read that follows
        // then returns 0.
        return poll(&p, 1, 10000) == 1;
    }

    pid_t pid_ = -1;
    int to_child_ = -1;
    int from_child_ = -1;
    int errors_ = -1;
};

TEST(GtpBinary, PlaysAHandicapGameThroughPipesAndSavesIt)
{
    const std::string sgf_path = ::testing::TempDir() + "stonewit_binary_test.sgf";
    gtp_process gtp;
    EXPECT_EQ(gtp.ask("1 protocol_version\n"), "=1 2\n\n");
    EXPECT_EQ(gtp.ask("2 name\r\n"), "=2 Stonewit\n\n");
    EXPECT_EQ(gtp.ask("3 boardsize 19\n"), "=3 \n\n");
    EXPECT_EQ(gtp.ask("4 clear_board\n"), "=4 \n\n");
    EXPECT_EQ(gtp.ask("5 komi 0.5\n"), "=5 \n\n");
    EXPECT_EQ(gtp.ask("6 fixed_handicap 4\n"), "=6 Q16 D4 D16 Q4\n\n");
    // Three lines go out at once, but the note and the empty line get no answer, so the first one
    // read must be number 7.
    EXPECT_EQ(gtp.ask("# the GUI's note\n\n7 play w R3\n"), "=7 \n\n");
    const std::string move = gtp.ask("8 genmove b\n");
    EXPECT_EQ(move.substr(0, 3), "=8 ");
    EXPECT_EQ(move.find('\n'), move.size() - 2) << "one vertex: " << move;
    // Q4 holds a handicap stone. The refused move is not recorded, so the undo below takes back
    // Black's generated move.
    EXPECT_EQ(gtp.ask("9 play w Q4\n"), "?9 illegal move\n\n");
    EXPECT_EQ(gtp.ask("10 undo\n"), "=10 \n\n");
    EXPECT_EQ(gtp.ask("11 play b C3\n"), "=11 \n\n");
    EXPECT_EQ(gtp.ask("12 printsgf " + sgf_path + "\n"), "=12 \n\n");
    EXPECT_EQ(gtp.ask("13 quit\n"), "=13 \n\n");
    EXPECT_EQ(gtp.rest_of_output(), "");
    EXPECT_EQ(gtp.wait_for_exit(), 0);
    EXPECT_EQ(gtp.error_output(), "") << "nothing but GTP, and no diagnostics in play";

    std::ifstream saved(sgf_path);
    std::stringstream text;
    text << saved.rdbuf();
    // Columns skip I, so R is the 17th letter, q; row 3 from the bottom is the 17th from the top,
    // also q. The move undone is absent.
    EXPECT_EQ(text.str(), "(;GM[1]FF[4]CA[UTF-8]AP[Stonewit:" STONEWIT_VERSION
                          "]SZ[19]KM[0.5]HA[4]AB[pd][dp][dd][pp]\n;W[qq];B[cq])\n");
    std::remove(sgf_path.c_str());
}

TEST(GtpBinary, EndsCleanlyAtTheEndOfTheInput)
{
    gtp_process gtp;
    // The last command has no line feed; the end of the input must complete it.
    gtp.send("boardsize 9\nplay b E5\nshowboard");
    gtp.close_input();
    std::string output = gtp.rest_of_output();
    EXPECT_EQ(output.substr(0, 8), "= \n\n= \n\n");
    EXPECT_NE(output.find(" 5 . . . .(X). . . . 5\n"), std::string::npos) << output;
    EXPECT_EQ(gtp.wait_for_exit(), 0);
}

} // namespace
