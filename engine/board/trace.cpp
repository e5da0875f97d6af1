/*
 * Turns a trace format and its arguments into text with a small formatter shared by the buffer
 * version and the one that writes to stderr. Both just open and close the argument list around
 * format_trace_v, which cuts off what does not fit. The mask is not tested here; the header's
 * templates do that before they call emit_trace.
 */
#include "board/trace.h"

#include "board/board.h"

#include <cstdarg>
#include <cstdio>

namespace stonewit {

unsigned trace_mask = 0;

char *point_text(int i, int j, char out[4])
{
    if (i < 0 || j < 0) {
        out[0] = '\0';
        return out;
    }
    // Column 7 gives H and column 8 gives J.
    char letter = static_cast<char>('A' + j + (j >= 8 ? 1 : 0));
    std::snprintf(out, 4, "%c%d", letter, board_size - i);
    return out;
}

namespace {

// The trace arguments are integers or texts; with a C variadic call an
// integer argument arrives as int and a text as a pointer.
std::size_t format_trace_v(char *out, std::size_t size, const char *format, va_list args)
{
    std::size_t n = 0;
    auto put = [&](char c) {
        // One byte stays reserved for the terminator. Further characters are dropped, so the
        // result is the length written, not the length needed.
        if (n + 1 < size)
            out[n++] = c;
    };
    auto put_text = [&](const char *s) {
        while (s != nullptr && *s != '\0')
            put(*s++);
    };
    const char *p = format;
    if (p[0] == '%' && p[1] == 'o')
        p += 2;
    for (; *p != '\0'; p++) {
        if (*p != '%') {
            put(*p);
            continue;
        }
        char number[16];
        switch (*++p) {
        case 'c':
            put(static_cast<char>(va_arg(args, int)));
            break;
        case 'd':
            std::snprintf(number, sizeof number, "%d", va_arg(args, int));
            put_text(number);
            break;
        case 's':
            put_text(va_arg(args, const char *));
            break;
        case 'm': {
            int i = va_arg(args, int);
            int j = va_arg(args, int);
            char text[4];
            put_text(point_text(i, j, text));
            break;
        }
        case '\0':
            // After a lone % at the end, stepping back makes the loop's increment land on the
            // terminator instead of beyond it.
            p--;
            break;
        default:
            // An unknown code is copied as it stands and takes no argument.
            put('%');
            put(*p);
        }
    }
    if (size > 0)
        out[n] = '\0';
    return n;
}

} // namespace

std::size_t format_trace(char *out, std::size_t size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::size_t n = format_trace_v(out, size, format, args);
    va_end(args);
    return n;
}

void emit_trace(const char *format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    format_trace_v(text, sizeof text, format, args);
    va_end(args);
    std::fputs(text, stderr);
}

} // namespace stonewit
