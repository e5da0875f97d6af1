// The registry's text in the browser's local storage, under one item of the page's origin
// (web/library.js, on the page's main thread).
#include "registry_store.h"

#include <cstdlib>

extern "C" {
char *stonewit_registry_load();
int stonewit_registry_store(const char *text);
}

namespace stonewit::platform {

std::optional<std::string> load_registry_text(std::size_t largest)
{
    char *stored = stonewit_registry_load();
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
    return stonewit_registry_store(text.c_str()) != 0;
}

} // namespace stonewit::platform
