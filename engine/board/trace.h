// Diagnostics of the engine. Every module reports progress through trace and
// trace_at; nothing the engine decides depends on them. With trace_mask 0
// (the default) a call costs one test; development builds can route chosen
// levels to stderr (--trace MASK).
//
// Format codes: a leading "%o" continues the previous line; %c a character,
// %d a decimal number, %s a text, %m a board point (two integers) in point
// notation, written as nothing when either coordinate is negative.
#pragma once

#include <cstddef>
#include <type_traits>

namespace stonewit {

// Level of the plain trace calls; trace_at levels are the other bits.
constexpr unsigned TRACE_GENERAL = 1;

extern unsigned trace_mask;

// Formats into out (always NUL-terminated) and returns the length written.
std::size_t format_trace(char *out, std::size_t size, const char *format, ...);

// Formats and writes the message to stderr.
void emit_trace(const char *format, ...);

// The formatter reads every argument as an int or a text pointer.
template <class Arg> constexpr bool is_trace_argument =
    (std::is_integral_v<Arg> && sizeof(Arg) <= sizeof(int)) || std::is_enum_v<Arg> ||
    std::is_pointer_v<Arg> || std::is_null_pointer_v<Arg>;

template <class... Args> inline void trace(const char *format, Args... args)
{
    static_assert((is_trace_argument<Args> && ...), "trace takes ints and texts only");
    if (trace_mask & TRACE_GENERAL)
        emit_trace(format, args...);
}

template <class... Args> inline int trace_at(int level, const char *format, Args... args)
{
    static_assert((is_trace_argument<Args> && ...), "trace takes ints and texts only");
    if (trace_mask & static_cast<unsigned>(level))
        emit_trace(format, args...);
    return level;
}

// Point notation: column letter ('A' + j, skipping I) and the number
// board_size - i, as "Q16". Writes "" for a negative point. Returns out.
char *point_text(int i, int j, char out[4]);

} // namespace stonewit
