/*
 * Builds a rich text as a list of runs and gives its text back. Append merges pieces of equal
 * style and alignment, so the number of runs does not show how many pieces were added.
 */
#include "RtfDocument.h"

bool HoldsGlyphCodes(std::string_view utf8)
{
    // U+F000..U+F0FF is EF 80 80 .. EF 83 BF in UTF-8.
    for (size_t i = 0; i + 1 < utf8.size(); ++i)
        if (static_cast<unsigned char>(utf8[i]) == 0xEF && (static_cast<unsigned char>(utf8[i + 1]) & 0xFC) == 0x80)
            return true;
    return false;
}

void RtfDocument::Append(std::string_view text, const RtfCharStyle& given, RtfAlignment alignment)
{
    if (text.empty())
        return;
    RtfCharStyle style = given;
    // The charset is settled before the comparison below; otherwise equal pieces read with
    // different charsets would not merge.
    if (style.faceName == kGlyphFaceName)
        style.charset = HoldsGlyphCodes(text) ? kRtfSymbolCharset : 0;
    if (!runs.empty() && runs.back().alignment == alignment && runs.back().style == style) {
        runs.back().text += text;
        return;
    }
    runs.push_back(RtfRun{std::string(text), style, alignment});
}

std::string RtfDocument::PlainText(std::string_view lineEnd) const
{
    std::string out;
    for (const auto& run : runs) {
        for (const char c : run.text) {
            if (c == '\n')
                out += lineEnd;
            else
                out += c;
        }
    }
    // The loop has just written this last line feed as lineEnd, so exactly that length comes off:
    // "a\n" with "\r\n" gives "a".
    if (!runs.empty() && !runs.back().text.empty() && runs.back().text.back() == '\n')
        out.resize(out.size() - lineEnd.size());
    return out;
}

std::string RtfDocument::Text() const
{
    std::string out;
    for (const auto& run : runs)
        out += run.text;
    return out;
}
