/*
 * Shifts bytes into the glyph range, unsigned so 0x9D gives U+F09D.
 */
#include "GlyphText.h"

wxString GlyphText(const std::string& codes)
{
    wxString text;
    text.reserve(codes.size());
    for (const char c : codes)
        text += wxUniChar(kGlyphCodeBase + static_cast<unsigned char>(c));
    return text;
}
