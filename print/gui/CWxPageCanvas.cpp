#include "CWxPageCanvas.h"

#include <cmath>

#include <cairo.h>

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "CTextMeasure.h"

namespace {

wxColour ToWx(COLORREF c) { return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

wxPenStyle ToWx(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return wxPENSTYLE_SHORT_DASH;
    case PenStyle::Dot: return wxPENSTYLE_DOT;
    case PenStyle::DashDot: return wxPENSTYLE_DOT_DASH;
    case PenStyle::Null: return wxPENSTYLE_TRANSPARENT;
    case PenStyle::Solid: break;
    }
    return wxPENSTYLE_SOLID;
}

// What the width of a font is measured with when it is fitted to the reference.
const char* const kSample = "Horoskopgrafik Deckblatt 0123456789";
const char* const kGlyphSample = "p123456789:;<?=>]KPQRSTUVWXYZ";

// A drawing context over a PDF surface knows no size of its own, and the window
// library's reset of the clipping would clip it to nothing: its clip is reset directly.
void ResetClipping(wxDC& dc)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (gc && dc.GetSize().x <= 0)
        gc->ResetClip();
    else
        dc.DestroyClippingRegion();
}

}  // namespace

CWxPageCanvas::CWxPageCanvas(wxDC& dc, double pixelsPerUnit, wxPoint origin, ChartDrawer chart,
                             double chartDotsPerUnit)
    : m_dc(dc), m_dScale(pixelsPerUnit),
      m_dChartDotsPerUnit(chartDotsPerUnit > 0 ? chartDotsPerUnit : pixelsPerUnit), m_origin(origin),
      m_chart(std::move(chart))
{
    m_dc.GetUserScale(&m_dSavedScaleX, &m_dSavedScaleY);
    m_savedOrigin = m_dc.GetDeviceOrigin();
    // One logical unit of the dc is 0.1 mm; page y goes up, the dc's down.
    m_dc.SetUserScale(m_dScale, m_dScale);
    m_dc.SetDeviceOrigin(m_origin.x, m_origin.y);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Letters advance by their true widths, not by whole pixels: on the preview's small
    // bitmap pixel-rounded advances made every line wider than the layout measured it.
    if (wxGraphicsContext* gc = m_dc.GetGraphicsContext())
        if (auto* cr = static_cast<cairo_t*>(gc->GetNativeContext())) {
            m_pSavedFontOptions = cairo_font_options_create();
            cairo_get_font_options(cr, m_pSavedFontOptions);
            cairo_font_options_t* linear = cairo_font_options_copy(m_pSavedFontOptions);
            cairo_font_options_set_hint_metrics(linear, CAIRO_HINT_METRICS_OFF);
            cairo_font_options_set_hint_style(linear, CAIRO_HINT_STYLE_NONE);
            cairo_set_font_options(cr, linear);
            cairo_font_options_destroy(linear);
        }
    SetPen(0, 0, PenStyle::Solid);
    SetNullBrush();
    SetFont(m_font);
}

CWxPageCanvas::~CWxPageCanvas()
{
    if (m_pSavedFontOptions) {
        if (wxGraphicsContext* gc = m_dc.GetGraphicsContext())
            if (auto* cr = static_cast<cairo_t*>(gc->GetNativeContext()))
                cairo_set_font_options(cr, m_pSavedFontOptions);
        cairo_font_options_destroy(m_pSavedFontOptions);
    }
    ResetClipping(m_dc);
    m_dc.SetUserScale(m_dSavedScaleX, m_dSavedScaleY);
    m_dc.SetDeviceOrigin(m_savedOrigin.x, m_savedOrigin.y);
}

wxString CWxPageCanvas::DeviceText(const PageFont& font, const std::string& text)
{
    wxString result;
    for (const char32_t code : PageTextCodePoints(font, text))
        result += wxUniChar(static_cast<wxUint32>(code));
    return result;
}

