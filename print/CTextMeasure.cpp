/*
 * Measures text for the page: fontconfig finds a font file, FreeType reads its proportions, and
 * these are scaled to the requested height. One shared object serves all callers here and keeps
 * opened faces until it is destroyed. Its public measuring methods lock the mutex, because FaceFor
 * and Face::Advance fill caches and do no locking of their own. When no font can be opened, fixed
 * proportions take its place, so a size still comes back.
 */
#include "CTextMeasure.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "BundledData.h"

namespace {

// Used when no font file can be read at all: about the proportions of a sans face.
constexpr double kFallbackAdvance = 0.55;
// Together with the descent this makes a cell of 1.17 em.
constexpr double kFallbackAscent = 0.93;
constexpr double kFallbackDescent = 0.24;
// What GDI takes for a font of height 0: about 12 points.
constexpr int kDefaultEm = 42;

// A character the face lacks is drawn by the device from another font (a CJK character
// or an emoji is a whole em wide) or as a box of its code's hex digits, wider still for
// a code beyond 16 bits: measured as that box, a name never runs into its neighbour.
double MissingGlyphAdvance(char32_t code) { return code > 0xFFFF ? 2.0 : 1.5; }

// The height is left out because a face is stored in em and scaled afterwards, so all sizes share
// one entry. Weights count only as bold or not, split at 600 just as in MatchFontFile.
std::string FaceKey(const PageFont& font)
{
    return font.face + "|" + std::to_string(font.weight >= 600) + "|" +
           std::to_string(font.italic);
}

bool IsGlyphFace(const PageFont& font) { return font.face == kPageGlyphFace; }

// The file the program loads the symbol font from, in the bundled data folder.
std::string GlyphFontFile()
{
    // An empty result sends FaceFor on to fontconfig. The error code keeps a failing file test
    // from throwing.
    const std::string folder = BundledDataFolder();
    const std::filesystem::path path = std::filesystem::path(folder) / "Glyphwerk.ttf";
    std::error_code error;
    return !folder.empty() && std::filesystem::is_regular_file(path, error) ? path.string()
                                                                             : std::string();
}

std::string MatchFontFile(const PageFont& font, int* index)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.face.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT,
                        font.weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Fontconfig expects both substitutions before a match. It then returns the nearest font it
    // has, which need not be the family asked for.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        // The path belongs to the match pattern, so it is copied before that pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, index);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

struct CTextMeasure::Face {
    std::string file;
    FT_Face face = nullptr;
    double unitsPerEm = 1000;
    double ascent = kFallbackAscent;    // in em
    double descent = kFallbackDescent;  // in em
    std::map<char32_t, double> advances;  // in em

    double Advance(char32_t code)
    {
        if (!face)
            return kFallbackAdvance;
        const auto found = advances.find(code);
        if (found != advances.end())
            return found->second;
        // The glyph is loaded unscaled, so its advance is in font units: 1139 of 2048 units give
        // about 0.556 em. If loading fails, the fallback width is stored and used from then on.
        double advance = kFallbackAdvance;
        const FT_UInt glyph = FT_Get_Char_Index(face, code);
        if (glyph == 0)
            advance = MissingGlyphAdvance(code);
        else if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
            advance = face->glyph->advance.x / unitsPerEm;
        advances.emplace(code, advance);
        return advance;
    }
};

std::u32string PageTextCodePoints(const PageFont& font, const std::string& text)
{
    std::u32string codes;
    if (IsGlyphFace(font)) {
        // Symbol fonts keep their characters from 0xF000 upwards, so each byte is moved there:
        // 0x41 becomes 0xF041.
        for (const unsigned char byte : text)
            codes.push_back(0xF000 + byte);
        return codes;
    }
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length of a UTF-8 sequence. For the bytes C3 A4 the
        // length is 2, the lead keeps the value 3, and 3 * 64 + 0x24 gives 0xE4.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                         : (lead >> 3) == 0x1E ? 4 : 0;
        // A byte that starts no complete sequence counts as a character of its own value. Moving
        // on by one byte keeps the loop going and lets the next character be read normally.
        if (length == 0 || i + length > text.size()) {
            codes.push_back(lead);
            ++i;
            continue;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        codes.push_back(valid ? code : lead);
        i += valid ? length : 1;
    }
    return codes;
}

CTextMeasure& CTextMeasure::Get()
{
    static CTextMeasure reference;
    return reference;
}

CTextMeasure::CTextMeasure()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0)
        m_library = library;
}

