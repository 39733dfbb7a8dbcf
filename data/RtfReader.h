#pragma once
// Reads RTF as older word processors and the program itself write it: groups, control
// words, escaped characters in Windows-1252 (\'e4) and Unicode (\u228 with \uc stand-ins),
// font and colour tables (also a font table given again inside the text), character and
// paragraph formatting. Document information, pictures, objects, headers, footers and
// destinations the reader does not know are skipped. Runs in a symbol font keep their
// glyph codes (U+F000 + code).
//
// No input makes it throw, hang or read outside the text: what cannot be read as RTF is
// dropped, an unterminated document yields what was read up to its end.
#include <string>
#include <string_view>

#include "RtfDocument.h"

// A stored value counts as RTF when it begins as every RTF document does, with "{\rtf";
// anything else is plain text, also one that opens with a brace of its own.
bool IsRtfText(std::string_view value);

RtfDocument ReadRtf(std::string_view rtf);
// RTF as a stored text or a file has it: the last paragraph mark closes the document and
// adds no empty paragraph (WriteStoredRtf writes it so).
RtfDocument ReadStoredRtf(std::string_view rtf);

// The plain text a reader sees, in UTF-8, paragraphs separated by "\n" (the line end of
// the program's text controls and HTML pages); what the symbol font shows as glyphs is
// written as the standard symbols (GlyphSymbols).
std::string RtfToPlainText(std::string_view rtf);
