#pragma once
// Glyphs of the symbol font drawn into a grey map without a display, through FreeType.
#include <cstdint>
#include <string>
#include <vector>

// One byte per pixel, rows from the top: 0 nothing of the glyph, 255 fully inked.
struct CoverageMap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> value;
};

class GlyphRaster {
public:
    // Opens the font file; IsOpen tells whether that worked.
    explicit GlyphRaster(const std::string& fontPath);
    ~GlyphRaster();
    GlyphRaster(const GlyphRaster&) = delete;
    GlyphRaster& operator=(const GlyphRaster&) = delete;

    bool IsOpen() const { return m_face != nullptr; }

    // The codes (each at U+F000 + code of the font) side by side, their ink centred in a
    // square of `side` pixels. They are drawn `emPixels` high, smaller only where the ink
    // would come closer than `margin` to an edge. Empty when a code has no glyph.
    CoverageMap Draw(const std::string& codes, int side, int emPixels, int margin) const;

private:
    CoverageMap DrawLine(const std::string& codes, int emPixels) const;

    void* m_library = nullptr;  // FT_Library
    void* m_face = nullptr;     // FT_Face
};
