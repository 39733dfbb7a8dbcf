#pragma once
// The glyph codes of the symbol font "Glyphwerk" as standard Unicode text, so that a
// document written for other programs reads without the program's font: the Sun's 'p'
// is "☉", Pisces 0x5B is "♓", the digit 0xC5 is "5". Symbols keep the glyph font's name
// in a document (it draws them where it is installed); digits, marks and letters belong
// in the text's own face, where the glyph font would draw a body in place of a digit.
#include <string>

#include "RtfDocument.h"

// The standard text of a glyph code; empty for a code the font leaves blank.
std::string GlyphCodeText(unsigned char code);
// Whether the code's standard text is an astrological symbol (and not a digit, mark or
// letter).
bool IsGlyphSymbolCode(unsigned char code);

// Appends glyph codes (bytes of the symbol font) as standard text: symbols in glyphStyle,
// all else in textStyle.
void AppendGlyphCodes(RtfDocument& document, const std::string& codes, const RtfCharStyle& glyphStyle,
                      const RtfCharStyle& textStyle, RtfAlignment alignment);
// Plain UTF-8 text with every glyph code (U+F000 + code) as its standard text.
std::string WithStandardGlyphs(const std::string& utf8);
// The glyph code that a character of a run in "Glyphwerk" shows: U+F000 + code is that
// code, and an ASCII character that the font draws as a glyph (its codes below 0x80 sit at
// their ASCII code points too) is the code of that glyph; a user who sets "p" in the font
// sees the Sun. -1 for any other character: the screen shows it as itself, from another
// font.
int ShownGlyphCode(char32_t c);
// Appends a run, turning what a run in "Glyphwerk" shows as glyphs (ShownGlyphCode) into
// standard text; any other run is appended as it is.
void AppendWithStandardGlyphs(RtfDocument& document, const RtfRun& run, const RtfCharStyle& textStyle);
// The document with every run appended so: what is no symbol takes textStyle's face.
RtfDocument WithStandardGlyphs(const RtfDocument& document, const RtfCharStyle& textStyle);
// The text of the document as the screen shows it: the glyphs of its runs in "Glyphwerk"
// as their standard symbols, every paragraph end "\n" (RtfDocument::Text).
std::string ShownText(const RtfDocument& document);
