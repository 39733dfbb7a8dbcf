#include "GlyphFont.h"

#include <cstdlib>
#include <filesystem>
#include <set>

#include <wx/font.h>
#include <wx/fontenum.h>
#include <wx/log.h>
#include <fontconfig/fontconfig.h>

#include "BundledData.h"
#include "MessageBox.h"
#include "StringTable.h"

const char* const kGlyphFontFace = "Glyphwerk";

namespace {

constexpr unsigned IDS_GLYPH_FONT_MISSING = 9650;
constexpr unsigned IDS_GLYPH_FONT_UNUSABLE = 9651;
constexpr const char* kFontFileName = "Glyphwerk.ttf";

// The font files this process has made known.
std::set<std::string>& AddedFiles()
{
    static std::set<std::string> added;
    return added;
}

bool IsFontFile(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Told once per file and kind: every window that draws glyphs asks for the font.
void Complain(unsigned id, const std::string& path)
{
    static std::set<std::pair<unsigned, std::string>> told;
    if (!told.emplace(id, path).second)
        return;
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

bool AddGlyphFontBeforeToolkit()
{
    const std::string path = GlyphFontPath();
    if (AddedFiles().count(path) || !IsFontFile(path))
        return false;
    // The font list the toolkit reads is made here, on this thread; the toolkit then
    // finds it made instead of making it again beside a list of the program's own.
    FcConfig* fonts = FcConfigGetCurrent();
    if (!fonts || !FcConfigAppFontAddFile(fonts, reinterpret_cast<const FcChar8*>(path.c_str())))
        return false;
    AddedFiles().insert(path);
    return true;
}

bool LoadGlyphFont()
{
    std::set<std::string>& added = AddedFiles();
    const std::string path = GlyphFontPath();
    if (!IsFontFile(path)) {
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
