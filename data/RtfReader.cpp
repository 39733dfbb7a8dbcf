/*
 * Turns RTF into runs of styled UTF-8 text in one pass from front to back. Each step takes a
 * brace, a control word, a control symbol or a piece of text: braces save and restore the state,
 * control words change it, and text goes through EmitByte and EmitChar to wherever the current
 * destination sends it. Runs wait in a paragraph buffer until the paragraph ends, since its
 * alignment is settled only then. A reader object serves for one document, which Read moves out.
 */
#include "RtfReader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <vector>

#include "GlyphSymbols.h"
#include "RtfEscape.h"
#include "TextEncoding.h"

namespace {

// Groups whose contents are never shown text: document information, pictures, objects,
// field instructions, list-number fallbacks, headers and footers, style sheets.
bool IsHiddenDestination(std::string_view word)
{
    // Compared without the backslash and with case. fldrslt is not listed, so a field shows its
    // result while its instruction is skipped.
    static constexpr std::string_view kHidden[] = {
        "stylesheet", "info", "pict", "object", "objdata", "header", "headerl", "headerr",
        "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "listtable",
        "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "filetbl", "themedata",
        "colorschememapping", "latentstyles", "datastore", "generator", "fldinst", "pntext",
        "pntxta", "pntxtb", "listtext", "bkmkstart", "bkmkend", "nonshppict", "shpinst",
        "mmathPr", "panose", "falt", "fontemb", "fontfile"};
    return std::find(std::begin(kHidden), std::end(kHidden), word) != std::end(kHidden);
}

bool IsUnderlineWord(std::string_view word)
{
    // \ul and its kinds (\uld dotted, \uldb double, \ulw words, ...); \ulc is its colour.
    return word.starts_with("ul") && word != "ulnone" && word != "ulc";
}

// Where emitted characters go. Skip passes on to nested groups, because an opening brace copies
// the state, and lasts until the group it began in closes.
enum class Destination { Text, Skip, FontTable, ColourTable };

struct CharState {
    int font = INT_MIN;  // not chosen: the document's default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int colour = 0;
};

// What an opening brace saves and the closing one brings back. The fonts, the colours and the
// default font are kept in the reader instead and outlast the group that set them.
struct GroupState {
    Destination destination = Destination::Text;
    CharState chars;
    RtfAlignment alignment = RtfAlignment::Left;
    int fallbackLength = 1;  // \ucN: characters that stand in for each \u character
};

struct FontEntry {
    std::string name;
    int charset = 0;
};

// Deeper nesting than this only counts braces, so a flood of "{" cannot eat the memory.
constexpr size_t kMaxGroupDepth = 4096;

// The bounds stay clear of INT_MIN, which marks a font as not chosen or no font entry as open, so
// no number in the text can pass for that mark. They also leave room for OnUnicode to add 65536.
int ClampToInt(long value)
{
    return static_cast<int>(std::clamp<long>(value, INT_MIN / 2, INT_MAX / 2));
}

class RtfStyledReader {
public:
    explicit RtfStyledReader(std::string_view rtf) : m_in(rtf) {}

    RtfDocument Read()
    {
        // ReadNext moves m_pos forward by at least one byte per call, so the loop ends.
        while (m_pos < m_in.size())
            ReadNext();
        FlushParagraph();
        return std::move(m_document);
    }

private:
    void ReadNext()
    {
        const char c = m_in[m_pos];
        if (c == '{') {
            ++m_pos;
            OpenGroup();
        } else if (c == '}') {
            ++m_pos;
            CloseGroup();
        } else if (c == '\\') {
            ++m_pos;
            ReadControl();
        } else if (c == '\r' || c == '\n' || c == '\0') {
            // A raw line break is layout of the source, not text. It leaves m_groupStart alone, so
            // a destination word may stand on the line after its brace.
            ++m_pos;
        } else {
            ReadText();
        }
    }

    void OpenGroup()
    {
        if (m_stack.size() < kMaxGroupDepth)
            m_stack.push_back(m_state);
        else
            ++m_ignoredDepth;
        m_groupStart = true;
        m_fallbackLeft = 0;
    }

