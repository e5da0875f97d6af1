/*
 * Turns the text of a game record into a flat list of events plus size, komi and handicap. The
 * parser walks the text once, character by character: the outer loop finds nodes, each node
 * collects its properties with their values, and each property is then turned into events or game
 * fields. The first error ends the reading, with a message that names a line where one applies.
 * Points are kept as letter indices without regard to the board, and whether the moves are legal
 * is left to the loader.
 */
#include "sgf/sgf_reader.h"

#include "board/board.h"
#include "parse_number.h"

#include <optional>

namespace stonewit {

namespace {

// The index of an SGF coordinate letter, or -1.
int letter_index(char c)
{
    // Small letters give 0 to 25 and capitals 26 to 51, so 'd' is 3 and 'C' is 28. The parser also
    // uses -1 to see where a property name ends.
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 26;
    return -1;
}

class sgf_parser {
public:
    sgf_parser(std::string_view text, sgf_game &game) : text_(text), game_(game) {}

    // Reads the main line into the game; false with error() set.
    bool parse();
    const std::string &error() const { return error_; }

private:
    bool fail_at(int line, const std::string &message)
    {
        error_ = "line " + std::to_string(line) + ": " + message;
        return false;
    }
    bool fail(const std::string &message) { return fail_at(line_, message); }
    bool fail_property(const std::string &message) { return fail_at(property_line_, message); }

    bool at_end() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }
    // The one place that moves pos_ forward, which keeps line_ right for the messages. Like
    // peek(), it must not be called at the end of the text.
    char next()
    {
        char c = text_[pos_++];
        if (c == '\n')
            line_++;
        return c;
    }
    void skip_space()
    {
        while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\r' || peek() == '\n'))
            next();
    }

    bool read_value(std::string &value);
    bool read_node();
    bool take_property(const std::string &name, const std::vector<std::string> &values);
    bool take_points(sgf_event_kind kind, const std::vector<std::string> &values);
    bool take_move(int colour, const std::string &value);

