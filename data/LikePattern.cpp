/*
 * Escapes typed text for LIKE, so "a*b" becomes "a[*]b", and handles UTF-8 by whole characters.
 */
#include "LikePattern.h"

std::string LikeLiteral(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '*' || c == '?' || c == '#' || c == '[') {
            out += '[';
            out += c;
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

void DropLastChar(std::string& text)
{
    // Continuation bytes (10xxxxxx) go first, then their lead byte: "ä" (C3 A4) loses both.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

size_t CharCount(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}
