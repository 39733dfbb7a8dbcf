#include "KzPictures.h"

#include <algorithm>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/font.h>

#include "AppStringIds.h"
#include "GlyphFont.h"
#include "GlyphText.h"
#include "StringTable.h"

namespace {

const wxColour kNavy(0x00, 0x00, 0x80);
const wxColour kGold(0xF0, 0xD0, 0x60);

// The ring of the twelve sign glyphs, centred below y; returns the y below it.
int DrawSignRing(wxDC& dc, int y, int width)
{
    std::string codes;
    for (int s = 0; s < 12; ++s)
        codes += static_cast<char>(0x50 + s);
    dc.SetFont(wxFont(wxFontInfo(22).FaceName(kGlyphFontFace)));
    dc.SetTextForeground(kGold);
    const wxString text = GlyphText(codes);
    const wxSize size = dc.GetTextExtent(text);
    dc.DrawText(text, (width - size.x) / 2, y);
    return y + size.y;
}

// The text centred below y; returns the y below it.
int DrawCentred(wxDC& dc, const wxString& text, int y, int width)
{
    const wxSize size = dc.GetTextExtent(text);
    dc.DrawText(text, (width - size.x) / 2, y);
    return y + size.y;
}

const wxFont& TitleFont()
{
    static const wxFont font(wxFontInfo(30).Bold().Family(wxFONTFAMILY_SWISS));
    return font;
}

const wxFont& TextFont()
{
    static const wxFont font(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
    return font;
}

const wxFont& SmallFont()
{
    static const wxFont font(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
    return font;
}

// The navy ground with the ring of signs and the title that both pictures open with,
// each line below the one before whatever size the fonts have; returns the y below it.
int DrawHeader(wxMemoryDC& dc, int top, int gap, int width)
{
    dc.SetBackground(wxBrush(kNavy));
    dc.Clear();
    int y = DrawSignRing(dc, top, width) + gap;
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(TitleFont());
    y = DrawCentred(dc, "Kairoscope", y, width);
    dc.SetFont(TextFont());
    return DrawCentred(dc, "Version 4.0", y, width);
}

// The widest of the texts in the font, measured on a scratch picture.
int WidestText(const wxFont& font, const std::vector<wxString>& texts)
{
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    int widest = 0;
    for (const wxString& text : texts)
        widest = std::max(widest, dc.GetTextExtent(text).x);
    return widest;
}

int TextHeight(const wxFont& font)
{
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    return dc.GetTextExtent("Ag").y;
}

const char* const kCredits[] = {
    "Astrologie für Linux",
    "",
    "Berechnung der Planeten und Häuser:",
    "Swiss Ephemeris",
    "",
    "Datenbanken: SQLite",
    "Oberfläche: wxWidgets (GTK)",
    "Deutsche Sortierung: ICU",
    "",
    "Zeitzonen: IANA-Zeitzonendatenbank",
    "Länder und Kontinente: Unicode CLDR",
    "Symbolschrift Glyphwerk aus DejaVu Sans und Symbola",
    "",
    "Lizenz: AGPL-3.0 oder später",
};

}  // namespace

int InfoHeaderHeight(int pictureHeight) { return pictureHeight / 6 + pictureHeight / 35; }

wxBitmap MakeSplashPicture()
{
    LoadGlyphFont();
    const wxString starting = wxString::FromUTF8("Das Programm wird gestartet …");
    const int w = std::max(420, WidestText(TitleFont(), {"Kairoscope"}) + 60);
    // The header, then the line about the start near the bottom with room above it.
    const int line = TextHeight(SmallFont());
    wxBitmap probe(w, 1000);
    int bottom = 0;
    {
        wxMemoryDC dc(probe);
        bottom = DrawHeader(dc, 24, 16, w);
    }
    const int h = std::max(240, bottom + 3 * line + 40);
    wxBitmap picture(w, h);
    wxMemoryDC dc(picture);
    DrawHeader(dc, 24, 16, w);
    dc.SetFont(SmallFont());
    dc.SetTextForeground(kGold);
    DrawCentred(dc, starting, h - 40, w);
    return picture;
}

wxBitmap MakeInfoPicture()
{
    LoadGlyphFont();
    const wxString credit = wxString::FromUTF8(LoadKzString(IDS_GEONAMES_CREDIT));
    std::vector<wxString> lines;
    for (const char* line : kCredits)
        lines.push_back(wxString::FromUTF8(line));
    std::vector<wxString> all = lines;
    all.push_back(credit);
    const int w = std::max(480, WidestText(TextFont(), all) + 40);
    // The lines stand apart by their own height, as large as the font is: the fixed header
    // (ring, title, the GeoNames line and a gold rule two lines below it) must lie wholly
    // above the rows that scroll, and the credits wholly inside the picture.
    const int line = TextHeight(TextFont());
    const int step = line + line / 3 + 2;
    int headerBottom = 0;
    {
        wxBitmap probe(w, 1000);
        wxMemoryDC dc(probe);
        headerBottom = DrawHeader(dc, 16, 8, w) + 4 * line;
    }
    const int creditsHeight = step * static_cast<int>(lines.size() + 2) + line;
    int h = 900;
    while (InfoHeaderHeight(h) < headerBottom)
        h += 10;
    h = std::max(h, headerBottom + 2 * step + creditsHeight + 40);

    wxBitmap picture(w, h);
    wxMemoryDC dc(picture);
    int y = DrawHeader(dc, 16, 8, w) + line;
    dc.SetFont(TextFont());
    dc.SetTextForeground(kGold);
    DrawCentred(dc, credit, y, w);
    // The credits scroll up under this rule, the header's last row.
    dc.SetPen(wxPen(kGold));
    dc.DrawLine(w / 6, InfoHeaderHeight(h) - 1, w - w / 6, InfoHeaderHeight(h) - 1);
    dc.SetTextForeground(*wxWHITE);
    y = InfoHeaderHeight(h) + step;
    for (const wxString& text : lines) {
        DrawCentred(dc, text, y, w);
        y += step;
    }
    dc.SetTextForeground(kGold);
    DrawCentred(dc, credit, y + step, w);
    return picture;
}
