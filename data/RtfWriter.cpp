/*
 * Writes a document's runs as RTF in two passes. Building the writer collects the fonts and
 * colours the runs use; Write then puts out the header, the tables and the text, whose \f and \cf
 * numbers follow the order of those lists. A paragraph is opened when its first character or its
 * line end arrives, and formatting is written only where it differs from the last written.
 */
#include "RtfWriter.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "RtfEscape.h"

namespace {

struct FontKey {
    std::string face;
    int charset = 0;
    bool operator==(const FontKey&) const = default;
};

// A run of the program's own font that holds only standard characters (its symbols as
// Unicode) is named with its face but as ordinary text: other programs then draw the
// symbols from any font that has them instead of reading the bytes as glyph codes.
FontKey FontOf(const RtfRun& run)
{
    // The result depends on the text as well as the style: runs of the program's own symbol font
    // with and without glyph codes get different charsets, and so separate entries in the font
    // table.
    const RtfCharStyle& style = run.style;
    const bool symbol = style.IsSymbolFont() && (style.faceName != kGlyphFaceName || HoldsGlyphCodes(run.text));
    return {style.faceName, symbol ? kRtfSymbolCharset : style.charset == kRtfSymbolCharset ? 0 : style.charset};
}

bool IsDefaultFont(const FontKey& font) { return font == FontKey{}; }

// Appends an item it does not find. WriteStyle relies on the constructor having added its items,
// as the tables are already written by then.
template <typename T>
size_t IndexOf(std::vector<T>& list, const T& item)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == item)
            return i;
    list.push_back(item);
    return list.size() - 1;
}

class RtfDocumentWriter {
public:
    explicit RtfDocumentWriter(const RtfDocument& document) : m_document(document)
    {
        // Fonts count from 1: a run without a face takes the reader's default font, and
        // no \deff names one.
        for (const auto& run : document.runs) {
            if (!IsDefaultFont(FontOf(run)))
                IndexOf(m_fonts, FontOf(run));
            if (!run.style.colour.automatic)
                IndexOf(m_colours, run.style.colour);
        }
    }

    std::string Write()
    {
        m_out = "{\\rtf1\\ansi\\ansicpg1252\\uc1";
        WriteFontTable();
        WriteColourTable();
        m_out += "\r\n";
        for (const auto& run : m_document.runs)
            WriteRun(run);
        m_out += "}";
        return std::move(m_out);
    }

private:
    void WriteFontTable()
    {
        if (m_fonts.empty())
            return;
        m_out += "{\\fonttbl";
        for (size_t i = 0; i < m_fonts.size(); ++i) {
            Format("{\\f%zu\\fnil\\fcharset%d ", i + 1, m_fonts[i].charset);
            AppendPlain(m_fonts[i].face);
            m_out += ";}";
        }
        m_out += "}";
    }

    void WriteColourTable()
    {
        if (m_colours.empty())
            return;
        m_out += "{\\colortbl ;";  // entry 0 is the reader's own colour
        for (const auto& c : m_colours)
            Format("\\red%d\\green%d\\blue%d;", c.red, c.green, c.blue);
        m_out += "}";
    }

    void WriteRun(const RtfRun& run)
    {
        const std::string& text = run.text;
        const FontKey font = FontOf(run);
        for (size_t i = 0; i < text.size();) {
            // Opening waits for a character, so a "\n" at the very end of the text starts no
            // further paragraph.
            if (m_atParagraphStart)
                OpenParagraph(run.alignment);
            // The font is compared as well, because two runs of equal style can differ in FontOf.
            if (!m_styleWritten || !(m_written == run.style) || !(m_writtenFont == font))
                WriteStyle(run.style, font);
            const char32_t c = NextUtf8Char(text, i);
            if (c == U'\n') {
                m_out += "\\par\r\n";
                m_atParagraphStart = true;
            } else if (c != U'\r') {
                WriteChar(c, font.charset == kRtfSymbolCharset);
            }
        }
    }

    void OpenParagraph(RtfAlignment alignment)
    {
        // Indexed by the value of RtfAlignment, so the order here must match the enumeration.
        static constexpr const char* kAlignment[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        m_out += "\\pard";
        m_out += kAlignment[static_cast<int>(alignment)];
        m_out += ' ';
        m_atParagraphStart = false;
    }

    void WriteStyle(const RtfCharStyle& style, const FontKey& font)
    {
        // \plain clears the character formatting, so only what is switched on has to follow.
        m_out += "\\plain";
        if (!IsDefaultFont(font))
            Format("\\f%zu", IndexOf(m_fonts, font) + 1);
        Format("\\fs%d", style.halfPoints);
        if (style.bold)
            m_out += "\\b";
        if (style.italic)
            m_out += "\\i";
        if (style.underline)
            m_out += "\\ul";
        if (style.strikeOut)
            m_out += "\\strike";
        if (!style.colour.automatic)
            Format("\\cf%zu", IndexOf(m_colours, style.colour) + 1);
        // The blank ends the last control word; without it "\fs24" before the text "5" would read
        // as \fs245.
        m_out += ' ';
        m_written = style;
        m_writtenFont = font;
        m_styleWritten = true;
    }

    // In a symbol font a byte is a glyph code, so glyph codes go out as bytes and any
    // other character as a Unicode escape, which no reader takes for a glyph.
    void WriteChar(char32_t c, bool symbolFont)
    {
        if (!symbolFont) {
            AppendRtfChar(m_out, c);
        } else if (c >= kGlyphCodeBase && c <= kGlyphCodeBase + 0xFF) {
            Format("\\'%02x", static_cast<unsigned>(c - kGlyphCodeBase));
        } else if (c == U'\t') {
            m_out += "\\tab ";
        } else if (c < 0x10000 && c >= 0x20) {
            AppendUnicodeEscape(m_out, c);
        } else {
            AppendRtfChar(m_out, c);
        }
    }

    void AppendPlain(std::string_view utf8)
    {
        for (size_t i = 0; i < utf8.size();) {
            const char32_t c = NextUtf8Char(utf8, i);
            // A ';' ends a font table entry, so one inside a name would cut the name short.
            if (c != U';')
                AppendRtfChar(m_out, c);
        }
    }

    template <typename... Args>
    void Format(const char* format, Args... args)
    {
        // Output beyond 63 characters is cut, so font names go through AppendPlain instead.
        char buffer[64];
        const int n = std::snprintf(buffer, sizeof buffer, format, args...);
        if (n > 0)
            m_out.append(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1));
    }

    const RtfDocument& m_document;
    std::vector<FontKey> m_fonts;
    std::vector<RtfColour> m_colours;
    std::string m_out;
    bool m_atParagraphStart = true;
    RtfCharStyle m_written;
    FontKey m_writtenFont;
    bool m_styleWritten = false;
};

}  // namespace

std::string WriteRtf(const RtfDocument& document) { return RtfDocumentWriter(document).Write(); }

std::string WriteStoredRtf(RtfDocument document)
{
    // An empty document gets no mark. Text "a\n" becomes "a\n\n", and ReadStoredRtf takes one line
    // end off again.
    if (!document.runs.empty()) {
        const RtfRun& last = document.runs.back();
        document.Append("\n", last.style, last.alignment);
    }
    return WriteRtf(document);
}
