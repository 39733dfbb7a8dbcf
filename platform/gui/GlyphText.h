#pragma once
// Glyph strings, as the program writes them, turned into text for the symbol font.
#include <string>

#include <wx/string.h>

// Each byte b of the glyph string becomes the character U+F000 + b, where the symbol
// font "Glyphwerk" keeps the glyph of code b. Any byte is drawable this way, the
// degree code 0x9D and the digit codes 0xC0..0xC9 included, and none turns into a
// control character or falls apart as broken UTF-8.
wxString GlyphText(const std::string& codes);

// The first code point of the symbol font's glyph range.
constexpr wxUniChar::value_type kGlyphCodeBase = 0xF000;
