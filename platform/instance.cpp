// Claims on main windows across processes: a lock file held with flock and a datagram socket.
#include "instance.h"

#include "registry.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace stonewit::platform {

struct instance_claim {
    int lock_fd = -1;
    int socket_fd = -1;
    int stop_pipe[2] = {-1, -1};
    std::thread listener;
};

namespace {

std::atomic<bool> sharing{true};

// A folder of the user's own in the temporary folder: made with owner-only access, or, when
// it is there already, used only if it is a real folder (no link) of this user's that nobody
// else can write.
std::optional<std::filesystem::path> private_temporary_folder()
{
    const char *tmp = std::getenv("TMPDIR");
    std::filesystem::path folder = std::filesystem::path(tmp && tmp[0] == '/' ? tmp : "/tmp") /
                                   ("stonewit-" + std::to_string(getuid()));
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    struct stat st;
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & 077) != 0)
        return std::nullopt;
    return folder;
}

// Where the claims live: the first of the runtime folder, the settings folder and the private
// temporary folder that can be used.
std::optional<std::filesystem::path> claims_folder()
{
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
        if (std::filesystem::path folder = std::filesystem::path(runtime) / "stonewit";
            make_private_folder(folder))
            return folder;
    if (auto folder = settings_folder(); folder && make_private_folder(*folder))
        return folder;
    return private_temporary_folder();
}

// File names from a hash of the class and the title, so any text makes a safe name.
std::string claim_name(std::wstring_view class_name, std::wstring_view title)
{
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::wstring_view s) {
        for (wchar_t c : s)
            for (int k = 0; k < 4; k++) {
                h ^= (std::uint32_t(c) >> (8 * k)) & 0xff;
                h *= 1099511628211ull;
            }
    };
    mix(class_name);
    h ^= 0xff;
    h *= 1099511628211ull;
    mix(title);
    char name[32];
    std::snprintf(name, sizeof name, "window-%016llx", static_cast<unsigned long long>(h));
    return name;
}

// The listener's socket lives in the abstract namespace (no file, no path length limit),
// named after the user, the claims folder and the pair.
socklen_t socket_address(const std::string &lock_path, sockaddr_un &addr)
{
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : lock_path) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char name[64];
    int n = std::snprintf(name, sizeof name, "stonewit-%u-%016llx", unsigned(getuid()),
                          static_cast<unsigned long long>(h));
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path + 1, name, std::size_t(n));
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(n));
}

void close_claim(instance_claim *c)
{
    if (c->listener.joinable()) {
        char stop = 1;
        if (write(c->stop_pipe[1], &stop, 1) < 0) {
            // The listener then stays blocked; it is detached below.
            c->listener.detach();
        } else {
            c->listener.join();
        }
    }
    if (c->socket_fd >= 0)
        close(c->socket_fd);
    for (int fd : c->stop_pipe)
        if (fd >= 0)
            close(fd);
    if (c->lock_fd >= 0)
        close(c->lock_fd); // releases the flock
    delete c;
}

} // namespace

void instance_claim_deleter::operator()(instance_claim *claim) const { close_claim(claim); }

void share_instances(bool shared) { sharing = shared; }

bool instances_shared() { return sharing; }

std::unique_ptr<instance_claim, instance_claim_deleter>
claim_instance(std::wstring_view class_name, std::wstring_view title,
               std::function<void()> on_forward)
{
    auto folder = claims_folder();
    if (!folder)
        return nullptr;
    std::string base = (*folder / claim_name(class_name, title)).string();
    std::unique_ptr<instance_claim, instance_claim_deleter> claim(new instance_claim);
    claim->lock_fd = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (claim->lock_fd < 0 || flock(claim->lock_fd, LOCK_EX | LOCK_NB) != 0)
        return nullptr;
    sockaddr_un addr;
    socklen_t length = socket_address(base + ".lock", addr);
    claim->socket_fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (claim->socket_fd < 0 ||
        bind(claim->socket_fd, reinterpret_cast<sockaddr *>(&addr), length) != 0 ||
        pipe2(claim->stop_pipe, O_CLOEXEC) != 0)
        return claim; // claimed, but nobody can ask this window forward
    int sock = claim->socket_fd, stop = claim->stop_pipe[0];
    claim->listener = std::thread([sock, stop, on_forward = std::move(on_forward)] {
        for (;;) {
            pollfd fds[2] = {{sock, POLLIN, 0}, {stop, POLLIN, 0}};
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents)
                return;
            char buffer[16];
            if (recv(sock, buffer, sizeof buffer, 0) > 0 && on_forward)
                on_forward();
        }
    });
    return claim;
}

bool instance_claimed_elsewhere(std::wstring_view class_name, std::wstring_view title)
{
    auto folder = claims_folder();
    if (!folder)
        return false;
    std::string lock_path = (*folder / claim_name(class_name, title)).string() + ".lock";
    int fd = open(lock_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool held = flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return held;
}

bool ask_instance_forward(std::wstring_view class_name, std::wstring_view title)
{
    auto folder = claims_folder();
    if (!folder)
        return false;
    sockaddr_un addr;
    socklen_t length =
        socket_address((*folder / claim_name(class_name, title)).string() + ".lock", addr);
    int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const char request[] = "forward";
    bool sent =
        sendto(fd, request, sizeof request, 0, reinterpret_cast<sockaddr *>(&addr), length) > 0;
    close(fd);
    return sent;
}

} // namespace stonewit::platform