    std::string_view text_;
    sgf_game &game_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int property_line_ = 1;
    int nodes_ = 0;
    std::optional<sgf_event> node_move_;  // the move of the node being read
    std::string error_;
};

bool sgf_parser::parse()
{
    // Anything before the first game tree (a mail header, say) is ignored.
    while (!at_end() && peek() != '(')
        next();
    if (at_end()) {
        error_ = "no game record found";
        return false;
    }
    next();
    skip_space();
    if (at_end() || peek() != ';')
        return fail("a game must start with a node (';')");
    // The main line is every node up to the first ')': a '(' only opens the
    // first variation, which continues the main line, and the variations
    // after it come only after that ')'.
    for (;;) {
        skip_space();
        if (at_end())
            return fail("the file ends inside the game (missing ')')");
        char c = peek();
        if (c == ')')
            return true;
        // In "(;B[aa](;W[bb])(;W[cc]))" this '(' is stepped over, W[bb] is read as the next node
        // and the ')' after it ends the reading, so W[cc] is not looked at.
        if (c == '(') {
            next();
            continue;
        }
        if (c != ';') {
            // Control characters and bytes beyond ASCII are not quoted, whether char is signed or
            // not, so the message stays printable.
            if (c > ' ' && c < 0x7f)
                return fail(std::string("unexpected '") + c + "'");
            return fail("unexpected character");
        }
        next();
        if (!read_node())
            return false;
    }
}

bool sgf_parser::read_value(std::string &value)
{
    value.clear();
    // A missing ']' is noticed at the end of the text, so the line of the '[' is kept to point the
    // message at the value left open.
    int start = line_;
    next();  // '['
    while (!at_end()) {
        char c = next();
        if (c == ']')
            return true;
        // A backslash makes the next character literal, so an escaped ']' does not end the value.
        // Before a line break it drops the break, and "\r\n" counts as a single one.
        if (c == '\\') {
            if (at_end())
                break;
            c = next();
            if (c == '\r' && !at_end() && peek() == '\n')
                next();
            if (c == '\n' || c == '\r')
                continue;  // a soft line break
        }
        value += c;
    }
    return fail_at(start, "a property value has no closing ']'");
}

bool sgf_parser::read_node()
{
    // The move waits here until the node ends: ";B[dd]AB[cc]" puts the setup stone into the events
    // first and the move after it.
    node_move_.reset();
    std::string name;
    std::vector<std::string> values;
    for (;;) {
        skip_space();
        if (at_end() || letter_index(peek()) < 0)
            break;
        // Lower-case letters in a name are an old long form ("AddBlack");
        // only the capitals count.
        name.clear();
        std::string written;  // the name as it stands, for messages
        property_line_ = line_;
        while (!at_end() && letter_index(peek()) >= 0) {
            char c = next();
            if (written.size() < 8)
                written += c;
            if (c >= 'A' && c <= 'Z')
                name += c;
        }
        skip_space();
        values.clear();
        while (!at_end() && peek() == '[') {
            values.emplace_back();
            if (!read_value(values.back()))
                return false;
            skip_space();
        }
        if (values.empty())
            return fail_property("property " + written + " has no value");
        if (!take_property(name, values))
            return false;
    }
    // Setup stones of a node stand before its move.
    if (node_move_)
        game_.events.push_back(*node_move_);
    // Counted after the properties are read, so that take_property sees 0 throughout the root
    // node.
    nodes_++;
    return true;
}

// Acts on the properties a game needs and skips others by returning true. Setup stones, player and
// moves count in any node. Expects at least one value, which read_node has checked; apart from
// setup stones, the first value is used and further ones are ignored.
bool sgf_parser::take_property(const std::string &name, const std::vector<std::string> &values)
{
    const std::string &value = values.front();
    const bool root = nodes_ == 0;
    if (name == "B" || name == "W")
        return take_move(name == "B" ? BLACK : WHITE, value);
    if (name == "AB")
        return take_points(sgf_event_kind::add_black, values);
    if (name == "AW")
        return take_points(sgf_event_kind::add_white, values);
    if (name == "AE")
        return take_points(sgf_event_kind::add_empty, values);
    if (name == "PL") {
        char c = value.empty() ? '\0' : value[0];
        if (c != 'B' && c != 'b' && c != 'W' && c != 'w')
            return fail_property("PL must name Black or White");
        game_.events.push_back({sgf_event_kind::player, c == 'B' || c == 'b' ? BLACK : WHITE, 0, 0,
                                0, 0, property_line_});
        return true;
    }
    if (!root)
        return true;  // the game information below belongs to the root only
    if (name == "GM") {
        long long kind = 0;
        if (!parse_integer(value, kind) || kind != 1)
            return fail_property("not a Go game record (GM must be 1)");
    } else if (name == "SZ") {
        // "19", or "19:19" for the same size in both directions.
        std::size_t colon = value.find(':');
        // "19" has no colon, so substr takes the whole text and rows copies columns; "19:13" gives
        // two different numbers and is refused. The range check comes before the cast to int, so
        // the cast loses nothing.
        long long columns = 0;
        if (!parse_integer(std::string_view(value).substr(0, colon), columns))
            return fail_property("SZ is not a board size");
        long long rows = columns;
        if (colon != std::string::npos &&
            !parse_integer(std::string_view(value).substr(colon + 1), rows))
            return fail_property("SZ is not a board size");
        if (rows != columns)
            return fail_property("only square boards are supported");
        if (columns < 3 || columns > MAX_BOARD)
            return fail_property("board size " + std::to_string(columns) +
                                 " is not supported (3 to 21)");
        game_.size = static_cast<int>(columns);
    } else if (name == "KM") {
        if (!parse_float(value, game_.komi))
            return fail_property("KM is not a komi");
        game_.has_komi = true;
    } else if (name == "HA") {
        long long handicap = 0;
        if (!parse_integer(value, handicap) || handicap < 0 || handicap > MAX_POINTS)
            return fail_property("HA is not a number of stones");
        // HA[0] sets this too, which tells it apart from a record without HA.
        game_.has_handicap = true;
        game_.handicap = static_cast<int>(handicap);
    }
    return true;
}

bool sgf_parser::take_points(sgf_event_kind kind, const std::vector<std::string> &values)
{
    for (const std::string &value : values) {
        // "cd", or "cd:fg" for every point of the rectangle between the two.
        bool single = value.size() == 2;
        bool rectangle = value.size() == 5 && value[2] == ':';
        if (!single && !rectangle)
            return fail_property("a setup value is not a point");
        // "cd:fg" gives column 2, row 3 and last column 5, last row 6; a single "cd" repeats its
        // own letters as the second corner. The corners may come in any order, and they are not
        // compared with the board size here, since SZ may stand later in the node.
        sgf_event event{kind,
                        EMPTY,
                        letter_index(value[0]),
                        letter_index(value[1]),
                        letter_index(value[single ? 0 : 3]),
                        letter_index(value[single ? 1 : 4]),
                        property_line_};
        if (event.column < 0 || event.row < 0 || event.last_column < 0 || event.last_row < 0)
            return fail_property("a setup value is not a point");
        game_.events.push_back(event);
    }
    return true;
}

bool sgf_parser::take_move(int colour, const std::string &value)
{
    if (node_move_)
        return fail_property("a node holds two moves");
    // Column -1 marks a pass and stays for an empty value. "tt" becomes 19, 19 and is left to the
    // loader, which judges it by the board size.
    sgf_event event{sgf_event_kind::move, colour, -1, -1, -1, -1, property_line_};
    if (!value.empty()) {
        if (value.size() != 2 || letter_index(value[0]) < 0 || letter_index(value[1]) < 0)
            return fail_property("a move is not a point");
        event.column = event.last_column = letter_index(value[0]);
        event.row = event.last_row = letter_index(value[1]);
    }
    node_move_ = event;
    return true;
}

} // namespace

bool read_sgf(std::string_view text, sgf_game &game, std::string &error)
{
    // Drops what the caller's game held before. The parser fills it as it goes, so after a failure
    // it may hold part of a record.
    game = sgf_game{};
    sgf_parser parser(text, game);
    if (parser.parse())
        return true;
    error = parser.error();
    return false;
}

} // namespace stonewit
