// Reading pattern source files into their parts: the diagram, the attribute
// line, the lettered diagram and the constraint text, with line numbers.
// Only the layout is checked here; what the parts mean is checked by the
// compiler (compile.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace stonewit::patc {

struct diagnostic {
    std::string file;
    int line;
    std::string message;
};

// "file:line: message"
std::string format_diagnostic(const diagnostic &d);

struct diagram_row {
    int line;
    std::string cells; // one character a point, spaces and edges removed
};

struct diagram {
    int line = 0; // of the first row, edges included; 0 when there is no diagram
    std::vector<diagram_row> rows;
    bool edge_top = false, edge_bottom = false, edge_left = false, edge_right = false;
};

struct source_line {
    int line;
    std::string text;
};

struct pattern_source {
    std::string file;
    int line; // of the "pattern NAME" line
    std::string name;
    std::string idea; // the first sentence of the comment right above the pattern, if any
    diagram shape;
    int attribute_line = 0;
    std::vector<std::pair<std::string, std::string>> attributes; // key, value, as written
    diagram letters;                                             // the lettered copy, if any
    std::vector<source_line> constraint;                         // the expression, one entry a line
};

// Splits one source file into patterns. Layout errors are appended to
// `errors`; a pattern with a layout error is left out.
std::vector<pattern_source> read_pattern_file(const std::string &file, const std::string &text,
                                              std::vector<diagnostic> &errors);

} // namespace stonewit::patc
