#include "TextSplit.h"

namespace {

template <typename Char>
bool IsLineEnd(Char c)
{
    return c == Char('\r') || c == Char('\n');
}

// The position after the line end at `at`: CR LF counts as one.
template <typename Char>
std::size_t AfterLineEnd(std::basic_string_view<Char> content, std::size_t at)
{
    if (content[at] == Char('\r') && at + 1 < content.size() && content[at + 1] == Char('\n'))
        return at + 2;
    return at + 1;
}

template <typename Char>
TextSplitPositions FindIn(std::basic_string_view<Char> content)
{
    TextSplitPositions at;
    std::size_t end = 0;
    while (end < content.size() && !IsLineEnd(content[end]))
        ++end;
    if (end == content.size())
        return at;  // no line end: no title, all of it is text
    at.titleEnd = end;
    end = AfterLineEnd(content, end);
    // The one empty line the view shows between title and text is the view's; any
    // further empty line is the user's and goes with the text, so that the text shows
    // again as it was saved.
    if (end < content.size() && IsLineEnd(content[end]))
        end = AfterLineEnd(content, end);
    // A title with nothing after it keeps an empty text rather than saving the title
    // a second time as the text.
    at.textStart = end;
    return at;
}

}  // namespace

TextSplitPositions TextSplit::Find(std::wstring_view content) { return FindIn(content); }

TextSplitPositions TextSplit::Find(std::string_view content) { return FindIn(content); }

TextSplit::TextSplit(std::string_view content)
{
    const TextSplitPositions at = Find(content);
    m_title = std::string(content.substr(0, at.titleEnd));
    m_text = std::string(content.substr(at.textStart));
}
