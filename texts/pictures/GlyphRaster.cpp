/*
 * Renders a line of symbol glyphs with FreeType and centres its ink in a square grey map. Draw
 * tries sizes from the wanted one downwards: DrawLine puts the codes on a roomy canvas, FindInk
 * measures what was inked, and the first size that fits is copied out. An empty map is the sign of
 * failure throughout. The constructor's library and face stay open for the object's lifetime, and
 * drawing changes the face's pixel size and glyph slot even though the methods are const.
 */
#include "GlyphRaster.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

constexpr FT_ULong kGlyphCodeBase = 0xF000;

FT_Face Face(void* face) { return static_cast<FT_Face>(face); }

struct InkBox {
    int left, top, right, bottom;  // right and bottom exclusive
    bool Empty() const { return right <= left || bottom <= top; }
};

InkBox FindInk(const CoverageMap& map)
{
    // Starts inside out, so that a map without ink stays that way and Empty() is true.
    InkBox box{map.width, map.height, 0, 0};
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
            if (map.value[std::size_t(y) * map.width + x] != 0) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

}  // namespace

GlyphRaster::GlyphRaster(const std::string& fontPath)
{
    FT_Library library = nullptr;
    // A failure here or below leaves m_face null, which IsOpen and Draw test; a library already
    // opened is still released by the destructor.
    if (FT_Init_FreeType(&library) != 0)
        return;
    m_library = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) == 0)
        m_face = face;
}

GlyphRaster::~GlyphRaster()
{
    // The face goes first, as closing the library would also destroy its faces.
    if (m_face)
        FT_Done_Face(Face(m_face));
    if (m_library)
        FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

// The codes on one base line, on a canvas wide and high enough for any of them.
CoverageMap GlyphRaster::DrawLine(const std::string& codes, int emPixels) const
{
    FT_Face face = Face(m_face);
    CoverageMap line;
    // Two codes at 20 pixels give a canvas of 120 by 60, with the pen starting at 20 and the base
    // line at 40.
    line.width = emPixels * (2 + 2 * static_cast<int>(codes.size()));
    line.height = emPixels * 3;
    line.value.assign(std::size_t(line.width) * line.height, 0);
    if (FT_Set_Pixel_Sizes(face, 0, emPixels) != 0)
        return {};
    const int baseLine = 2 * emPixels;
    int pen = emPixels;
    for (const char c : codes) {
        // Through unsigned char, so that codes from 0x80 up are not taken as negative: 0xE1
        // becomes 0xF0E1.
        const FT_ULong code = kGlyphCodeBase + static_cast<unsigned char>(c);
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0)
            return {};
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = pen + slot->bitmap_left + static_cast<int>(col);
                const int y = baseLine - slot->bitmap_top + static_cast<int>(row);
                if (x < 0 || y < 0 || x >= line.width || y >= line.height)
                    continue;
                std::uint8_t& to = line.value[std::size_t(y) * line.width + x];
                // Where glyphs overlap the stronger ink stays, so a later glyph's blank pixels do
                // not erase an earlier one.
                to = std::max(to, bitmap.buffer[row * bitmap.pitch + col]);
            }
        // FreeType gives the advance in 1/64 pixel.
        pen += static_cast<int>(slot->advance.x >> 6);
    }
    return line;
}

CoverageMap GlyphRaster::Draw(const std::string& codes, int side, int emPixels, int margin) const
{
    if (!m_face || codes.empty())
        return {};
    const int room = side - 2 * margin;
    // The smallest size tried is 5; if that is still too large, or emPixels starts at 4 or less,
    // the result is empty.
    for (int em = emPixels; em > 4; --em) {
        const CoverageMap line = DrawLine(codes, em);
        if (line.value.empty())
            return {};
        const InkBox ink = FindInk(line);
        if (ink.Empty())
            return {};
        const int inkWidth = ink.right - ink.left;
        const int inkHeight = ink.bottom - ink.top;
        if (inkWidth > room || inkHeight > room)
            continue;
        CoverageMap picture;
        picture.width = picture.height = side;
        picture.value.assign(std::size_t(side) * side, 0);
        // With side 64 and margin 4 the room is 56; ink of 50 by 40 fits and starts at left 7, top
        // 12.
        const int left = (side - inkWidth) / 2;
        const int top = (side - inkHeight) / 2;
        for (int y = 0; y < inkHeight; ++y)
            for (int x = 0; x < inkWidth; ++x)
                picture.value[std::size_t(top + y) * side + left + x] =
                    line.value[std::size_t(ink.top + y) * line.width + ink.left + x];
        return picture;
    }
    return {};
}
