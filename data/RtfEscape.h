#pragma once
// Writing text into an RTF document: the characters RTF reserves are escaped, and what
// lies outside ASCII is written the way older word processors read it, as a Windows-1252
// byte (\'e4) or, where that code page has no place for it, as a Unicode escape with a
// question mark for readers that know none (\u9737\'3f). The question mark is written as a
// byte: a reader that takes the letters after a bare "?" for part of the stand-in (unrtf
// does) would lose the word that follows the symbol.
#include <string>
#include <string_view>

// The character of the UTF-8 sequence at pos, which moves past it; a byte that starts no
// sequence is read as Windows-1252.
char32_t NextUtf8Char(std::string_view text, size_t& pos);

// The Windows-1252 byte of a character, or 0 when the code page has none.
unsigned char UnicodeToCp1252(char32_t c);

// Appends one character as a Unicode escape with its stand-in; beyond 16 bits as the two
// escapes of its UTF-16 surrogate pair.
void AppendUnicodeEscape(std::string& out, char32_t c);

// Appends one character as RTF. Line ends are the caller's business.
void AppendRtfChar(std::string& out, char32_t c);

// Appends UTF-8 text as RTF characters; a line feed ends a paragraph ("\par" and a line
// break for the reader of the file), a carriage return is dropped. Bytes that are not
// UTF-8 are read as Windows-1252.
void AppendRtfText(std::string& out, std::string_view utf8);
