#pragma once
// How a title or text lies in a text table: as RTF, which begins with "{\rtf", or as plain
// text. A plain text that itself begins with "{\rtf" (typed so, or a file's RTF pasted as
// words) would read as RTF and lose what follows its first group; it is kept behind the
// UTF-8 byte-order mark, which no RTF begins with and which shows nothing, and every
// reader of a plain value takes the mark off again.
#include <string>
#include <string_view>

class StoredText {
public:
    // The value under which a plain text goes into a text table: the text itself, unless
    // it would read as RTF or it begins with the mark itself; then the mark and the text.
    static std::string FromPlain(std::string_view text);
    // The text of a value stored as plain text, in UTF-8: the mark taken off, the bytes
    // of an older Windows text read as Windows-1252.
    static std::string Plain(std::string_view value);
    // What a reader sees of a stored value of either form, as plain UTF-8: RTF as its text
    // with the symbol font's glyphs as the standard symbols (RtfToPlainText), plain text
    // as Plain gives it.
    static std::string Shown(std::string_view value);
};
