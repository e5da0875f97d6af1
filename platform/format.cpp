// wsprintfW: the platform's formatter. Conversions d i u x X (with l or h), c and C (one
// character), s (wide string) and S (narrow string), f (a double, with precision), %%;
// flags '-' and '0', a width and a precision. The output holds at most 1024 characters
// including the terminating zero, as on the device.
#include "wince.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace stonewit {

namespace {

// Formats printf-style wide text. wvsprintfW walks the format once, turns each conversion into a
// bare field, lets append_padded apply the width, and copies the collected text to the buffer at
// the end; wsprintfW is its variadic front. Argument types are taken from the format alone, so the
// arguments must match it. The buffer's size is not passed in, so it must have room for the
// longest output.
constexpr std::size_t output_limit = 1024;

void append_padded(std::wstring &out, const std::wstring &field, int width, bool left, wchar_t pad)
{
    // The width is a minimum: a field as long or longer is added whole.
    int fill = width - int(field.size());
    if (fill <= 0) {
        out += field;
        return;
    }
    if (left) {
        out += field;
        out.append(std::size_t(fill), L' ');
    } else if (pad == L'0' && !field.empty() && field[0] == L'-') {
        // Zeros go between the sign and the digits: "-5" at width 4 becomes "-005".
        out += L'-';
        out.append(std::size_t(fill), L'0');
        out.append(field, 1);
    } else {
        out.append(std::size_t(fill), pad);
        out += field;
    }
}

std::wstring widen(const char *text)
{
    std::wstring out;
    // Each byte becomes the character of the same value, without multibyte decoding. The cast
    // keeps bytes from 0x80 up from turning negative where char is signed.
    for (; *text; text++)
        out += wchar_t(static_cast<unsigned char>(*text));
    return out;
}

} // namespace

int wvsprintfW(LPWSTR buffer, LPCWSTR format, va_list args)
{
    if (!buffer || !format)
        return 0;
    std::wstring out;
    for (const wchar_t *p = format; *p; p++) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        p++;
        bool left = false;
        wchar_t pad = L' ';
        // Flags may come in either order and repeat. In "%08d" the 0 is taken here and the 8
        // becomes the width.
        for (; *p == L'-' || *p == L'0'; p++) {
            if (*p == L'-')
                left = true;
            else
                pad = L'0';
        }
        int width = 0;
        for (; *p >= L'0' && *p <= L'9'; p++)
            width = width * 10 + (*p - L'0');
        // -1 means that none was given, while a lone '.' means 0. Only s, S and f use the
        // precision.
        int precision = -1;
        if (*p == L'.') {
            precision = 0;
            for (p++; *p >= L'0' && *p <= L'9'; p++)
                precision = precision * 10 + (*p - L'0');
        }
        // Only the integer conversions look at this. An 'h' is skipped without effect, since a
        // short argument arrives promoted to int.
        bool long_arg = false;
        if (*p == L'l') {
            long_arg = true;
            p++;
        } else if (*p == L'h') {
            p++;
        }
        std::wstring field;
        char text[64];
        switch (*p) {
        case L'd':
        case L'i': {
            long value = long_arg ? va_arg(args, long) : long(va_arg(args, int));
            std::snprintf(text, sizeof text, "%ld", value);
            field = widen(text);
            break;
        }
        case L'u':
        case L'x':
        case L'X': {
            unsigned long value =
                long_arg ? va_arg(args, unsigned long) : (unsigned long)(va_arg(args, unsigned));
            const char *conversion = *p == L'u' ? "%lu" : *p == L'x' ? "%lx" : "%lX";
            std::snprintf(text, sizeof text, conversion, value);
            field = widen(text);
            break;
        }
        case L'c':
        case L'C':
            // A character argument is promoted when passed through the ellipsis, so it is fetched
            // as int.
            field = wchar_t(va_arg(args, int));
            break;
        case L's': {
            const wchar_t *s = va_arg(args, const wchar_t *);
            // The precision also cuts the substitute text: a null string under "%.3s" prints
            // "(nu".
            field = s ? s : L"(null)";
            if (precision >= 0 && field.size() > std::size_t(precision))
                field.resize(std::size_t(precision));
            break;
        }
        case L'S': {
            const char *s = va_arg(args, const char *);
            field = widen(s ? s : "(null)");
            if (precision >= 0 && field.size() > std::size_t(precision))
                field.resize(std::size_t(precision));
            break;
        }
        case L'f': {
            double value = va_arg(args, double);
            std::snprintf(text, sizeof text, "%.*f", precision < 0 ? 6 : precision, value);
            field = widen(text);
            break;
        }
        case L'%':
            field = L"%";
            break;
        case 0:
            // Stepping back lets the loop's p++ land on the terminating zero again; without it the
            // loop would run past the end of the format. An unfinished "%5" ends the same way.
            p--; // a lone '%' at the end prints nothing
            continue;
        default:
            field = *p; // an unknown conversion prints its letter
            break;
        }
        // Left alignment overrides the 0 flag, since zeros after a number would change its value.
        append_padded(out, field, width, left, left ? L' ' : pad);
    }
    // One place is kept for the terminating zero, so 5000 characters are cut to 1023. The length
    // returned is the one after the cut.
    if (out.size() > output_limit - 1)
        out.resize(output_limit - 1);
    std::wmemcpy(buffer, out.data(), out.size());
    buffer[out.size()] = 0;
    return int(out.size());
}

int wsprintfW(LPWSTR buffer, LPCWSTR format, ...)
{
    va_list args;
    va_start(args, format);
    int n = wvsprintfW(buffer, format, args);
    va_end(args);
    return n;
}

} // namespace stonewit
