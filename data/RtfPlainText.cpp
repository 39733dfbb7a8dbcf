#include "RtfPlainText.h"

#include "TextEncoding.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

// Groups whose contents are never shown text: tables, document information, pictures,
// field instructions, list-number fallbacks, headers and footers.
bool IsHiddenDestination(std::string_view word)
{
    static constexpr std::string_view kHidden[] = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "objdata",
        "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
        "footerf", "footnote", "listtable", "listoverridetable", "revtbl", "rsidtbl",
        "xmlnstbl", "filetbl", "themedata", "colorschememapping", "latentstyles",
        "datastore", "generator", "fldinst", "pntext", "pntxta", "pntxtb", "listtext",
        "bkmkstart", "bkmkend", "nonshppict", "shpinst", "mmathPr"};
    for (auto hidden : kHidden)
        if (word == hidden)
            return true;
    return false;
}

struct GroupState {
    bool hidden = false;
    int fallbackLength = 1;  // \ucN: characters that stand in for each \u character
};

// Holds one pass over one text. The input is a view, so its characters must outlive the reader,
// and a second Read would start at the end of the input.
class RtfPlainReader {
public:
    explicit RtfPlainReader(std::string_view rtf) : m_in(rtf) {}

    std::string Read()
    {
        while (m_pos < m_in.size())
            ReadNext();
        // The last paragraph mark closes the document; it is no empty line of its own.
        if (!m_out.empty() && m_out.back() == '\n')
            m_out.pop_back();
        return m_out;
    }

private:
    void ReadNext()
    {
        const char c = m_in[m_pos];
        if (c == '{') {
            ++m_pos;
            // The new group goes on with a copy of the state, so groups nested in a hidden one are
            // hidden too.
            m_stack.push_back(m_state);
            m_groupStart = true;
            m_fallbackLeft = 0;
        } else if (c == '}') {
            ++m_pos;
            // A closing brace without an opening one leaves the state as it is.
            if (!m_stack.empty()) {
                m_state = m_stack.back();
                m_stack.pop_back();
            }
            m_groupStart = false;
            m_fallbackLeft = 0;
        } else if (c == '\\') {
            ++m_pos;
            ReadControl();
        } else if (c == '\r' || c == '\n' || c == '\0') {
            // Bare line breaks in the file are layout, not text. They leave m_groupStart set, so a
            // destination word on the next line still counts as first in its group.
            ++m_pos;
        } else {
            ReadText();
        }
    }

    void ReadText()
    {
        m_groupStart = false;
        const size_t n = Utf8SequenceLength(m_in.substr(m_pos));
        if (n > 1) {
            if (!TakeFallback() && !m_state.hidden)
                m_out.append(m_in.substr(m_pos, n));
            m_pos += n;
            return;
        }
        // A single byte is ASCII or no valid UTF-8; both are read through the code page, which
        // leaves ASCII as it is.
        EmitChar(Cp1252ToUnicode(static_cast<unsigned char>(m_in[m_pos++])));
    }

