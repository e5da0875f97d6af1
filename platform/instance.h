// Main windows known across the processes of one user, so that FindWindowW sees the window of
// a copy of the program that is already running and SetForegroundWindow can bring it forward.
// A window's claim is an exclusive lock on a file named after its class and title (released by
// the system when the process ends, so no claim outlives its process) and a socket on which
// the owner listens for "come forward". The lock files live in $XDG_RUNTIME_DIR/stonewit/, or
// in the settings folder when there is no runtime folder, or else in a private folder of the
// user's in the system's temporary folder; the socket has an abstract name made from the user
// id and the lock file's path.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace stonewit::platform {

struct instance_claim;

struct instance_claim_deleter {
    void operator()(instance_claim *claim) const;
};

// Whether this process's main windows take part at all (yes by default). A scripted run turns
// it off: it is never a second copy of the user's window, nor the first copy for another one.
void share_instances(bool shared);
bool instances_shared();

// Claims the pair for this process; on_forward runs on a listener thread whenever another
// process asks this window to come forward. Null when the folder cannot be used.
std::unique_ptr<instance_claim, instance_claim_deleter>
claim_instance(std::wstring_view class_name, std::wstring_view title,
               std::function<void()> on_forward);

// Whether another process holds a claim on the pair.
bool instance_claimed_elsewhere(std::wstring_view class_name, std::wstring_view title);

// Asks the process holding the claim to bring its window forward.
bool ask_instance_forward(std::wstring_view class_name, std::wstring_view title);

} // namespace stonewit::platform
