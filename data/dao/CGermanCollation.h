#pragma once
// German, case-insensitive comparison of texts inside the database: the collation that
// text columns made by this layer carry, and the LIKE operator with the wildcards the
// program writes (* any run of characters, ? one character, # one digit, [a-z] [!a-z]
// one character of (not of) a list). "münchen" equals "München"; "Überlingen" sorts
// before "Zwickau"; accents still count ("Muller" is not "Müller").
#include <string>

struct sqlite3;

class CGermanCollation {
public:
    // The collation's name in column declarations.
    static constexpr const char* kName = "GERMAN_CI";

    // Registers the collation and replaces LIKE on the connection.
    static void Register(sqlite3* db);

    // <0, 0, >0 as a sorts before, with or after b.
    static int Compare(const std::string& a, const std::string& b);
    // Bytes that compare (as bytes) as Compare compares the texts: for sorting many rows,
    // each text is turned into its key once.
    static std::string SortKey(const std::string& text);
    // Whether text begins with prefix, case ignored letter by letter ("mü" begins
    // "München"); accents count, as in Compare.
    static bool StartsWith(const std::string& text, const std::string& prefix);
    // The LIKE test; escape 0 for none.
    static bool LikeMatch(const std::string& pattern, const std::string& text,
                          char32_t escape = 0);
};
