// Wide text to UTF-8, for files and the terminal.
#pragma once

#include <string>
#include <string_view>

namespace stonewit::platform {

// Encodes each wide character by itself as one to four bytes, choosing the length by its value and
// appending to a byte string. Empty text gives an empty string.
inline std::string to_utf8(std::wstring_view text)
{
    std::string out;
    for (wchar_t wc : text) {
        auto c = std::uint32_t(wc);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xc0 | (c >> 6));
            out += char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
            out += char(0xe0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        } else {
            out += char(0xf0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3f));
            out += char(0x80 | ((c >> 6) & 0x3f));
            out += char(0x80 | (c & 0x3f));
        }
    }
    return out;
}

} // namespace stonewit::platform
