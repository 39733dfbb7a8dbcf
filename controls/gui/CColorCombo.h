#pragma once
// A read-only combo box of the chart designer's 16 colours; each item is drawn as a
// swatch of its colour. The selection is the colour's index.
#include <wx/odcombo.h>

#include "KzColor.h"

extern const COLORREF kDesignerComboColors[16];

class CColorCombo : public wxOwnerDrawnComboBox {
public:
    CColorCombo(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
};
