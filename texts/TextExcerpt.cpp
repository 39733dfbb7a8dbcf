/*
 * Shortens texts for display on one line. OneLine flattens a stored text, while Start and
 * AroundDifference cut a line down to a limit. Cutting counts code points rather than bytes, so no
 * UTF-8 sequence is split.
 */
#include "TextExcerpt.h"

#include <algorithm>

#include "RtfEscape.h"
#include "StoredText.h"
#include "TextEncoding.h"

namespace {

constexpr const char* kCut = "…";

std::u32string Characters(std::string_view utf8)
{
    std::u32string out;
    for (size_t i = 0; i < utf8.size();)
        out += NextUtf8Char(utf8, i);
    return out;
}

// The characters [from, to) with "…" on each side where the line goes on.
std::string Piece(const std::u32string& line, std::size_t from, std::size_t to)
{
    // The "…" marks come on top of the characters taken, so a piece can be up to two characters
    // longer than the limit.
    std::string out = from > 0 ? kCut : "";
    for (std::size_t i = from; i < to; ++i)
        AppendUtf8(out, line[i]);
    if (to < line.size())
        out += kCut;
    return out;
}

}  // namespace

std::string TextExcerpt::OneLine(std::string_view stored)
{
    std::string plain = StoredText::Shown(stored);
    for (char& c : plain)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    const size_t first = plain.find_first_not_of(' ');
    // An empty text or one of blanks alone ends here, so both searches below find a character.
    if (first == std::string::npos)
        return {};
    return plain.substr(first, plain.find_last_not_of(' ') - first + 1);
}

std::string TextExcerpt::Start(std::string_view line, std::size_t limit)
{
    const std::u32string characters = Characters(line);
    return Piece(characters, 0, std::min(limit, characters.size()));
}

TextExcerpts TextExcerpt::AroundDifference(std::string_view before, std::string_view after, std::size_t limit)
{
    const std::u32string a = Characters(before);
    const std::u32string b = Characters(after);
    // When both lines fit they are returned whole, even if they are equal.
    if (a.size() <= limit && b.size() <= limit)
        return {std::string(before), std::string(after)};
    std::size_t same = 0;
    while (same < a.size() && same < b.size() && a[same] == b[same])
        ++same;
    // A third of the excerpt leads up to the difference, begun at a word where one begins
    // there; the rest shows the difference and what follows it.
    const std::size_t lead = limit / 3;
    // With limit 30 and the first difference at 50, lead is 10 and start is 40; a blank found at
    // 43 moves start to 44. A difference within the first 10 characters starts at 0.
    std::size_t start = same > lead ? same - lead : 0;
    if (start > 0) {
        const auto blank = std::find(a.begin() + static_cast<std::ptrdiff_t>(start),
                                     a.begin() + static_cast<std::ptrdiff_t>(same), U' ');
        if (blank != a.begin() + static_cast<std::ptrdiff_t>(same))
            start = static_cast<std::size_t>(blank - a.begin()) + 1;
    }
    // One start serves both lines because they are equal before the difference, and it never
    // exceeds the length of either.
    return {Piece(a, start, std::min(a.size(), start + limit)), Piece(b, start, std::min(b.size(), start + limit))};
}
