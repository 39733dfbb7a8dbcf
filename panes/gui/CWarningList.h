#pragma once
// The body list of the forecast settings: the moving bodies Sonne to Mondknoten, each
// with a check mark (taking part in the range shown), its glyph and its name. A double
// click switches the body.
#include <functional>

#include <wx/vlbox.h>

class ForecastSettings;

class CWarningList : public wxVListBox {
public:
    CWarningList(wxWindow* parent, wxWindowID id, ForecastSettings* settings);

    // The row's body switched in the settings' range shown.
    void ToggleRow(int row);
    int RowHeight() const { return OnMeasureItem(0); }

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    void OnDoubleClick(wxCommandEvent& event);

    ForecastSettings* m_pSettings;
};
