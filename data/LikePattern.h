#pragma once
// LIKE patterns built from text a user typed: the typed characters match only themselves,
// the wildcards come from the program.
#include <string>

// text with each of the wildcard characters * ? # [ put in a list of its own ("[*]"), so
// that it matches only itself.
std::string LikeLiteral(const std::string& text);

// Removes the last whole character of a UTF-8 text; nothing when it is empty.
void DropLastChar(std::string& text);
// The number of characters of a UTF-8 text.
size_t CharCount(const std::string& text);
