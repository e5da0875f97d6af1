// A script of GTP lines. Every line that is not blank or a comment gets one
// well-formed answer ("=" or "?", the id echoed, one empty line at the end and
// none before it), nothing else reaches standard output, and the position
// stays a Go position. Commands that name files are pointed at a private
// folder, and deeper reading than the defaults is left out, so that a run
// neither writes where it should not nor reads for minutes.
#include "fuzz_checks.h"

#include "gtp/gtp_engine.h"
#include "input_line.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace stonewit;
using namespace stonewit::fuzz;

namespace {

constexpr int MAX_LINES = 64;
constexpr int MAX_MOVE_GENERATIONS = 4;
constexpr long DEFAULT_DEPTH = 12;

std::vector<std::string_view> words_of(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        std::size_t cut = text.find(' ');
        words.push_back(text.substr(0, cut));
        text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    }
    return words;
}

bool all_digits(std::string_view word)
{
    if (word.empty())
        return false;
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Standard output goes to a private file, which must stay empty.
struct stdout_watch {
    int fd = -1;
    stdout_watch()
    {
        char name[] = "/tmp/stonewit-fuzz-stdout-XXXXXX";
        fd = mkstemp(name);
        unlink(name);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0)
            fail("cannot redirect standard output");
    }
    void check_empty() const
    {
        std::cout.flush();
        std::fflush(stdout);
        struct stat st;
        check(fstat(fd, &st) == 0 && st.st_size == 0, "something besides answers reached stdout");
    }
};

std::string private_file()
{
    char folder[] = "/tmp/stonewit-fuzz-gtp-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        fail("cannot make a private folder");
    return std::string(folder) + "/game.sgf";
}

// The line to run for a raw one: file commands get the private file, and
// lines that would read deeper than the defaults or generate too many moves
// are left out (an empty result).
std::string line_to_run(std::string_view raw, const std::string &file, int &move_generations)
{
    const std::string cleaned = clean_line(raw).text;
    std::vector<std::string_view> words = words_of(cleaned);
    std::size_t first = !words.empty() && all_digits(words[0]) ? 1 : 0;
    if (first >= words.size())
        return std::string(raw);
    std::string command(words[first]);
    for (char &c : command)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const bool has_arguments = words.size() > first + 1;
    if ((command == "loadsgf" || command == "printsgf") && has_arguments) {
        std::string line = first ? std::string(words[0]) + " " : std::string();
        line += std::string(words[first]) + " " + file;
        for (std::size_t k = first + 2; k < words.size(); k++)
            line += " " + std::string(words[k]);
        return line;
    }
    if (command == "stonewit-depths")
        for (std::size_t k = first + 1; k < words.size(); k++)
            for (std::size_t start = 0; start < words[k].size(); start++)
                if (std::isdigit(static_cast<unsigned char>(words[k][start])) &&
                    (words[k].size() - start > 2 ||
                     std::atol(std::string(words[k].substr(start)).c_str()) > DEFAULT_DEPTH))
                    return {};
    if (command == "genmove" || command == "reg_genmove" || command == "place_free_handicap")
        if (++move_generations > MAX_MOVE_GENERATIONS)
            return {};
    return std::string(raw);
}

void check_answer(std::string_view line, const std::string &answer)
{
    const std::string cleaned = clean_line(line).text;
    if (cleaned.empty()) {
        check(answer.empty(), "a blank or comment line was answered", answer);
        return;
    }
    check(answer.size() >= 3 && (answer[0] == '=' || answer[0] == '?'),
          "an answer that starts with neither = nor ?", answer);
    std::vector<std::string_view> words = words_of(cleaned);
    std::string id = all_digits(words[0]) ? std::string(words[0]) : std::string();
    check(answer.compare(1, id.size() + 1, id + " ") == 0, "the id is not echoed",
          std::string(line) + "\n" + answer);
    check(answer.substr(answer.size() - 2) == "\n\n" &&
              answer.find("\n\n") == answer.size() - 2,
          "an answer that does not end in exactly one empty line", answer);
    check(answer.find('\r') == std::string::npos && answer.find('\0') == std::string::npos,
          "an answer with a carriage return or NUL", answer);
    if (answer[0] == '?')
        check(answer.size() > id.size() + 4, "an error without a message", answer);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static stdout_watch watch;
    static const std::string file = private_file();
    gtp_engine engine;
    std::string_view script(reinterpret_cast<const char *>(data), size);
    int lines = 0, move_generations = 0;
    while (!script.empty() && lines++ < MAX_LINES && !engine.quit_requested()) {
        std::size_t cut = script.find('\n');
        std::string_view raw = script.substr(0, cut);
        script = cut == std::string_view::npos ? std::string_view() : script.substr(cut + 1);
        const std::string line = line_to_run(raw, file, move_generations);
        if (line.empty() && !raw.empty())
            continue;
        check_answer(line, engine.execute(line));
        check_position();
    }
    watch.check_empty();
    return 0;
}
