#include "CComboMW.h"

#include "WxText.h"

CComboMW::CComboMW(wxWindow* parent, wxWindowID id)
    : wxBitmapComboBox(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                       wxCB_READONLY)
{
}

void CComboMW::Fill(int selection)
{
    Clear();
    Append(KzText(7236));
    Append(KzText(7237));
    SetSelection(selection);
}
