#pragma once
// The owner-drawn list of a designer page (aspects, bodies, signs): fixed-height items
// that the page draws, and clicks reported with the item and the point within it.
#include <functional>

#include <wx/bmpbndl.h>
#include <wx/vlbox.h>

#include "KzColor.h"

class CDesignerList : public wxVListBox {
public:
    using DrawItem = std::function<void(wxDC&, const wxRect&, int item)>;
    using Click = std::function<void(int item, int x, int y)>;

    CDesignerList(wxWindow* parent, wxWindowID id, int itemHeight);

    void SetDrawItem(DrawItem draw) { m_draw = std::move(draw); }
    void SetOnClick(Click click) { m_click = std::move(click); }
    // The item's rectangle in list coordinates (for tests and the pages' marks).
    wxRect ItemRect(int item) const;

    // Drawing helpers for the pages: the shown/hidden mark (12 × 12), a glyph of the
    // symbol font 16 pixels high, and a name in black.
    void DrawMark(wxDC& dc, int x, int y, bool shown) const;
    static void DrawGlyph(wxDC& dc, const std::string& codes, int x, int y, COLORREF colour);
    static void DrawName(wxDC& dc, const wxString& name, int x, int y);

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;

private:
    void OnLeftUp(wxMouseEvent& event);

    int m_nItemHeight;
    wxBitmapBundle m_shownMark;
    wxBitmapBundle m_hiddenMark;
    DrawItem m_draw;
    Click m_click;
};
