#pragma once
// The one reference every page layout measures its text with. Widths come from the
// fonts' design units (the advance widths of the font file, read through FreeType, with
// no hinting and no device in between), so a text has the same extent in page units on
// the preview and on every printer. The face is found through fontconfig, as the device
// finds it when it draws; the symbol font is read from the program's data folder.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "KzRect.h"
#include "PageCanvas.h"

struct PageFontMetrics {
    int ascent = 0;   // above the baseline, page units
    int descent = 0;  // below it
    int height = 0;   // the character cell: ascent + descent
};

class CTextMeasure {
public:
    // The process-wide reference.
    static CTextMeasure& Get();

    CTextMeasure();
    ~CTextMeasure();
    CTextMeasure(const CTextMeasure&) = delete;
    CTextMeasure& operator=(const CTextMeasure&) = delete;

    KzSize Extent(const PageFont& font, const std::string& text);
    PageFontMetrics Metrics(const PageFont& font);
    // The font file that stands for the font, empty when none was found and the fixed
    // fallback widths are used.
    std::string FontFile(const PageFont& font);

    struct Face;

private:
    Face& FaceFor(const PageFont& font);

    std::mutex m_mutex;
    void* m_library = nullptr;
    std::map<std::string, std::unique_ptr<Face>> m_faces;
};

// The code points a text stands for: glyph codes become U+F000 + code in the symbol
// font; other faces decode UTF-8 (a broken byte counts as itself).
std::u32string PageTextCodePoints(const PageFont& font, const std::string& text);
