// patc, the pattern compiler: turns pattern sources into a C++ table.
//   patc --kind shape|connection --table NAME --helpers HEADER --output FILE.cpp [SOURCE...]
// Errors are printed as file:line: message; then nothing is written and the
// exit status is 1.
#include "compile.h"
#include "emit.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Reads the bytes unchanged. Returns false when the file cannot be opened; an empty file is no
// error and gives an empty text.
bool read_file(const std::string &path, std::string &text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Returns 2, so that a wrong command line can be told from a failed compilation, which exits with
// 1.
int usage()
{
    std::fputs("usage: patc --kind shape|connection --table NAME --helpers HEADER "
               "--output FILE.cpp [SOURCE...]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    using namespace stonewit::patc;
    std::string kind, table, helpers_path, output;
    std::vector<std::string> sources;
    for (int k = 1; k < argc; k++) {
        // An option that comes last has no value; it then falls through to the test for a leading
        // - and ends in the usage message.
        const bool has_value = k + 1 < argc;
        if (std::strcmp(argv[k], "--kind") == 0 && has_value)
            kind = argv[++k];
        else if (std::strcmp(argv[k], "--table") == 0 && has_value)
            table = argv[++k];
        else if (std::strcmp(argv[k], "--helpers") == 0 && has_value)
            helpers_path = argv[++k];
        else if (std::strcmp(argv[k], "--output") == 0 && has_value)
            output = argv[++k];
        else if (argv[k][0] == '-')
            return usage();
        else
            sources.emplace_back(argv[k]);
    }
    if ((kind != "shape" && kind != "connection") || table.empty() || helpers_path.empty() ||
        output.empty())
        return usage();

    // Done before the inputs are read, so a run that fails later leaves no table from an earlier
    // run behind. The result is ignored because the file may not exist yet.
    std::remove(output.c_str());
    std::string registry;
    if (!read_file(helpers_path, registry)) {
        std::fprintf(stderr, "patc: cannot read %s\n", helpers_path.c_str());
        return 1;
    }
    std::vector<source_file> files;
    for (const std::string &path : sources) {
        source_file file{path, ""};
        if (!read_file(path, file.text)) {
            std::fprintf(stderr, "patc: cannot read %s\n", path.c_str());
            return 1;
        }
        files.push_back(std::move(file));
    }

    std::vector<diagnostic> errors;
    const auto database =
        compile_database(files, kind == "shape" ? database_kind::shape : database_kind::connection,
                         read_helper_registry(registry), errors);
    // All errors found are printed, not just the first, before the run gives up.
    for (const diagnostic &d : errors)
        std::fprintf(stderr, "%s\n", format_diagnostic(d).c_str());
    if (!errors.empty())
        return 1;

    std::vector<std::string> names;
    // Keeps the part after the last slash. Without a slash find_last_of gives npos, and npos + 1
    // wraps to 0, so the whole path is kept.
    for (const std::string &path : sources)
        names.push_back(path.substr(path.find_last_of('/') + 1));
    // The text goes to a file beside the output and is renamed when complete, so the output name
    // never stands for a half-written table. The inner block closes the stream before the rename.
    const std::string temporary = output + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << emit_database(database, table, helpers_path, names);
        // Catches a file that could not be opened as well as a failed write, since both leave the
        // stream in a failed state.
        if (!out.flush()) {
            std::fprintf(stderr, "patc: cannot write %s\n", output.c_str());
            std::remove(temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "patc: cannot write %s\n", output.c_str());
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
