// Compiling a pattern source given as text, for the compiler's tests.
#pragma once

#include "compile.h"

#include <string>
#include <vector>

namespace stonewit::patc::testing {

struct compile_output {
    std::vector<compiled_pattern> database;
    std::vector<std::string> errors; // file:line: message
};

inline compile_output compile_text(const std::string &text,
                                   database_kind kind = database_kind::shape,
                                   const std::string &file = "test.db")
{
    std::vector<diagnostic> errors;
    compile_output out;
    out.database = compile_database({{file, text}}, kind, {"known_helper"}, errors);
    for (const diagnostic &d : errors)
        out.errors.push_back(format_diagnostic(d));
    return out;
}

} // namespace stonewit::patc::testing
