#pragma once
// Character conversions for texts that come from files of Windows origin.
#include <string>
#include <string_view>

// The Unicode character of a Windows-1252 byte; 0 for the five bytes the code page
// leaves undefined.
char32_t Cp1252ToUnicode(unsigned char byte);

// The character as UTF-8; a surrogate half or a number above U+10FFFF as U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

// Length of a well-formed UTF-8 sequence at the start of text (1 for ASCII), 0 when the
// text does not start with one: overlong forms, surrogates and numbers above U+10FFFF
// are not well-formed.
size_t Utf8SequenceLength(std::string_view text);

// The text itself when it is valid UTF-8, else the text read as Windows-1252.
std::string ToUtf8(std::string_view text);
