#pragma once
// The page canvas on a window-library device: the printer, the preview's bitmap or a PDF
// surface. Page units (0.1 mm, y up, from the paper's top-left corner) become device
// pixels through the device context's own scale, so lines, fills and text land where the
// layout put them at any resolution. Fonts are sized so that the device's text has the
// width the layout measured through its fixed reference.
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include <wx/dc.h>
#include <wx/font.h>

#include "PageCanvas.h"

class CWxPageCanvas : public CPageCanvas {
public:
    // Draws the chart graphic into a rectangle in the dc's whole pixels (the dots of the
    // chart's grid, scaled to the device); ppi is that grid's resolution on the paper.
    using ChartDrawer = std::function<void(wxDC& dc, const wxRect& deviceBox, int ppi)>;

    // pixelsPerUnit: device pixels per 0.1 mm; origin: the paper's top-left corner in
    // device pixels. The dc keeps that scale while the canvas lives. chartDotsPerUnit:
    // the grid the chart graphic is drawn on, in dots per 0.1 mm, scaled to the device;
    // 0 draws it in the device's own pixels.
    CWxPageCanvas(wxDC& dc, double pixelsPerUnit, wxPoint origin, ChartDrawer chart = {},
                  double chartDotsPerUnit = 0);
    ~CWxPageCanvas() override;

    void SetFont(const PageFont& font) override;
    const PageFont& GetFont() const override { return m_font; }
    void SetTextColor(COLORREF colour) override { m_textColour = colour; }
    COLORREF GetTextColor() const override { return m_textColour; }
    void SetPen(COLORREF colour, int width, PenStyle style) override;
    void SetBrush(COLORREF colour) override;
    void SetNullBrush() override;
    void DrawText(int x, int y, const std::string& text, HAlign h, VAlign v, int angle) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawPolyline(const std::vector<KzPoint>& points) override;
    void DrawRectangle(const PageRect& rect) override;
    void DrawEllipse(const PageRect& box) override;
    void FillRect(const PageRect& rect, COLORREF colour) override;
    void SetClip(const PageRect& rect) override;
    void ResetClip() override;
    void DrawChartBox(const PageRect& box) override;
    int GetColorCount() const override;

    // A page drawn larger than it is shown and brought down afterwards: one pixel shown
    // is that many of the device's, the least a thinnest line is wide on a raster.
    void SetShownPixel(double devicePixels) { m_dShownPixel = devicePixels; }

    // The text as the device draws it: symbol-font codes in the font's private range.
    static wxString DeviceText(const PageFont& font, const std::string& text);

private:
    const wxFont& FontFor(const PageFont& font);
    void SelectFont();

    wxDC& m_dc;
    double m_dScale;
    double m_dChartDotsPerUnit;
    double m_dShownPixel = 1;
    wxPoint m_origin;
    ChartDrawer m_chart;
    double m_dSavedScaleX = 1;
    double m_dSavedScaleY = 1;
    wxPoint m_savedOrigin;
    PageFont m_font;
    COLORREF m_textColour = 0;
    std::map<std::tuple<std::string, int, int, bool>, wxFont> m_fonts;
    // The drawing context's own font options, given back when the canvas ends.
    struct _cairo_font_options* m_pSavedFontOptions = nullptr;
};
