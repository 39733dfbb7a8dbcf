#include "CDataPageBase.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "CAstroCalc.h"
#include "CChartPicture.h"
#include "CPerson.h"
#include "ChartDocument.h"
#include "DataPaneHost.h"
#include "FactorText.h"

CDataPageBase::CDataPageBase(wxWindow* parent, CChartDocument* doc, DataPaneHost* host)
    : wxPanel(parent, wxID_ANY), m_pDoc(doc), m_pHost(host)
{
}

void CDataPageBase::UpdatePage(int hint)
{
    ++m_nUpdates;
    DoUpdate(hint);
    // A text read for the person shown before (a statistics hit, another person chosen in
    // the chart toolbar) does not stay under this person's chart.
    if (m_nTextPerson != 0 && m_nTextPerson != m_pDoc->m_pPerson->m_nID)
        ShowChosenText();
}

void CDataPageBase::Activate()
{
    m_pDoc->m_nDataPageId = PageId();
    // Turned to while the chart view shows the texts: the picture stands in the column.
    if (m_pTextColumn)
        ShowColumnOrPicture();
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
    // It is measured as its text is broken (see BreakTitle), not at each label set.
    m_pTitleText = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                    wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        if (GetClientSize().x != m_nWrappedAt)
            CallAfter([this] { WrapTitle(); });
    });
    return m_pTitleText;
}

void CDataPageBase::SetTitleText(const std::string& text)
{
    // The same title stays as it is broken: breaking and laying out again costs a chart
    // window's opening and every refresh of the page.
    if (text == m_strTitle && m_nWrappedAt >= 0)
        return;
    m_strTitle = text;
    m_nWrappedAt = -1;
    BreakTitle();
}

void CDataPageBase::WrapTitle()
{
    if (BreakTitle())
        Layout();
}

bool CDataPageBase::BreakTitle()
{
    if (!m_pTitleText || GetClientSize().x == m_nWrappedAt)
        return false;
    m_nWrappedAt = GetClientSize().x;
    if (m_nWrappedAt <= 8) {
        m_pTitleText->SetLabelText(wxString::FromUTF8(m_strTitle));  // "&" in a name is no mnemonic
        m_pTitleText->InvalidateBestSize();
        return true;
    }
    WrappedLabel& wrapped = WrappedTitle(m_nWrappedAt - 8);
    if (m_pTitleText->GetLabel() != wrapped.label)
        m_pTitleText->SetLabel(wrapped.label);
    // The label does not measure itself when set: measured once on the screen in its
    // font, it is taken at that measure, which the page's layout takes.
    if (wrapped.best.IsFullySpecified()) {
        m_pTitleText->CacheBestSize(wrapped.best);
        return true;
    }
    m_pTitleText->InvalidateBestSize();
    if (m_pTitleText->IsShownOnScreen())
        wrapped.best = m_pTitleText->GetBestSize();
    return true;
}

// Breaking measures every word through a device context made anew, at each change of
// the chart kind: a title broken once at a width in a font is taken as it was broken.
// The title has no font of its own but the system's, which the toolkit makes anew when
// the desktop's font or theme changes: a title broken in another font is broken again.
CDataPageBase::WrappedLabel& CDataPageBase::WrappedTitle(int width)
{
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    for (WrappedLabel& wrapped : m_wrappedTitles)
        if (wrapped.width == width && wrapped.title == m_strTitle && wrapped.font.IsSameAs(font))
            return wrapped;
    m_pTitleText->SetLabelText(wxString::FromUTF8(m_strTitle));  // "&" in a name is no mnemonic
    m_pTitleText->Wrap(width);
    if (m_wrappedTitles.size() >= kWrappedTitlesKept)
        m_wrappedTitles.erase(m_wrappedTitles.begin());
    m_wrappedTitles.push_back({m_strTitle, width, font, m_pTitleText->GetLabel()});
    return m_wrappedTitles.back();
}

wxTextCtrl* CDataPageBase::LayOutColumn(wxStaticText* title, wxWindow* main, int mainShare, int textShare)
{
    auto* text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    // The chart picture takes the text's place while the chart view shows the texts.
    m_pPicture = new CChartPicture(this, m_pHost);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (title)
        sizer->Add(title, 0, wxEXPAND | wxALL, 2);
    sizer->Add(main, mainShare, wxEXPAND);
    sizer->Add(text, textShare, wxEXPAND | wxTOP, 2);
    sizer->Add(m_pPicture, textShare, wxEXPAND | wxTOP, 2);
    SetSizer(sizer);
    m_pTextColumn = text;
    ShowColumnOrPicture();
    return text;
}

void CDataPageBase::ShowColumnOrPicture()
{
    if (!m_pTextColumn || !m_pPicture)
        return;
    const bool textWindow = m_pHost && m_pHost->ChartViewShowsText();
    m_pTextColumn->Show(!textWindow);
    m_pPicture->Show(textWindow);
    Layout();
    if (textWindow)
        m_pPicture->Refresh();
}

void CDataPageBase::RedrawPage()
{
    if (!m_pTextColumn || !m_pHost)
        return;
    const bool toText = !m_pHost->ChartViewShowsText();
    if (!toText && !m_pHost->MayLeaveChartText())
        return;
    m_pDoc->m_bTextMode = toText ? TRUE : FALSE;
    m_pHost->ShowChartTextWindow(toText);
    ShowColumnOrPicture();
    DoUpdate(0);
    ShowColumnOrPicture();
    ShowChosenText();
}

void CDataPageBase::ShowKeyText(const std::array<int, 3>& key, const std::string& factorName)
{
    if (!m_pTextColumn || !m_pPicture)
        return;
    m_nTextPerson = m_pDoc->m_pPerson->m_nID;
    if (m_pHost && m_pHost->ChartViewShowsText()) {
        m_pHost->ShowTextInChartView(TextKind(), key, factorName);
        m_pPicture->Refresh();
        return;
    }
    m_pTextColumn->SetValue(wxString::FromUTF8(LoadFactorText(TextKind(), key, factorName)));
}
