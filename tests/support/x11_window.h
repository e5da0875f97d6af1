// The tests' look at an X display: a window found by its name or waited for, and the colour
// channels of a pixel read from it. Only for tests built with the X11 client library.
#pragma once

#include "child_process.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <string>

namespace stonewit::test {

// The window named `name` at or under `under`, or 0.
inline Window find_named(Display *display, Window under, const std::string &name)
{
    char *window_name = nullptr;
    if (XFetchName(display, under, &window_name) && window_name) {
        bool same = window_name == name;
        XFree(window_name);
        if (same)
            return under;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned k = 0; k < count && !found; k++)
        found = find_named(display, children[k], name);
    if (children)
        XFree(children);
    return found;
}

// The window named `name` once the display shows it within the limit, or 0. Windows come and
// go while the tree is searched, so X errors are ignored from here on (Xlib's default handler
// would end the test process).
inline Window wait_for_window(Display *display, const std::string &name,
                              std::chrono::milliseconds limit)
{
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    Window window = 0;
    eventually(
        [&] { return (window = find_named(display, DefaultRootWindow(display), name)) != 0; },
        limit);
    return window;
}

// The 8-bit channel of an image pixel under the image's mask for that channel.
inline int channel(unsigned long pixel, unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        shift++;
    }
    return int((pixel >> shift) & 0xff);
}

} // namespace stonewit::test
