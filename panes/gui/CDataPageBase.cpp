#include "CDataPageBase.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CAstroCalc.h"
#include "ChartDocument.h"
#include "DataPaneHost.h"

CDataPageBase::CDataPageBase(wxWindow* parent, CChartDocument* doc, DataPaneHost* host)
    : wxPanel(parent, wxID_ANY), m_pDoc(doc), m_pHost(host)
{
}

void CDataPageBase::UpdatePage(int hint)
{
    ++m_nUpdates;
    DoUpdate(hint);
}

void CDataPageBase::Activate()
{
    m_pDoc->m_nDataPageId = PageId();
    OnSetActive();
}

void CDataPageBase::BindContextMenu() { BindContextMenuTo(this); }

// Every window of the page, so that no control's own popup or selection answers the
// right button first.
void CDataPageBase::BindContextMenuTo(wxWindow* window)
{
    window->Bind(MenuOnRelease() ? wxEVT_RIGHT_UP : wxEVT_RIGHT_DOWN, &CDataPageBase::OnContextClick, this);
    for (wxWindow* child : window->GetChildren())
        BindContextMenuTo(child);
}

void CDataPageBase::OnContextClick(wxMouseEvent& event)
{
    auto* window = static_cast<wxWindow*>(event.GetEventObject());
    const wxPoint at = window->ClientToScreen(event.GetPosition());
    if (m_pHost)
        m_pHost->ShowPaneMenu(at.x, at.y);
}

int CDataPageBase::TextKind() const { return CAstroCalc::GetChartKindIndex(m_pDoc->ChartKind); }

wxStaticText* CDataPageBase::MakeTitle()
{
    m_pTitleText = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (GetClientSize().x != m_nWrappedAt)
            CallAfter([this] { WrapTitle(); });
    });
    return m_pTitleText;
}

void CDataPageBase::SetTitleText(const std::string& text)
{
    m_strTitle = text;
    m_nWrappedAt = -1;
    WrapTitle();
}

void CDataPageBase::WrapTitle()
{
    if (!m_pTitleText || GetClientSize().x == m_nWrappedAt)
        return;
    m_nWrappedAt = GetClientSize().x;
    m_pTitleText->SetLabel(wxString::FromUTF8(m_strTitle));
    if (m_nWrappedAt > 8)
        m_pTitleText->Wrap(m_nWrappedAt - 8);
    m_pTitleText->InvalidateBestSize();
    Layout();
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
