// The registry's text in the file registry.txt of the settings folder. Every change rewrites
// the file through a temporary file in the same folder, fsync and rename; reading never
// creates anything, writing creates the folder (owner-only).
#include "registry.h"
#include "registry_store.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace stonewit::platform {

namespace {

// Reads and replaces the registry's text on disk. load_registry_text checks the kind and size of
// the file before reading it, while store_registry_text writes, flushes, closes and renames in
// that order, so the target name passes only to a finished file. The two share just the folder and
// the file name.
constexpr const char *file_name = "registry.txt";

// Together with the process id this gives concurrent stores different temporary names, so that
// O_EXCL does not make one of them fail.
std::atomic<unsigned> temp_counter{0};

} // namespace

std::optional<std::string> load_registry_text(std::size_t largest)
{
    auto folder = settings_folder();
    if (!folder)
        return std::nullopt;
    std::filesystem::path file = *folder / file_name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) ||
        std::filesystem::file_size(file, ec) > largest || ec)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in)
        return std::nullopt;
    return text.str();
}

bool store_registry_text(const std::string &text)
{
    auto folder = settings_folder();
    if (!folder || !make_private_folder(*folder))
        return false;
    std::filesystem::path target = *folder / file_name;
    std::filesystem::path temp =
        *folder / (std::string(file_name) + "." + std::to_string(getpid()) + "." +
                   std::to_string(temp_counter++) + ".tmp");
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        // write may take only part of the text, so done advances by what was accepted; an
        // interrupted call is simply repeated.
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += std::size_t(n);
    }
    // ok stands last in both conditions so that fsync and close run even after a failed write and
    // the descriptor is released.
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    // Flushing the folder makes the rename itself durable. A failure here is ignored because the
    // new text is already in place.
    if (int dir = open(folder->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

} // namespace stonewit::platform
