#include "KzPictures.h"

#include <wx/dcmemory.h>
#include <wx/font.h>

#include "AppStringIds.h"
#include "GlyphFont.h"
#include "GlyphText.h"
#include "StringTable.h"

namespace {

const wxColour kNavy(0x00, 0x00, 0x80);
const wxColour kGold(0xF0, 0xD0, 0x60);

void DrawSignRing(wxDC& dc, int y, int width)
{
    std::string codes;
    for (int s = 0; s < 12; ++s)
        codes += static_cast<char>(0x50 + s);
    dc.SetFont(wxFont(wxFontInfo(22).FaceName(kGlyphFontFace)));
    dc.SetTextForeground(kGold);
    const wxString text = GlyphText(codes);
    const wxSize size = dc.GetTextExtent(text);
    dc.DrawText(text, (width - size.x) / 2, y);
}

void DrawCentred(wxDC& dc, const wxString& text, int y, int width)
{
    const wxSize size = dc.GetTextExtent(text);
    dc.DrawText(text, (width - size.x) / 2, y);
}

void DrawTitle(wxDC& dc, int y, int width)
{
    dc.SetTextForeground(*wxWHITE);
    dc.SetFont(wxFont(wxFontInfo(30).Bold().Family(wxFONTFAMILY_SWISS)));
    DrawCentred(dc, "Kairoscope", y, width);
    dc.SetFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS)));
    DrawCentred(dc, "Version 4.0", y + 50, width);
}

// The navy ground with the ring of signs and the title that both pictures open with.
void DrawHeader(wxMemoryDC& dc, int ringY, int titleY, int width)
{
    dc.SetBackground(wxBrush(kNavy));
    dc.Clear();
    DrawSignRing(dc, ringY, width);
    DrawTitle(dc, titleY, width);
}

}  // namespace

wxBitmap MakeSplashPicture()
{
    LoadGlyphFont();
    const int w = 420, h = 240;
    wxBitmap picture(w, h);
    wxMemoryDC dc(picture);
    DrawHeader(dc, 24, 80, w);
    dc.SetFont(wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS)));
    dc.SetTextForeground(kGold);
    DrawCentred(dc, wxString::FromUTF8("Das Programm wird gestartet …"), h - 40, w);
    return picture;
}

wxBitmap MakeInfoPicture()
{
    LoadGlyphFont();
    const int w = 480, h = 900;
    wxBitmap picture(w, h);
    wxMemoryDC dc(picture);
    DrawHeader(dc, 16, 56, w);
    const char* const lines[] = {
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
    dc.SetFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS)));
    dc.SetTextForeground(*wxWHITE);
    int y = 150;
    dc.SetTextForeground(kGold);
    DrawCentred(dc, wxString::FromUTF8(LoadKzString(IDS_GEONAMES_CREDIT)), y, w);
    dc.SetTextForeground(*wxWHITE);
    y += 40;
    for (const char* line : lines) {
        DrawCentred(dc, wxString::FromUTF8(line), y, w);
        y += 24;
    }
    dc.SetTextForeground(kGold);
    DrawCentred(dc, wxString::FromUTF8(LoadKzString(IDS_GEONAMES_CREDIT)), y + 40, w);
    return picture;
}
