#pragma once
// The symbol font "Glyphwerk" in which the program draws bodies, signs and aspects.
#include <string>

// The face name to ask for when creating a glyph font.
extern const char* const kGlyphFontFace;

// Where the font file is looked for: Glyphwerk.ttf in the bundled data folder.
std::string GlyphFontPath();

// Before the toolkit starts: adds the font file to the system's font list, so that
// the toolkit's text layout finds it without a font list of its own. Says nothing when
// the file is missing or unreadable (LoadGlyphFont tells the user later); returns
// whether it was added.
bool AddGlyphFontBeforeToolkit();

// Makes the font file known to this process, once per file. Returns whether
// "Glyphwerk" can now be used; when it cannot (file missing or unreadable), the user
// is told in a message box and the program goes on with the default font.
bool LoadGlyphFont();

// Whether a font of the family "Glyphwerk" is available to this process.
bool IsGlyphFontUsable();
