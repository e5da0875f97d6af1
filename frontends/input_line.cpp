/*
 * Cleans input lines one character at a time, so that a raw line never has to be held whole.
 * clean_line and read_input_line feed the same line_cleaner, which writes into the caller's
 * input_line and serves for a single line, since its comment state is never reset.
 */
#include "input_line.h"

namespace stonewit {

namespace {

// Feeds raw characters of one line into a cleaned line.
class line_cleaner {
public:
    explicit line_cleaner(input_line &line) : line_(line)
    {
        line_.text.clear();
        line_.too_long = false;
    }

    void add(char raw)
    {
        auto c = static_cast<unsigned char>(raw);
        if (in_comment_ || c == 0x7f || (c < 0x20 && c != '\t'))
            return;
        if (c == '#') {
            in_comment_ = true;
            return;
        }
        if (c == ' ' || c == '\t') {
            // A blank is only remembered here and written before the next kept character. Leading
            // and trailing blanks thus vanish: "  a  b " becomes "a b".
            blank_pending_ = !line_.text.empty();
            return;
        }
        if (line_.too_long)
            return;
        // A pending blank needs room as well, hence 2. With 65535 characters kept, "x" still fits,
        // but a blank and "x" do not.
        if (line_.text.size() + (blank_pending_ ? 2 : 1) > MAX_LINE_LENGTH) {
            line_.too_long = true;
            return;
        }
        if (blank_pending_)
            line_.text += ' ';
        blank_pending_ = false;
        line_.text += static_cast<char>(c);
    }

private:
    input_line &line_;
    bool in_comment_ = false;
    bool blank_pending_ = false;
};

} // namespace

input_line clean_line(std::string_view raw)
{
    input_line line;
    line_cleaner cleaner(line);
    for (char c : raw)
        cleaner.add(c);
    return line;
}

bool read_input_line(std::istream &in, input_line &line)
{
    line_cleaner cleaner(line);
    std::streambuf *source = in.rdbuf();
    bool any = false;
    for (;;) {
        // Reading the buffer directly bypasses the stream's own state, so the end of input has to
        // be recorded by hand below.
        int c = source->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return any;
        }
        // Set before the line feed is tested, so an empty line counts as read and differs from the
        // end of the input.
        any = true;
        if (c == '\n')
            return true;
        cleaner.add(static_cast<char>(c));
    }
}

} // namespace stonewit
