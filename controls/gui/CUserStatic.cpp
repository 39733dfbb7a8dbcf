/*
 * Paints one picture, chosen anew at each paint from the document's current selection or from the
 * chart view. The setters store state and request a repaint; OnPaint clears to the parent's colour
 * and then hands over to DrawMiniature or DrawGlyph. The document and view are borrowed pointers,
 * so they must stay alive while set here. The miniature uses the real chart view, whose state is
 * changed for the drawing and restored afterwards.
 */
#include "CUserStatic.h"

#include <wx/dcbuffer.h>

#include "CKosmos.h"
#include "CPlanet.h"
#include "CVView.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "FontCellHeight.h"
#include "GlyphFont.h"
#include "GlyphText.h"
#include "StringTable.h"

namespace {

wxColour Colour(COLORREF c) { return wxColour(KzRed(c), KzGreen(c), KzBlue(c)); }

}  // namespace

CUserStatic::CUserStatic(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC requires this style; the background is then not erased separately, so
    // OnPaint must fill the whole area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CUserStatic::OnPaint, this);
}

void CUserStatic::SetChart(CChartDocument* document, CVView* chartView)
{
    m_pDoc = document;
    m_pChartView = chartView;
    Refresh();
}

void CUserStatic::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    // The item number only switches painting off when negative; which glyph appears comes from the
    // document's selection.
    if (!m_pDoc || m_nItem < 0)
        return;
    if (m_bMiniature)
        DrawMiniature(dc);
    else
        DrawGlyph(dc);
}

void CUserStatic::DrawMiniature(wxDC& dc)
{
    if (!m_pChartView)
        return;
    // The view draws into this client rectangle and is then given back its own area,
    // zoom and scroll position, so the chart window does not change behind the user.
    const KzRect own = m_pChartView->GetDrawRect();
    const double zoom = m_pChartView->GetZoom();
    const double offsetX = m_pChartView->GetOffsetX(), offsetY = m_pChartView->GetOffsetY();
    const BOOL fitted = m_pChartView->IsFitted();
    const wxSize size = GetClientSize();
    const KzRect here{0, 0, size.x, size.y};
    // From here to SetFitted the view holds the miniature's geometry, so leaving early in between
    // would carry it over into the chart window.
    m_pChartView->SetDrawRect(&here);
    m_pChartView->ZoomToFit();
    m_pChartView->CenterExtents();
    const BOOL buffered = m_pChartView->GetDoubleBuffer();
    // The target is already a buffered device context, so the view's own buffering is off for this
    // one drawing.
    m_pChartView->SetDoubleBuffer(FALSE);
    m_pChartView->OnDraw(dc);
    m_pChartView->SetDoubleBuffer(buffered);
    // An empty rectangle read earlier is handed back as null rather than as a pointer to an empty
    // one.
    m_pChartView->SetDrawRect(own.IsEmpty() ? nullptr : &own);
    m_pChartView->SetZoom(zoom);
    m_pChartView->SetOffsets(offsetX, offsetY);
    m_pChartView->SetFitted(fitted);
}

void CUserStatic::DrawGlyph(wxDC& dc)
{
    const wxSize size = GetClientSize();
    dc.SetBrush(wxBrush(Colour(g_crBackground)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(wxRect(size));
    wxString text;
    COLORREF colour = 0;
    bool glyph = true;
    if (m_picture == kBodyPicture) {
        const int body = m_pDoc->m_nSelectedPlanet;
        if (body >= 0 && body < 16 && m_pDoc->m_pPlanet) {
            text = GlyphText(m_pDoc->m_pPlanet->m_chart1.strGlyph[body]);
            colour = g_crPlanetColors[body];
        } else {
            // With no valid body or no planet data, a plain text takes the glyph's place, in black
            // because colour stays 0.
            text = wxString::FromUTF8(LoadKzString(180));
            glyph = false;
        }
    } else if (m_picture == kAspectPicture) {
        const int aspect = m_pDoc->m_nSelectedAspectKind;
        if (aspect >= 0 && aspect < 11) {
            text = GlyphText(LoadKzString(617 + aspect));
            colour = g_crAspectColors[aspect];
        } else {
            text = wxString::FromUTF8(LoadKzString(628));
            glyph = false;
        }
    } else {
        // The double remainder brings negative numbers into 0 to 11 too: -1 gives 11, 14 gives 2.
        // A sign therefore needs no fallback text.
        const int sign = ((m_pDoc->m_nSelectedSign % 12) + 12) % 12;
        text = GlyphText(std::string(1, CKosmos::GetSignGlyphChar(sign)));
        colour = g_crSignColors[sign];
    }
    wxFont font = glyph ? wxFont(wxFontInfo().FaceName(kGlyphFontFace))
                        : wxFont(wxFontInfo().Family(wxFONTFAMILY_SWISS).Bold());
    // Glyphs take nine tenths of the height, at most 98: a height of 100 gives 90, while 120 would
    // give 108 and is cut to 98.
    SetCellHeight(font, glyph ? std::min(98, size.y * 9 / 10) : 14);
    dc.SetFont(font);
    dc.SetTextForeground(Colour(colour));
    const wxSize extent = dc.GetTextExtent(text);
    dc.DrawText(text, (size.x - extent.x) / 2, (size.y - extent.y) / 2);
}
