#pragma once
// LIKE cannot use an index by itself. For "column LIKE 'Mün*'" on a text column in the
// German collation, every text that matches lies between "Mün" and "Mün" followed by
// U+FFFF (the character that sorts after all others), so the condition becomes
//   (column LIKE 'Mün*' AND column >= 'Mün' AND column < 'Mün\uFFFF')
// which selects the same rows and lets an index on the column find them. A pattern that
// begins with a wildcard, NOT LIKE, LIKE ... ESCAPE, a left side that is not a plain
// column, and statements with subqueries stay as they are.
#include <string>

#include "COleVariant.h"

struct sqlite3;

class CLikeRange {
public:
    // sql is SQLite text with ?N placeholders whose values are params; the range bounds
    // of placeholder patterns are appended to params.
    static std::string Rewrite(sqlite3* db, const std::string& sql, CDaoParameters& params);
    // The characters of a pattern before its first wildcard; a one-character list
    // ("[*]") counts as its character.
    static std::string LiteralPrefix(const std::string& pattern);
};