    void CloseGroup()
    {
        // Ignored groups are the innermost ones, so they close before anything is popped. A
        // surplus closing brace pops nothing.
        if (m_ignoredDepth > 0) {
            --m_ignoredDepth;
        } else if (!m_stack.empty()) {
            // Must come before the state is restored, as the destination is that of the closing
            // group. It stores an entry that lacks its ';'; otherwise CommitFont finds none open.
            if (m_state.destination == Destination::FontTable)
                CommitFont();
            const bool documentEnds = m_stack.size() == 1;
            if (documentEnds)
                FlushParagraph();  // the last paragraph keeps the format it ends in
            m_state = m_stack.back();
            m_stack.pop_back();
            m_styleValid = false;
            if (documentEnds)
                m_pos = m_in.size();  // what follows the document's last brace is no text
        }
        m_groupStart = false;
        m_fallbackLeft = 0;
    }

    void ReadText()
    {
        m_groupStart = false;
        size_t next = m_pos;
        const char32_t c = NextUtf8Char(m_in, next);
        const size_t n = next - m_pos;
        // Only the shortest form of a character counts as UTF-8; other bytes are
        // Windows-1252 as in any older document.
        const bool wellFormed = n == 2 || (n == 3 && c >= 0x800 && (c < 0xD800 || c >= 0xE000)) ||
                                (n == 4 && c >= 0x10000 && c <= 0x10FFFF);
        // Plain ASCII (n is 1) takes this branch too, and has to: only EmitByte turns a byte into
        // a glyph code when the font is a symbol font.
        if (!wellFormed) {
            EmitByte(static_cast<unsigned char>(m_in[m_pos++]));
            return;
        }
        m_pos = next;
        EmitChar(c);
    }

    void ReadControl()
    {
        if (m_pos >= m_in.size())
            return;
        if (std::isalpha(static_cast<unsigned char>(m_in[m_pos])))
            ReadControlWord();
        else
            ReadControlSymbol();
    }

