#include "TextSplit.h"

namespace {

template <typename Char>
bool IsLineEnd(Char c)
{
    return c == Char('\r') || c == Char('\n');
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
    while (end < content.size() && IsLineEnd(content[end]))
        ++end;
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
