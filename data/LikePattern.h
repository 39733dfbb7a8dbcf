#pragma once
// LIKE patterns built from text a user typed: the typed characters match only themselves,
// the wildcards come from the program.
#include <string>

// text with each of the wildcard characters * ? # [ put in a list of its own ("[*]"), so
// that it matches only itself.
std::string LikeLiteral(const std::string& text);
