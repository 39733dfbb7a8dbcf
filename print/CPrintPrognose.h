#pragma once
// The forecast graphic of the printed chart page: the forecast list as the chart window
// shows it, drawn into a box of the page. A header of cells with their dates over a time
// axis, and per display line the bars of the aspect periods with the aspect's and the
// radix body's glyphs, grouped under the glyph of each moving body. The header and the
// bars share one scale in page units, so a cell's label stands over its bars.
#include "COleDateTime.h"
#include "ForecastGrid.h"
#include "ForecastLines.h"
#include "PageCanvas.h"

class CChartDocument;

class CPrintPrognose {
public:
    // font: the printer font at the size of the page's texts.
    CPrintPrognose(const CChartDocument& doc, const PageFont& font, bool colour);

    // Draws the forecast of the transit engine's records into the box.
    void Print(CPageCanvas& dc, const PageRect& box);

    // x of a moment on the time axis of the box; the axis starts after the label column.
    int XOf(const COleDateTime& moment, const PageRect& box) const;
    int LabelColumnWidth(const PageRect& box) const { return box.Width() / 12; }
    int HeaderHeight(const PageRect& box) const { return box.Height() / 26; }
    const ForecastLines& Lines() const { return m_lines; }
    const COleDateTime& Start() const { return m_dtStart; }
    const COleDateTime& End() const { return m_dtEnd; }

private:
    void PrintHeader(CPageCanvas& dc, const PageRect& box);
    void PrintBodyLabel(CPageCanvas& dc, int body, int y, const PageRect& box);
    void PrintLine(CPageCanvas& dc, const ForecastLines::CLine& line, int y, int height, const PageRect& box);
    COLORREF AspectColour(int aspect) const;
    COLORREF BodyColour(int body) const;

    const CChartDocument& m_doc;
    PageFont m_font;
    bool m_bColour;
    int m_nRange = 0;
    ForecastGrid m_grid;
    COleDateTime m_dtStart;
    COleDateTime m_dtEnd;
    ForecastLines m_lines;
};
