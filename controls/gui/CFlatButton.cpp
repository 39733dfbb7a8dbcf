/*
 * Wraps a borderless bitmap button whose icon can be swapped and whose border style can be reset.
 */
#include "CFlatButton.h"

CFlatButton::CFlatButton(wxWindow* parent, wxWindowID id, const wxBitmapBundle& icon)
    : wxBitmapButton(parent, id, icon, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE)
{
}

void CFlatButton::SetIcon(const wxBitmapBundle& icon)
{
    SetBitmap(icon);
    // Fits the button to the new icon, which may differ in size.
    SetInitialSize();
}

void CFlatButton::ClearFlatLook()
{
    // The classic look: the toolkit's raised button frame.
    m_bFlat = false;
    SetWindowStyleFlag(GetWindowStyleFlag() & ~wxBORDER_MASK);
    Refresh();
}
