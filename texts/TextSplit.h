#pragma once
// How a shown text is split into the record's title and text when it is saved: the first
// line is the title, the text begins after its line end and the one empty line the view
// puts between title and text; further empty lines belong to the text. A content without
// any line end is all text.
#include <cstddef>
#include <string>
#include <string_view>

struct TextSplitPositions {
    std::size_t titleEnd = 0;   // the title is [0, titleEnd)
    std::size_t textStart = 0;  // the text is [textStart, end)
};

class TextSplit {
public:
    // Positions in the units of the string given: characters of a wide string (what the
    // text control counts), bytes of UTF-8; line ends are CR, LF or both.
    static TextSplitPositions Find(std::wstring_view content);
    static TextSplitPositions Find(std::string_view content);

    // The title and text of UTF-8 content, cut at those positions.
    TextSplit(std::string_view content);
    const std::string& Title() const { return m_title; }
    const std::string& Text() const { return m_text; }

private:
    std::string m_title;
    std::string m_text;
};
