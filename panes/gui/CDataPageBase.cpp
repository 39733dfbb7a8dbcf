#include "CDataPageBase.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CAstroCalc.h"
#include "ChartDocument.h"

CDataPageBase::CDataPageBase(wxWindow* parent, CChartDocument* doc, DataPaneHost* host)
    : wxPanel(parent, wxID_ANY), m_pDoc(doc), m_pHost(host)
{
}

void CDataPageBase::UpdatePage(int hint)
{
    ++m_nUpdates;
    DoUpdate(hint);
}

int CDataPageBase::TextKind() const { return CAstroCalc::GetChartKindIndex(m_pDoc->ChartKind); }

wxStaticText* CDataPageBase::MakeTitle()
{
    return new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
}

wxTextCtrl* CDataPageBase::LayOutColumn(wxStaticText* title, wxWindow* main, int mainShare, int textShare)
{
    auto* text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (title)
        sizer->Add(title, 0, wxEXPAND | wxALL, 2);
    sizer->Add(main, mainShare, wxEXPAND);
    sizer->Add(text, textShare, wxEXPAND | wxTOP, 2);
    SetSizer(sizer);
    return text;
}
