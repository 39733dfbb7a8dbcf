/*
 * Fills a read-only combo with two texts and pictures, whose order must match the indices GetSex
 * and SetSex use.
 */
#include "CComboMW.h"

#include "PersonArt.h"
#include "WxText.h"

CComboMW::CComboMW(wxWindow* parent, wxWindowID id)
    : wxBitmapComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                       wxCB_READONLY)
{
}

void CComboMW::Fill(int selection)
{
    Clear();
    Append(KzText(7236), SexImage(true));
    Append(KzText(7237), SexImage(false));
    SetSelection(selection);
}
