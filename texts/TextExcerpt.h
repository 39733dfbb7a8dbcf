#pragma once
// What a question shows of a text that changed: its versions side by side, each on one
// line and cut to a few words. Two versions are cut at the same place, a little before the
// first character in which they differ, so that the difference shows in both however far
// into the texts it lies. Lengths count characters, not bytes: no cut splits an umlaut.
#include <cstddef>
#include <string>
#include <string_view>

struct TextExcerpts {
    std::string before;
    std::string after;
};

class TextExcerpt {
public:
    // A stored value (RTF or plain text) as the user reads it: plain text on one line,
    // without blanks at its ends.
    static std::string OneLine(std::string_view stored);
    // The start of a line, at most limit characters, with "…" where it was cut.
    static std::string Start(std::string_view line, std::size_t limit);
    // Two lines cut around their first difference: at most limit characters each, with
    // "…" where a cut was made; lines of at most limit characters stay whole.
    static TextExcerpts AroundDifference(std::string_view before, std::string_view after, std::size_t limit);
};
