// The registry's text in the browser's local storage, under one item of the page's origin.
// Local storage lives on the page's main thread; the program's threads ask it there.
#include "registry_store.h"

#include <emscripten.h>

#include <cstdlib>

namespace stonewit::platform {

std::optional<std::string> load_registry_text(std::size_t largest)
{
    // A storage that refuses access (a private window, a blocked origin) holds nothing.
    auto *stored = reinterpret_cast<char *>(MAIN_THREAD_EM_ASM_INT({
        try {
            var text = window.localStorage.getItem('stonewit-registry');
            return text == = null ? 0 : allocateUTF8(text);
        } catch (e) {
            return 0;
        }
    }));
    if (!stored)
        return std::nullopt;
    std::string text(stored);
    std::free(stored);
    if (text.size() > largest)
        return std::nullopt;
    return text;
}

bool store_registry_text(const std::string &text)
{
    // setItem replaces the item whole, or throws and leaves the old one.
    return MAIN_THREAD_EM_ASM_INT(
               {
                   try {
                       window.localStorage.setItem('stonewit-registry', UTF8ToString($0));
                       return 1;
                   } catch (e) {
                       return 0;
                   }
               },
               text.c_str()) != 0;
}

} // namespace stonewit::platform
