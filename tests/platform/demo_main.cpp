// The demo as a program of its own, for the checks that need a second process:
//   platform_demo --sdl [--zoom N]     runs the demo in an SDL2 window (exit 77 without SDL2)
//   platform_demo --find CLASS TITLE   asks a running copy to come forward (exit 3: none found)
#include "demo_app.h"
#include "platform.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::wstring wide(const char *text)
{
    std::wstring out;
    for (; *text; text++)
        out += wchar_t(static_cast<unsigned char>(*text));
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace stonewit;
    if (argc == 4 && std::strcmp(argv[1], "--find") == 0) {
        HWND found = FindWindowW(wide(argv[2]).c_str(), wide(argv[3]).c_str());
        if (!found)
            return 3;
        SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<ULONG_PTR>(found) | 1));
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--sdl") == 0) {
        platform::launch_options options;
        if (argc == 4 && std::strcmp(argv[2], "--zoom") == 0)
            options.zoom = std::atoi(argv[3]);
        if (!platform::sdl_backend_built())
            return 77;
        int result = platform::run_with_sdl(options, demo::demo_main);
        return result < 0 ? 77 : result;
    }
    return 64;
}
