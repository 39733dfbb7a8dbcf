/*
 * Turns UTF-8 text into RTF, character by character. AppendRtfText decodes with NextUtf8Char and
 * handles line ends itself; the rest goes to AppendRtfChar, which picks plain ASCII, a code page
 * byte or a Unicode escape, in that order.
 */
#include "RtfEscape.h"

#include "TextEncoding.h"

#include <cstdio>

unsigned char UnicodeToCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    // From 0x80 to 0x9F the code page differs from Unicode, so the table is searched backwards:
    // U+20AC is found at 0x80.
    for (unsigned byte = 0x80; byte < 0xA0; ++byte)
        if (c != 0 && Cp1252ToUnicode(static_cast<unsigned char>(byte)) == c)
            return static_cast<unsigned char>(byte);
    return 0;
}

void AppendUnicodeEscape(std::string& out, char32_t c)
{
    // RTF's \u takes a signed 16-bit number.
    const auto unit = [&](unsigned u) {
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, "\\u%d\\'3f", static_cast<int>(static_cast<short>(u)));
        out += buffer;
    };
    if (c >= 0x10000) {
        // U+1F600 leaves 0xF600 after the subtraction, which splits into 0xD83D and 0xDE00.
        unit(0xD800 + ((c - 0x10000) >> 10));
        unit(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        unit(c);
    }
}

void AppendRtfChar(std::string& out, char32_t c)
{
    if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += static_cast<char>(c);
        return;
    }
    if (c == '\t') {
        // The blank ends the control word; without it, following letters would be read as part of
        // the word.
        out += "\\tab ";
        return;
    }
    if (c >= 0x20 && c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    char buffer[24];
    // Control characters come back as themselves, below 0x80, and must not be written as bytes
    // here.
    if (const unsigned char byte = UnicodeToCp1252(c); byte >= 0x80) {
        std::snprintf(buffer, sizeof buffer, "\\'%02x", byte);
    } else if (c >= 0x80) {
        AppendUnicodeEscape(out, c);
        return;
    } else {
        return;  // other control characters carry nothing a reader could show
    }
    out += buffer;
}

char32_t NextUtf8Char(std::string_view text, size_t& pos)
{
    const size_t n = Utf8SequenceLength(text.substr(pos));
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (n <= 1) {
        ++pos;
        return n == 1 ? lead : Cp1252ToUnicode(lead);
    }
    // The mask strips the length bits of the lead byte. For "ä", C3 A4, it leaves 3, and 3 * 64 +
    // 0x24 is 0xE4.
    char32_t c = n == 2 ? lead & 0x1F : n == 3 ? lead & 0x0F : lead & 0x07;
    for (size_t k = 1; k < n; ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3F);
    pos += n;
    return c;
}

void AppendRtfText(std::string& out, std::string_view utf8)
{
    const std::string text = ToUtf8(utf8);
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextUtf8Char(text, i);
        if (c == '\r')
            continue;
        if (c == '\n')
            out += "\\par\r\n";
        else
            AppendRtfChar(out, c);
    }
}