CTextMeasure::~CTextMeasure()
{
    // Faces have to be released before the library, which would otherwise destroy them first.
    for (auto& entry : m_faces)
        if (entry.second->face)
            FT_Done_Face(entry.second->face);
    if (m_library)
        FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

CTextMeasure::Face& CTextMeasure::FaceFor(const PageFont& font)
{
    const std::string key = FaceKey(font);
    auto found = m_faces.find(key);
    if (found != m_faces.end())
        return *found->second;

    auto face = std::make_unique<Face>();
    int index = 0;
    face->file = IsGlyphFace(font) ? GlyphFontFile() : std::string();
    // A symbol font missing from the data folder is looked up through fontconfig like any other
    // face.
    if (face->file.empty())
        face->file = MatchFontFile(font, &index);
    FT_Face ft = nullptr;
    if (m_library && !face->file.empty() &&
        FT_New_Face(static_cast<FT_Library>(m_library), face->file.c_str(), index, &ft) == 0) {
        face->face = ft;
        face->unitsPerEm = ft->units_per_EM > 0 ? ft->units_per_EM : 1000;
        // The cell GDI reports: the Windows ascent and descent where the font has them.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
        const double ascent = os2 && os2->usWinAscent ? os2->usWinAscent : ft->ascender;
        // FreeType gives the descender as a negative number below the baseline, so it is negated
        // here.
        const double descent = os2 && os2->usWinDescent ? os2->usWinDescent : -ft->descender;
        // A positive ascent also keeps the division in EmOf away from zero; otherwise the fallback
        // proportions stay.
        if (ascent > 0 && descent >= 0) {
            face->ascent = ascent / face->unitsPerEm;
            face->descent = descent / face->unitsPerEm;
        }
    } else {
        // With the name cleared, FontFile reports an empty string for a face that could not be
        // opened. The entry is cached all the same, so opening is not tried again.
        face->file.clear();
    }
    return *m_faces.emplace(key, std::move(face)).first->second;
}

namespace {

double EmOf(const PageFont& font, const CTextMeasure::Face& face)
{
    // A negative height is the em itself, a positive one the whole cell. With the fallback
    // proportions a height of 117 gives an em of 100.
    if (font.height < 0)
        return -font.height;
    if (font.height == 0)
        return kDefaultEm;
    return font.height / (face.ascent + face.descent);
}

}  // namespace

PageFontMetrics CTextMeasure::Metrics(const PageFont& font)
{
    std::lock_guard lock(m_mutex);
    Face& face = FaceFor(font);
    const double em = EmOf(font, face);
    PageFontMetrics metrics;
    // Ascent and descent are rounded separately and then added, so they always sum to the height:
    // an em of 42 with the fallback gives 39 + 10 = 49.
    metrics.ascent = static_cast<int>(std::lround(face.ascent * em));
    metrics.descent = static_cast<int>(std::lround(face.descent * em));
    metrics.height = metrics.ascent + metrics.descent;
    return metrics;
}

KzSize CTextMeasure::Extent(const PageFont& font, const std::string& text)
{
    // Metrics takes the lock itself, so it must run before this method does; a non-recursive mutex
    // would block otherwise.
    const PageFontMetrics metrics = Metrics(font);
    std::lock_guard lock(m_mutex);
    Face& face = FaceFor(font);
    double width = 0;
    for (const char32_t code : PageTextCodePoints(font, text))
        width += face.Advance(code);
    // Rounding up keeps the text inside its width. The tiny deduction stops floating-point noise
    // from adding a unit, as when 55.00000000000001 would become 56.
    return KzSize{static_cast<int>(std::ceil(width * EmOf(font, face) - 1e-9)), metrics.height};
}

std::string CTextMeasure::FontFile(const PageFont& font)
{
    std::lock_guard lock(m_mutex);
    return FaceFor(font).file;
}

KzSize MeasurePageText(const PageFont& font, const std::string& text)
{
    return CTextMeasure::Get().Extent(font, text);
}

KzSize CPageCanvas::GetTextExtent(const std::string& text) const
{
    return MeasurePageText(GetFont(), text);
}

int CPageCanvas::GetLineHeight() const { return CTextMeasure::Get().Metrics(GetFont()).height; }