    void ReadControlWord()
    {
        const size_t start = m_pos;
        while (m_pos < m_in.size() && m_pos - start < 32 &&
               std::isalpha(static_cast<unsigned char>(m_in[m_pos])))
            ++m_pos;
        const std::string_view word = m_in.substr(start, m_pos - start);
        bool hasParam = false;
        long param = 0;
        const size_t numberStart = m_pos;
        // A '-' belongs to the number only if a digit follows; otherwise m_pos goes back and it is
        // text. "\b-x" turns bold on and shows "-x".
        if (m_pos < m_in.size() && m_in[m_pos] == '-')
            ++m_pos;
        const bool negative = m_pos > numberStart;
        while (m_pos < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_pos]))) {
            // Digits beyond what any parameter needs only keep the number at its bound.
            param = std::min<long>(param * 10 + (m_in[m_pos] - '0'), INT_MAX);
            ++m_pos;
        }
        if (m_pos > numberStart && std::isdigit(static_cast<unsigned char>(m_in[m_pos - 1]))) {
            hasParam = true;
            param = negative ? -param : param;
        } else {
            m_pos = numberStart;
        }
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;  // the blank only ends the word
        const bool firstInGroup = m_groupStart;
        m_groupStart = false;
        OnControlWord(word, hasParam, ClampToInt(param), firstInGroup);
    }

    void OnControlWord(std::string_view word, bool hasParam, int param, bool firstInGroup)
    {
        // Comes before the test for Skip: a skipped picture may hold binary data, and braces among
        // its bytes would upset the nesting if read as RTF.
        if (word == "bin") {
            SkipBinary(hasParam ? param : 0);
            return;
        }
        if (m_state.destination == Destination::Skip)
            return;
        if (firstInGroup && OpensDestination(word))
            return;
        if (word == "uc") {
            m_state.fallbackLength = hasParam && param >= 0 ? param : 1;
        } else if (word == "u") {
            OnUnicode(hasParam ? param : 0);
        } else {
            m_fallbackLeft = 0;  // stand-in characters end at the next control word
            if (m_state.destination == Destination::FontTable)
                OnFontTableWord(word, hasParam, param);
            else if (m_state.destination == Destination::ColourTable)
                OnColourTableWord(word, param);
            else
                OnTextWord(word, hasParam, param);
        }
    }

    bool OpensDestination(std::string_view word)
    {
        if (word == "fonttbl") {
            // Fonts already in m_fonts stay, so a second table adds to the first and replaces
            // entries of the same number. Colours start afresh.
            m_state.destination = Destination::FontTable;
            m_fontNumber = INT_MIN;
        } else if (word == "colortbl") {
            m_state.destination = Destination::ColourTable;
            m_colours.clear();
            m_pendingColour = RtfColour{};
        } else if (IsHiddenDestination(word)) {
            m_state.destination = Destination::Skip;
        } else {
            return false;
        }
        m_styleValid = false;
        return true;
    }

    void OnFontTableWord(std::string_view word, bool hasParam, int param)
    {
        if (word == "f" && hasParam) {
            CommitFont();
            m_fontNumber = param;
            m_fontName.clear();
            m_fontCharset = -1;
        } else if (word == "fcharset" && hasParam && param >= 0) {
            m_fontCharset = param;
        }
    }

    // Stores the entry being read and marks none as open. It is called at a ';', at the next \f
    // and at the closing brace; a call with none open does nothing.
    void CommitFont()
    {
        if (m_fontNumber == INT_MIN)
            return;
        const size_t first = m_fontName.find_first_not_of(' ');
        const size_t last = m_fontName.find_last_not_of(' ');
        FontEntry& entry = m_fonts[m_fontNumber];
        entry.name = first == std::string::npos ? std::string() : m_fontName.substr(first, last - first + 1);
        // The program's own font is a symbol font where a writer did not say otherwise; named
        // as ordinary text (\fcharset0), its bytes are letters like those of any other font.
        if (m_fontCharset >= 0)
            entry.charset = m_fontCharset;
        else
            entry.charset = entry.name == kGlyphFaceName ? kRtfSymbolCharset : 0;
        m_fontNumber = INT_MIN;
        m_fontName.clear();
        m_styleValid = false;
    }

    void OnColourTableWord(std::string_view word, int param)
    {
        const auto level = static_cast<std::uint8_t>(std::clamp(param, 0, 255));
        if (word == "red")
            m_pendingColour.red = level;
        else if (word == "green")
            m_pendingColour.green = level;
        else if (word == "blue")
            m_pendingColour.blue = level;
        else
            return;
        // One component is enough to give the entry a colour of its own; an entry without any
        // keeps the default, like the empty first one in "\colortbl ;".
        m_pendingColour.automatic = false;
    }

    void OnTextWord(std::string_view word, bool hasParam, int param)
    {
        if (!OnFormattingWord(word, hasParam, param))
            OnCharacterWord(word);
    }

    // Character and paragraph formatting; false when the word is none of them.
    bool OnFormattingWord(std::string_view word, bool hasParam, int param)
    {
        CharState& chars = m_state.chars;
        const bool on = !hasParam || param != 0;
        // \plain leaves the alignment alone and \pard the character formatting. A word whose
        // number fails its condition, such as \fs0, reaches the end and has no effect.
        if (word == "plain")
            chars = CharState{};
        else if (word == "pard")
            m_state.alignment = RtfAlignment::Left;
        else if (word == "ql")
            m_state.alignment = RtfAlignment::Left;
        else if (word == "qc")
            m_state.alignment = RtfAlignment::Centre;
        else if (word == "qr")
            m_state.alignment = RtfAlignment::Right;
        else if (word == "qj")
            m_state.alignment = RtfAlignment::Justified;
        else if (word == "f" && hasParam)
            chars.font = param;
        else if (word == "deff" && hasParam)
            m_defaultFont = param;
        else if (word == "fs" && hasParam && param > 0)
            chars.halfPoints = std::min(param, 3276);
        else if (word == "b")
            chars.bold = on;
        else if (word == "i")
            chars.italic = on;
        else if (word == "strike" || word == "striked")
            chars.strikeOut = on;
        else if (word == "ulnone")
            chars.underline = false;
        else if (IsUnderlineWord(word))
            chars.underline = on;
        else if (word == "cf")
            chars.colour = hasParam ? param : 0;
        else
            return false;
        m_styleValid = false;
        return true;
    }

    void OnCharacterWord(std::string_view word)
    {
        // A table row becomes a line with a tab after each cell: cells a and b give "a", tab, "b",
        // tab, line end.
        if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row") {
            EndParagraph();
            return;
        }
        struct Named { std::string_view word; char32_t c; };
        static constexpr Named kNamed[] = {
            {"tab", U'\t'}, {"cell", U'\t'}, {"emdash", 0x2014}, {"endash", 0x2013},
            {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", U' '},
            {"enspace", U' '}, {"qmspace", U' '}};
        for (const auto& n : kNamed)
            if (word == n.word)
                EmitChar(n.c);
    }

    void ReadControlSymbol()
    {
        const char c = m_in[m_pos++];
        if (c == '*' && m_groupStart) {
            // An optional destination: a reader that does not know it skips the group.
            m_state.destination = Destination::Skip;
            return;
        }
        m_groupStart = false;
        switch (c) {
        case '\'':
            ReadHexByte();
            break;
        case '\\': case '{': case '}':
            EmitByte(static_cast<unsigned char>(c));
            break;
        case '~':
            EmitChar(0x00A0);
            break;
        case '_':
            EmitChar(U'-');
            break;
        case '\r': case '\n':
            // EndParagraph writes to the paragraph whatever the destination, so tables and skipped
            // groups have to be kept out here.
            if (m_state.destination == Destination::Text)
                EndParagraph();
            break;
        default:
            break;  // \- optional hyphen, \| and others show nothing
        }
    }

    void ReadHexByte()
    {
        // \'e4 gives 14 * 16 + 4 = 228. A single digit is taken as the whole value.
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_in.size() &&
               std::isxdigit(static_cast<unsigned char>(m_in[m_pos]))) {
            const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(m_in[m_pos++])));
            value = value * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
            ++digits;
        }
        if (digits > 0)
            EmitByte(static_cast<unsigned char>(value));
    }

    void OnUnicode(int value)
    {
        char32_t c = static_cast<char32_t>(value < 0 ? value + 65536 : value) & 0xFFFF;
        if (c >= 0xD800 && c < 0xDC00) {
            m_highSurrogate = c;
            m_fallbackLeft = m_state.fallbackLength;
            return;
        }
        if (c >= 0xDC00 && c < 0xE000 && m_highSurrogate != 0)
            c = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (c - 0xDC00);
        m_highSurrogate = 0;
        m_fallbackLeft = 0;
        if (c < 0xD800 || c >= 0xE000)
            EmitChar(c);
        m_fallbackLeft = m_state.fallbackLength;
    }

    // ReadControlWord has already taken the blank after the number, so the count starts at the
    // first data byte. It is cut at the end of the input.
    void SkipBinary(int count)
    {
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

    // A byte of the text: a Windows-1252 character, or in a symbol font a glyph code.
    void EmitByte(unsigned char byte)
    {
        // The destination is tested first so that font names are decoded as letters even where the
        // current font is a symbol font.
        if (m_state.destination == Destination::Text && CurrentStyle().charset == kRtfSymbolCharset)
            EmitChar(kGlyphCodeBase + byte);
        else
            EmitChar(Cp1252ToUnicode(byte));
    }

    void EmitChar(char32_t c)
    {
        if (TakeFallback() || c == 0 || (c < 0x20 && c != U'\t'))
            return;
        std::string utf8;
        AppendUtf8(utf8, c);
        EmitUtf8(utf8);
    }

    void EmitUtf8(std::string_view utf8)
    {
        switch (m_state.destination) {
        case Destination::Text:
            AppendToParagraph(utf8);
            break;
        case Destination::FontTable:
            if (utf8 == ";")
                CommitFont();
            else if (m_fontNumber != INT_MIN && m_fontName.size() < 256 && utf8 != "\t")
                m_fontName += utf8;
            break;
        case Destination::ColourTable:
            // The position of an entry is its number for \cf: in "\colortbl ;\red255;" the first
            // ';' makes entry 0 with the default colour, the second entry 1 with the red.
            if (utf8 == ";") {
                m_colours.push_back(m_pendingColour);
                m_pendingColour = RtfColour{};
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    void AppendToParagraph(std::string_view utf8)
    {
        const RtfCharStyle& style = CurrentStyle();
        // The alignment given here is a placeholder; FlushParagraph passes the real one.
        if (m_paragraph.empty() || !(m_paragraph.back().style == style))
            m_paragraph.push_back(RtfRun{std::string(), style, RtfAlignment::Left});
        m_paragraph.back().text += utf8;
    }

    // A paragraph takes the alignment in force at its end, as word processors read it.
    void EndParagraph()
    {
        // Appended directly, because EmitChar drops "\n" as a control character.
        AppendToParagraph("\n");
        FlushParagraph();
    }

    void FlushParagraph()
    {
        // The alignment is read from m_state at this moment, which is why CloseGroup flushes
        // before it restores the outer state.
        for (const auto& run : m_paragraph)
            m_document.Append(run.text, run.style, m_state.alignment);
        m_paragraph.clear();
    }

    // Works out the style once and keeps it until m_styleValid is cleared, which must happen
    // before the next text whenever character formatting, fonts or colours change. The reference
    // points to m_style, which a later call may overwrite, so AppendToParagraph copies it into the
    // run.
    const RtfCharStyle& CurrentStyle()
    {
        if (m_styleValid)
            return m_style;
        const CharState& chars = m_state.chars;
        // The number is looked up only when text arrives, so \deff may come before the font table.
        // An unknown number gives an empty face and charset 0.
        const int number = chars.font == INT_MIN ? m_defaultFont : chars.font;
        const auto font = m_fonts.find(number);
        m_style.faceName = font == m_fonts.end() ? std::string() : font->second.name;
        m_style.charset = font == m_fonts.end() ? 0 : font->second.charset;
        m_style.halfPoints = chars.halfPoints;
        m_style.bold = chars.bold;
        m_style.italic = chars.italic;
        m_style.underline = chars.underline;
        m_style.strikeOut = chars.strikeOut;
        // \cf0 and numbers beyond the table give the default colour.
        m_style.colour = chars.colour > 0 && static_cast<size_t>(chars.colour) < m_colours.size()
                             ? m_colours[static_cast<size_t>(chars.colour)] : RtfColour{};
        m_styleValid = true;
        return m_style;
    }

    std::string_view m_in;
    size_t m_pos = 0;
    std::vector<GroupState> m_stack;
    size_t m_ignoredDepth = 0;
    GroupState m_state;
    bool m_groupStart = false;
    int m_fallbackLeft = 0;
    char32_t m_highSurrogate = 0;

    std::map<int, FontEntry> m_fonts;
    int m_defaultFont = INT_MIN;
    int m_fontNumber = INT_MIN;  // the font table entry being read
    std::string m_fontName;
    int m_fontCharset = -1;  // -1: the entry names no charset
    std::vector<RtfColour> m_colours;
    RtfColour m_pendingColour;

    RtfCharStyle m_style;  // CurrentStyle's answer while the state stays the same
    bool m_styleValid = false;
    std::vector<RtfRun> m_paragraph;  // runs of the paragraph not yet ended
    RtfDocument m_document;
};

}  // namespace

bool IsRtfText(std::string_view value) { return value.starts_with("{\\rtf"); }

RtfDocument ReadRtf(std::string_view rtf) { return RtfStyledReader(rtf).Read(); }

RtfDocument ReadStoredRtf(std::string_view rtf)
{
    RtfDocument document = ReadRtf(rtf);
    // Takes off one line end at most: "a\n\n" becomes "a\n". A run that held nothing else is
    // removed, so no empty run stays behind.
    if (!document.runs.empty() && document.runs.back().text.ends_with('\n')) {
        document.runs.back().text.pop_back();
        if (document.runs.back().text.empty())
            document.runs.pop_back();
    }
    return document;
}

// Glyph codes are replaced while the runs still carry their fonts, before the text is flattened.
std::string RtfToPlainText(std::string_view rtf) { return WithStandardGlyphs(ReadRtf(rtf), RtfCharStyle{}).PlainText(); }
