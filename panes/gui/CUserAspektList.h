#pragma once
// The aspect list of the aspectarium page: one row per aspect-list entry, in the list's
// order, with the two body glyphs, the aspect glyph and the orb.
#include <wx/vlbox.h>

class CChartDocument;

class CUserAspektList : public wxVListBox {
public:
    CUserAspektList(wxWindow* parent, CChartDocument* doc);
    // The rows anew from the document's aspect list.
    void RefreshRows();

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override { return 20; }

private:
    CChartDocument* m_pDoc;
};
