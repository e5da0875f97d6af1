#include "parse_number.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace stonewit {

bool parse_integer(std::string_view text, long long &value)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    unsigned long long magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    (void)end;
    if (error == std::errc::result_out_of_range || magnitude > LLONG_MAX)
        magnitude = LLONG_MAX;
    value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    return true;
}

bool parse_float(std::string_view text, float &value)
{
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    // Decimal notation only: no "inf", "nan" or hexadecimal forms.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return false;
    // strtod rather than from_chars, which the browser build's C++ library lacks for floating
    // point; the program never leaves the "C" locale, so the decimal point is '.'.
    const std::string copy(text);
    char *end = nullptr;
    errno = 0;
    double number = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size() || !(std::fabs(number) <= FLT_MAX))
        return false;
    value = static_cast<float>(number);
    return true;
}

} // namespace stonewit
