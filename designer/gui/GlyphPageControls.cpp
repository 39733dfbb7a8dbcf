/*
 * Builds the shared controls of a glyph page, stacks them in one vertical sizer and lets the page
 * refill sliders and labels later. The struct keeps plain pointers: the page, as parent window,
 * destroys the controls, and its sizer owns the nested ones, so the pointers are valid only while
 * the page lives.
 */
#include "GlyphPageControls.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "CDesignerList.h"
#include "CGlyphStatic.h"
#include "CTrackLookButton.h"
#include "PageButtons.h"

GlyphPageControls::GlyphPageControls(wxPanel* page, const GlyphPageIds& ids, int itemCount)
{
    pPreview = new CGlyphStatic(page, ids.nPreview, wxSize(-1, 86));
    pRadiusLabel = new wxStaticText(page, ID_RADIUS_LABEL, "Radius:");
    pSizeLabel = new wxStaticText(page, ID_SIZE_LABEL, wxString::FromUTF8("Größe:"));
    // The numbers are position, minimum and maximum; they hold until SetSliders puts in the page's
    // own.
    pRadius = new wxSlider(page, ids.nRadius, 50, 32, 102);
    pSize = new wxSlider(page, ids.nSize, 10, 1, 60);
    pList = new CDesignerList(page, ID_LIST, 20);
    pList->SetItemCount(itemCount);
    pColours = MakeColoursButton(page, ID_COLOURS);
    pStandard = MakeStandardButton(page, ID_STANDARD);

    auto* labels = new wxBoxSizer(wxHORIZONTAL);
    labels->Add(pRadiusLabel, 1, wxLEFT, 6);
    labels->Add(pSizeLabel, 1, wxLEFT, 6);
    auto* sliders = new wxBoxSizer(wxHORIZONTAL);
    sliders->Add(pRadius, 1, wxEXPAND);
    sliders->Add(pSize, 1, wxEXPAND);
    pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(pColours, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 6);
    pButtons->Add(pStandard, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 2);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(pPreview, 0, wxEXPAND);
    sizer->Add(labels, 0, wxEXPAND | wxTOP, 4);
    sizer->Add(sliders, 0, wxEXPAND);
    // The list alone has a vertical proportion, so it takes the height the other rows leave.
    sizer->Add(pList, 1, wxEXPAND);
    sizer->Add(pButtons, 0, wxTOP | wxBOTTOM, 5);
    page->SetSizer(sizer);
}

void GlyphPageControls::SetSliders(const SliderSetting& radius, const SliderSetting& size)
{
    // The range comes before the position, because a slider accepts a position only within its
    // current range.
    pRadius->SetRange(radius.range.nMin, radius.range.nMax);
    pRadius->SetValue(radius.nPos);
    pSize->SetRange(size.range.nMin, size.range.nMax);
    pSize->SetValue(size.nPos);
}

void GlyphPageControls::SetLabels(const std::string& radius, const std::string& size)
{
    pRadiusLabel->SetLabel(wxString::FromUTF8(radius));
    pSizeLabel->SetLabel(wxString::FromUTF8(size));
}