    void ReadControl()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (std::isalpha(static_cast<unsigned char>(c)))
            ReadControlWord();
        else
            ReadControlSymbol();
    }

    void ReadControlWord()
    {
        const size_t start = m_pos;
        // A word ends after 32 letters at the latest; what follows is read as text.
        while (m_pos < m_in.size() && m_pos - start < 32 &&
               std::isalpha(static_cast<unsigned char>(m_in[m_pos])))
            ++m_pos;
        const std::string_view word = m_in.substr(start, m_pos - start);
        bool hasParam = false;
        long param = 0;
        const size_t numberStart = m_pos;
        if (m_pos < m_in.size() && m_in[m_pos] == '-')
            ++m_pos;
        // Eleven characters are enough for a sign and ten digits.
        while (m_pos < m_in.size() && m_pos - numberStart < 11 &&
               std::isdigit(static_cast<unsigned char>(m_in[m_pos])))
            ++m_pos;
        if (m_pos > numberStart && std::isdigit(static_cast<unsigned char>(m_in[m_pos - 1]))) {
            hasParam = true;
            param = std::strtol(std::string(m_in.substr(numberStart, m_pos - numberStart)).c_str(),
                                nullptr, 10);
        } else {
            // A minus sign without digits is no parameter. The position goes back, so in "\par-"
            // the "-" is read as text.
            m_pos = numberStart;
        }
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;  // the blank only ends the word
        // The flag is saved before it is cleared, because OnControlWord needs to know whether this
        // word opened the group.
        const bool firstInGroup = m_groupStart;
        m_groupStart = false;
        OnControlWord(word, hasParam, param, firstInGroup);
    }

    void OnControlWord(std::string_view word, bool hasParam, long param, bool firstInGroup)
    {
        // The name hides the group just in first place: "{\info" does, the same word after some
        // text does not.
        if (firstInGroup && IsHiddenDestination(word)) {
            m_state.hidden = true;
        } else if (word == "bin") {
            // The raw bytes are jumped over, since a brace or backslash among them would otherwise
            // be read as RTF.
            SkipBinary(hasParam ? param : 0);
        } else if (word == "uc") {
            m_state.fallbackLength = hasParam && param >= 0 ? static_cast<int>(param) : 1;
        } else if (word == "u") {
            OnUnicode(hasParam ? param : 0);
        } else {
            m_fallbackLeft = 0;  // stand-in characters end at the next control word
            OnFormattingWord(word);
        }
    }

    void OnFormattingWord(std::string_view word)
    {
        // A table row becomes a line with tabs: "a\cell b\cell\row" gives "a", tab, "b", tab and a
        // line feed.
        if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row")
            EmitChar(U'\n');
        else if (word == "tab" || word == "cell")
            EmitChar(U'\t');
        else
            EmitNamedCharacter(word);
    }

    void EmitNamedCharacter(std::string_view word)
    {
        struct Named { std::string_view word; char32_t c; };
        static constexpr Named kNamed[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
            {"emspace", U' '}, {"enspace", U' '}, {"qmspace", U' '}};
        for (const auto& n : kNamed)
            if (word == n.word)
                EmitChar(n.c);
    }

    void ReadControlSymbol()
    {
        const char c = m_in[m_pos++];
        // m_groupStart stays set on the way out, so the word after "\*" is still treated as first
        // in the group.
        if (c == '*' && m_groupStart) {
            // An optional destination: a reader that does not know it skips the group.
            m_state.hidden = true;
            return;
        }
        m_groupStart = false;
        switch (c) {
        case '\'':
            ReadHexByte();
            break;
        case '\\': case '{': case '}':
            EmitChar(static_cast<unsigned char>(c));
            break;
        case '~':
            EmitChar(0x00A0);
            break;
        case '_':
            EmitChar(U'-');
            break;
        // A backslash before a line end is a paragraph mark. Of "\r\n" this takes the first
        // character, and ReadNext skips the second, so there is one line feed.
        case '\r': case '\n':
            EmitChar(U'\n');
            break;
        default:
            break;  // \- optional hyphen, \| and others show nothing
        }
    }

    void ReadHexByte()
    {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_in.size() &&
               std::isxdigit(static_cast<unsigned char>(m_in[m_pos]))) {
            const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(m_in[m_pos++])));
            // For \'e4 this gives 14 * 16 + 4 = 228, the code of "ä". A single digit is accepted
            // as well.
            value = value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
            ++digits;
        }
        if (digits > 0)
            EmitChar(Cp1252ToUnicode(static_cast<unsigned char>(value)));
    }

    void OnUnicode(long value)
    {
        // RTF writes the code as a signed 16-bit number: -4031 + 65536 is 61505, or U+F041.
        char32_t c = static_cast<char32_t>(value < 0 ? value + 65536 : value) & 0xFFFF;
        if (c >= 0xD800 && c < 0xDC00) {
            m_highSurrogate = c;
            m_fallbackLeft = m_state.fallbackLength;
            return;
        }
        // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        if (c >= 0xDC00 && c < 0xE000 && m_highSurrogate != 0)
            c = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (c - 0xDC00);
        // Cleared after any other code too, so that an old first half cannot pair with a later
        // second one.
        m_highSurrogate = 0;
        // A half without its partner is no character and has no valid UTF-8 form, so it is left
        // out.
        if (!m_state.hidden && c != 0 && (c < 0xD800 || c >= 0xE000))
            AppendUtf8(m_out, c);
        m_fallbackLeft = m_state.fallbackLength;
    }

    void SkipBinary(long count)
    {
        // A count that reaches past the end stops there, which ends Read's loop.
        if (count > 0)
            m_pos = std::min(m_in.size(), m_pos + static_cast<size_t>(count));
    }

    // A character that stands in for the preceding \u character is dropped.
    bool TakeFallback()
    {
        if (m_fallbackLeft <= 0)
            return false;
        --m_fallbackLeft;
        return true;
    }

    void EmitChar(char32_t c)
    {
        if (TakeFallback() || m_state.hidden || c == 0)
            return;
        AppendUtf8(m_out, c);
    }

    std::string_view m_in;
    size_t m_pos = 0;
    std::string m_out;
    std::vector<GroupState> m_stack;
    GroupState m_state;
    bool m_groupStart = false;
    int m_fallbackLeft = 0;
    // The first half of a surrogate pair waiting for its second, 0 when none is.
    char32_t m_highSurrogate = 0;
};

}  // namespace

// The first character alone decides: a blank before the brace makes the value plain text, and any
// text that starts with a brace counts as RTF.
bool IsRtfText(std::string_view value) { return !value.empty() && value.front() == '{'; }

std::string RtfToPlainText(std::string_view rtf) { return RtfPlainReader(rtf).Read(); }
