// The table that patc compiles from fixtures/test.db for these tests.
#pragma once

#include "patterns/patterns.h"

#include <cstring>

namespace stonewit {

extern const pattern_rec test_db[];
extern const pattern_note test_db_notes[];

// The record of the named pattern.
inline const pattern_rec &test_pattern(const char *name)
{
    int k = 0;
    while (test_db[k].elements != nullptr && std::strcmp(test_db[k].name, name) != 0)
        k++;
    return test_db[k];
}

} // namespace stonewit
