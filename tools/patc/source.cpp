/*
 * Splits pattern source text into patterns: a name line, a diagram, an attribute line, then an
 * optional lettered diagram and an optional constraint. file_reader takes the text line by line,
 * and its phase decides what the line may be. A pattern is closed by the next pattern line or by
 * the end of the text, and only then checked as a whole and kept. The first error in a pattern
 * drops it and skips to the next one, so a single run can report errors from several patterns.
 */
#include "source.h"

#include <cctype>
#include <sstream>

namespace stonewit::patc {

std::string format_diagnostic(const diagnostic &d)
{
    return d.file + ":" + std::to_string(d.line) + ": " + d.message;
}

namespace {

// A letter outside this set is accepted only in the lettered diagram.
constexpr const char *cell_symbols = "OX.xo*?m";

// The line without its comment and surrounding blanks.
std::string strip(const std::string &raw)
{
    // Everything from the first # is dropped, so # cannot be used in a diagram or constraint. The
    // \r in the blank sets takes care of lines that end in \r\n.
    std::string text = raw.substr(0, raw.find('#'));
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The word must end at a blank or at the end of the text, so "patterns" does not count as
// "pattern".
bool starts_with_word(const std::string &text, const std::string &word)
{
    return text.compare(0, word.size(), word) == 0 &&
           (text.size() == word.size() || text[word.size()] == ' ' || text[word.size()] == '\t');
}

// Up to the first full stop that ends a sentence, without it.
std::string first_sentence(const std::string &text)
{
    // A full stop inside a number does not count: "Worth 3.5 points. Then more." gives "Worth 3.5
    // points".
    for (std::size_t k = 0; k < text.size(); k++)
        if (text[k] == '.' && (k + 1 == text.size() || text[k + 1] == ' '))
            return text.substr(0, k);
    return text;
}

// Reads one file. It holds a reference to the file name, which must outlive it, and read hands its
// patterns away, so a reader serves for one call.
class file_reader {
public:
    file_reader(const std::string &file, std::vector<diagnostic> &errors)
        : file_(file), errors_(errors)
    {
    }

    std::vector<pattern_source> read(const std::string &text)
    {
        std::istringstream in(text);
        std::string raw;
        int line = 0;
        while (std::getline(in, raw)) {
            // Must come before take, which uses the collected comment when the line starts a
            // pattern.
            note_comment(raw);
            take(++line, strip(raw));
        }
        // No pattern line follows the last pattern, so it is closed here.
        finish_pattern();
        return std::move(patterns_);
    }

private:
    // The phases run in this order, though a pattern may skip some: the constraint may follow the
    // attribute line directly, without a lettered diagram. The after_ phases mean that a blank
    // line has ended a diagram.
    enum class phase { outside, diagram, after_diagram, letters, after_letters, constraint, done };

    // Marks the pattern as bad, so take ignores its remaining lines and finish_pattern drops it
    // without a second message.
    void error(int line, const std::string &message)
    {
        errors_.push_back({file_, line, message});
        bad_ = true;
    }

    // Gets the stripped line, so a line with only a comment counts as blank and can end a diagram
    // or a constraint.
    void take(int line, const std::string &text)
    {
        if (starts_with_word(text, "pattern")) {
            finish_pattern();
            start_pattern(line, text);
            return;
        }
        if (phase_ == phase::outside) {
            // Stray text before the first pattern is reported once, however many lines it has.
            if (!text.empty() && !skipping_) {
                error(line, "expected 'pattern NAME'");
                skipping_ = true;
            }
            return;
        }
        if (bad_)
            return;
        const bool is_constraint = text.compare(0, 11, "constraint:") == 0;
        // A constraint line may contain == and so has to be ruled out first. No diagram symbol is
        // =, so any other line with one before the constraint is taken as attributes.
        const bool is_attributes = text.find('=') != std::string::npos && !is_constraint;
        switch (phase_) {
        case phase::diagram:
        case phase::after_diagram:
            if (text.empty()) {
                // Blank lines before the first row of cells are skipped; after it, a blank ends
                // the diagram.
                if (!current_.shape.rows.empty())
                    phase_ = phase::after_diagram;
            } else if (is_attributes) {
                read_attributes(line, text);
            } else if (is_constraint) {
                error(line, "the attribute line (anchor=ROW,COLUMN ...) must come before the "
                            "constraint");
            } else if (phase_ == phase::after_diagram) {
                error(line, "blank line inside the diagram");
            } else {
                add_row(current_.shape, line, text, false);
            }
            break;
        case phase::letters:
        case phase::after_letters:
            if (text.empty()) {
                if (phase_ == phase::letters && !current_.letters.rows.empty())
                    phase_ = phase::after_letters;
            } else if (is_constraint) {
                const std::string rest = strip(text.substr(11));
                // The constraint may start on this line or on the next. Its line number is kept so
                // that an empty constraint can be reported there.
                if (!rest.empty())
                    current_.constraint.push_back({line, rest});
                constraint_line_ = line;
                phase_ = phase::constraint;
            } else if (is_attributes) {
                error(line, "the attributes belong on one line");
            } else if (phase_ == phase::after_letters) {
                error(line, "blank line inside the lettered diagram");
            } else {
                add_row(current_.letters, line, text, true);
            }
            break;
        case phase::constraint:
            if (text.empty())
                phase_ = phase::done;
            else if (is_constraint)
                error(line, "a pattern has one constraint");
            else
                current_.constraint.push_back({line, text});
            break;
        case phase::done:
            if (!text.empty())
                error(line, "unexpected text after the constraint");
            break;
        case phase::outside:
            break;
        }
    }

    // The comment lines that stand right above a pattern, joined.
    void note_comment(const std::string &raw)
    {
        // Called for every raw line. Any line that does not start with #, blank lines included,
        // clears the collected text, except a pattern line, whose start_pattern still needs it.
        const auto first = raw.find_first_not_of(" \t\r");
        if (first == std::string::npos || raw[first] != '#') {
            if (!starts_with_word(strip(raw), "pattern"))
                comment_.clear();
            return;
        }
        const std::string rest = raw.substr(first + 1);
        const auto from = rest.find_first_not_of(" \t\r");
        // A bare # adds no words but does not break the comment block either.
        if (from == std::string::npos)
            return;
        const std::string words = rest.substr(from, rest.find_last_not_of(" \t\r") - from + 1);
        if (!words.empty())
            comment_ += (comment_.empty() ? "" : " ") + words;
    }

    // Resets everything that belongs to one pattern, including bad_, so an error in the pattern
    // before does not carry over.
    void start_pattern(int line, const std::string &text)
    {
        current_ = pattern_source{};
        current_.idea = first_sentence(comment_);
        comment_.clear();
        current_.file = file_;
        current_.line = line;
        bad_ = false;
        skipping_ = false;
        constraint_line_ = 0;
        phase_ = phase::diagram;
        std::istringstream words(text);
        std::string keyword, name, extra;
        words >> keyword >> name >> extra;
        if (name.empty()) {
            error(line, "the pattern needs a name");
            return;
        }
        for (char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
                error(line, "pattern name '" + name + "' may hold only letters, digits and _");
                return;
            }
        if (!extra.empty())
            error(line, "unexpected text after the pattern name");
        current_.name = name;
    }

    // Does nothing before the first pattern. The checks here need the whole pattern; those that
    // concern a single line are made as it is read.
    void finish_pattern()
    {
        if (phase_ == phase::outside)
            return;
        phase_ = phase::outside;
        if (bad_)
            return;
        if (current_.shape.rows.empty())
            return error(current_.line, "the pattern has no diagram");
        if (current_.attribute_line == 0)
            return error(current_.line,
                         "the pattern has no attribute line (anchor=ROW,COLUMN ...)");
        // An absent lettered diagram passes, as it has neither a line nor rows.
        if (!finish_diagram(current_.shape) || !finish_diagram(current_.letters))
            return;
        if (constraint_line_ != 0 && current_.constraint.empty())
            return error(constraint_line_, "the constraint is empty");
        patterns_.push_back(std::move(current_));
    }

    void read_attributes(int line, const std::string &text)
    {
        current_.attribute_line = line;
        phase_ = phase::letters;
        std::istringstream words(text);
        std::string word;
        while (words >> word) {
            // Splits at the first =, so further ones belong to the value: "a=b=c" has the key a
            // and the value "b=c". Values cannot hold blanks, since words are split at them.
            const auto equals = word.find('=');
            if (equals == std::string::npos || equals == 0 || equals + 1 == word.size()) {
                error(line, "attribute '" + word + "' needs the form key=value");
                return;
            }
            current_.attributes.emplace_back(word.substr(0, equals), word.substr(equals + 1));
        }
    }

    // One diagram row: cells, an edge row of - and +, and | at either end.
    void add_row(diagram &d, int line, const std::string &text, bool lettered)
    {
        // Blanks between cells carry no meaning, so "O X ." and "OX." are the same row.
        std::string compact;
        for (char c : text)
            if (c != ' ' && c != '\t')
                compact += c;
        if (d.line == 0)
            d.line = line;
        // An edge row is the top edge while no cells have been read, and the bottom edge
        // afterwards.
        if (compact.find_first_not_of("-+") == std::string::npos) {
            if (d.rows.empty()) {
                if (d.edge_top)
                    return error(line, "two edge rows above the diagram");
                d.edge_top = true;
            } else {
                if (d.edge_bottom)
                    return error(line, "two edge rows below the diagram");
                d.edge_bottom = true;
            }
            return;
        }
        if (d.edge_bottom)
            return error(line, "a board edge (-) inside the diagram");
        const bool left = compact.front() == '|';
        // The size check makes a lone | a left edge only. The row is then left without cells and
        // is refused below.
        const bool right = compact.size() > 1 && compact.back() == '|';
        std::string cells = compact.substr(left ? 1 : 0);
        if (right)
            cells.pop_back();
        for (char c : cells) {
            const bool letter = lettered && std::isalpha(static_cast<unsigned char>(c));
            if (c == '|')
                return error(line, "a side edge | belongs at the start or the end of a row");
            if (c == '-' || c == '+')
                return error(line, "a board edge row holds only - and +");
            if (!letter && std::string(cell_symbols).find(c) == std::string::npos)
                return error(line, std::string("unknown diagram symbol '") + c + "'");
        }
        if (cells.empty())
            return error(line, "a diagram row without points");
        // The first row of cells fixes the side edges and the width. Later rows must agree: after
        // "|.O", a row ".O" fails for its absent left edge and "|.OX" for having 3 points instead
        // of 2.
        if (d.rows.empty()) {
            d.edge_left = left;
            d.edge_right = right;
        } else {
            if (left != d.edge_left)
                return error(line, "the left edge | is drawn on some rows only");
            if (right != d.edge_right)
                return error(line, "the right edge | is drawn on some rows only");
            if (cells.size() != d.rows.front().cells.size())
                return error(line, "this row has " + std::to_string(cells.size()) +
                                       " points, the first row has " +
                                       std::to_string(d.rows.front().cells.size()));
        }
        d.rows.push_back({line, cells});
    }

    bool finish_diagram(const diagram &d)
    {
        // The line is set by an edge row too, so a diagram with a line but no rows consists of an
        // edge alone.
        if (d.line != 0 && d.rows.empty()) {
            error(d.line, "an edge row without a diagram");
            return false;
        }
        if ((d.edge_top && d.edge_bottom) || (d.edge_left && d.edge_right)) {
            error(d.line, "a pattern cannot lie on two opposite edges of the board");
            return false;
        }
        return true;
    }

    const std::string &file_;
    std::vector<diagnostic> &errors_;
    std::vector<pattern_source> patterns_;
    pattern_source current_;
    phase phase_ = phase::outside;
    // Set by error and cleared by start_pattern.
    bool bad_ = false;
    std::string comment_; // the comment lines read since the last other line
    bool skipping_ = false;
    int constraint_line_ = 0;
};

} // namespace

std::vector<pattern_source> read_pattern_file(const std::string &file, const std::string &text,
                                              std::vector<diagnostic> &errors)
{
    file_reader reader(file, errors);
    return reader.read(text);
}

} // namespace stonewit::patc