// The device's font is sized so that a sample has the width the reference measures:
// then every line ends where the layout wrapped it.
const wxFont& CWxPageCanvas::FontFor(const PageFont& font)
{
    const auto key = std::make_tuple(font.face, font.height, font.weight, font.italic);
    if (auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second;
    const PageFontMetrics metrics = CTextMeasure::Get().Metrics(font);
    const int em = font.height < 0 ? -font.height : std::max(1, metrics.height * 10 / 12);
    wxFont wx(wxFontInfo(static_cast<double>(em) * 72.0 / 254.0)
                  .FaceName(wxString::FromUTF8(font.face))
                  .Weight(font.weight)
                  .Italic(font.italic));
    const std::string sample = font.face == kPageGlyphFace ? kGlyphSample : kSample;
    const int wanted = MeasurePageText(font, sample).cx;
    m_dc.SetFont(wx);
    const int drawn = m_dc.GetTextExtent(DeviceText(font, sample)).x;
    if (wanted > 0 && drawn > 0)
        wx.SetFractionalPointSize(wx.GetFractionalPointSize() * wanted / drawn);
    return m_fonts.emplace(key, wx).first->second;
}

void CWxPageCanvas::SetFont(const PageFont& font)
{
    m_font = font;
    m_dc.SetFont(FontFor(font));
}

void CWxPageCanvas::SetPen(COLORREF colour, int width, PenStyle style)
{
    // Width 0 is the thinnest line: a tenth of a millimetre, still seen on paper, and on
    // a coarse raster (the preview) at least one whole pixel, not a grey smear.
    const bool raster = m_dc.GetSize().x > 0;
    const int thinnest = raster ? static_cast<int>(std::ceil(m_dShownPixel / m_dScale)) : 1;
    m_dc.SetPen(wxPen(ToWx(colour), std::max(width, thinnest), ToWx(style)));
}

void CWxPageCanvas::SetBrush(COLORREF colour) { m_dc.SetBrush(wxBrush(ToWx(colour))); }

void CWxPageCanvas::SetNullBrush() { m_dc.SetBrush(*wxTRANSPARENT_BRUSH); }

void CWxPageCanvas::DrawText(int x, int y, const std::string& text, HAlign h, VAlign v, int angle)
{
    if (text.empty())
        return;
    const PageFontMetrics metrics = CTextMeasure::Get().Metrics(m_font);
    const int width = MeasurePageText(m_font, text).cx;
    // The top-left corner of the text's box, from the reference point, along the text.
    const double along = h == HAlign::Center ? -width / 2.0 : h == HAlign::Right ? -width : 0.0;
    const double down = v == VAlign::Top        ? 0.0
                        : v == VAlign::Baseline ? metrics.ascent
                        : v == VAlign::Bottom   ? metrics.height
                                                : metrics.height / 2.0;
    const double rad = angle / 10.0 * M_PI / 180.0;
    // Page coordinates (y up): along the text is (cos, sin), its "down" is (sin, -cos).
    const double px = x + along * std::cos(rad) - down * std::sin(rad);
    const double py = y + along * std::sin(rad) + down * std::cos(rad);
    m_dc.SetTextForeground(ToWx(m_textColour));
    const wxString shown = DeviceText(m_font, text);
    const int dx = static_cast<int>(std::lround(px));
    const int dy = static_cast<int>(std::lround(-py));
    if (angle == 0)
        m_dc.DrawText(shown, dx, dy);
    else
        m_dc.DrawRotatedText(shown, dx, dy, angle / 10.0);
}

void CWxPageCanvas::DrawLine(int x1, int y1, int x2, int y2) { m_dc.DrawLine(x1, -y1, x2, -y2); }

void CWxPageCanvas::DrawPolyline(const std::vector<KzPoint>& points)
{
    if (points.size() < 2)
        return;
    std::vector<wxPoint> shown;
    shown.reserve(points.size());
    for (const KzPoint& p : points)
        shown.emplace_back(p.x, -p.y);
    m_dc.DrawLines(static_cast<int>(shown.size()), shown.data());
}

void CWxPageCanvas::DrawRectangle(const PageRect& r)
{
    m_dc.DrawRectangle(r.left, -r.top, r.Width(), r.Height());
}

void CWxPageCanvas::DrawEllipse(const PageRect& r) { m_dc.DrawEllipse(r.left, -r.top, r.Width(), r.Height()); }

void CWxPageCanvas::FillRect(const PageRect& r, COLORREF colour)
{
    const wxPen pen = m_dc.GetPen();
    const wxBrush brush = m_dc.GetBrush();
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(ToWx(colour)));
    m_dc.DrawRectangle(r.left, -r.top, r.Width(), r.Height());
    m_dc.SetPen(pen);
    m_dc.SetBrush(brush);
}

void CWxPageCanvas::SetClip(const PageRect& r)
{
    ResetClipping(m_dc);
    m_dc.SetClippingRegion(r.left, -r.top, r.Width(), r.Height());
}

void CWxPageCanvas::ResetClip() { ResetClipping(m_dc); }

void CWxPageCanvas::DrawChartBox(const PageRect& box)
{
    if (!m_chart)
        return;
    // The chart draws in whole dots: its pens, its glyphs and house numbers are sized in
    // them. On its grid, scaled to the device, a small preview shows what the paper
    // gets instead of type rounded down to a pixel or two.
    const double devicePerDot = m_dScale / m_dChartDotsPerUnit;
    auto dots = [devicePerDot](double device) { return static_cast<int>(std::lround(device / devicePerDot)); };
    const wxPoint topLeft(dots(m_origin.x + box.left * m_dScale), dots(m_origin.y - box.top * m_dScale));
    const wxPoint bottomRight(dots(m_origin.x + box.right * m_dScale), dots(m_origin.y - box.bottom * m_dScale));
    const int ppi = static_cast<int>(std::lround(m_dChartDotsPerUnit * 254.0));
    // The page's scale comes back afterwards.
    ResetClipping(m_dc);
    m_dc.SetUserScale(devicePerDot, devicePerDot);
    m_dc.SetDeviceOrigin(0, 0);
    m_chart(m_dc, wxRect(topLeft, bottomRight), ppi);
    m_dc.SetUserScale(m_dScale, m_dScale);
    m_dc.SetDeviceOrigin(m_origin.x, m_origin.y);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    SetFont(m_font);
}

int CWxPageCanvas::GetColorCount() const
{
    // Every device the program prints on (printer driver, preview, PDF) takes colour;
    // black and white comes from the options word.
    return 1 << 24;
}
