/*
 * Builds LIKE patterns byte by byte; Beginning adds its live star only after Literal has bracketed
 * the user's wildcards, so "5#" becomes "5[#]*".
 */
#include "CLikePattern.h"

std::string CLikePattern::Literal(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 8);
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

std::string CLikePattern::Beginning(const std::string& text)
{
    return Literal(text) + "*";
}
