#include "GlyphFont.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include <wx/font.h>
#include <wx/fontenum.h>
#include <wx/log.h>

#include "BundledData.h"
#include "MessageBox.h"
#include "StringTable.h"

const char* const kGlyphFontFace = "Glyphwerk";

namespace {

constexpr unsigned IDS_GLYPH_FONT_MISSING = 9650;
constexpr unsigned IDS_GLYPH_FONT_UNUSABLE = 9651;
constexpr const char* kFontFileName = "Glyphwerk.ttf";

void Complain(unsigned id, const std::string& path)
{
    std::string text = LoadKzString(id);
    const auto at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, path);
    KzMessageBox(text, "Kairoscope", MB_OK | MB_ICONWARNING);
}

}  // namespace

std::string GlyphFontPath()
{
    return (std::filesystem::path(BundledDataFolder()) / kFontFileName).string();
}

bool IsGlyphFontUsable()
{
    // Asked afresh each time: wxFontEnumerator::IsValidFacename keeps the first list it
    // saw, which would miss a font added after that.
    const wxArrayString faces = wxFontEnumerator::GetFacenames();
    return faces.Index(kGlyphFontFace, false) != wxNOT_FOUND;
}

bool LoadGlyphFont()
{
    static std::set<std::string> added;
    const std::string path = GlyphFontPath();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Complain(IDS_GLYPH_FONT_MISSING, path);
        return false;
    }
    if (!added.count(path)) {
        // The German message below says it better than the toolkit's English log.
        wxLogNull quiet;
        if (!wxFont::AddPrivateFont(wxString::FromUTF8(path))) {
            Complain(IDS_GLYPH_FONT_UNUSABLE, path);
            return false;
        }
        added.insert(path);
    }
    if (!IsGlyphFontUsable()) {
        Complain(IDS_GLYPH_FONT_UNUSABLE, path);
        return false;
    }
    return true;
}
