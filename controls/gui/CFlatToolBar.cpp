/*
 * Switches the toolbar's flat style bit, leaving the other style bits alone, and repaints.
 */
#include "CFlatToolBar.h"

CFlatToolBar::CFlatToolBar(wxWindow* parent, wxWindowID id, long style)
    : wxToolBar(parent, id, wxDefaultPosition, wxDefaultSize, style)
{
}

void CFlatToolBar::SetFlatLook(bool flat)
{
    const long style = GetWindowStyleFlag();
    SetWindowStyleFlag(flat ? style | wxTB_FLAT : style & ~wxTB_FLAT);
    Refresh();
}
