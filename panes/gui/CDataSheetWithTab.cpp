#include "CDataSheetWithTab.h"

#include <algorithm>
#include <memory>

#include <wx/simplebook.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>
#include <wx/wrapsizer.h>

#include "CChartDaten.h"
#include "CDataPage2.h"
#include "CDataPage3.h"
#include "CDataPageTree.h"
#include "DataPaneHost.h"
#include "PaneImages.h"

namespace {
// The captions of the pages' dialogs.
const char* const kCaptions[CDataSheetWithTab::kPageCount] = {"Baum", "Chart Daten", "Aspektarium",
                                                              "Gewichtungen"};
}  // namespace

CDataSheetWithTab::CDataSheetWithTab(wxWindow* parent, CChartDocument* doc, DataPaneHost* host)
    : wxPanel(parent, wxID_ANY), m_pHost(host)
{
    const std::unique_ptr<wxImageList> images(MakeDataTabImages());
    auto* tabRow = new wxWrapSizer(wxHORIZONTAL);
    for (int i = 0; i < kPageCount; ++i) {
        m_tabs[i] = new wxToggleButton(this, wxID_ANY, wxString::FromUTF8(kCaptions[i]), wxDefaultPosition,
                                       wxDefaultSize, wxBU_EXACTFIT);
        m_tabs[i]->SetBitmap(images->GetBitmap(i));
        m_tabs[i]->Bind(wxEVT_TOGGLEBUTTON, &CDataSheetWithTab::OnTab, this);
        tabRow->Add(m_tabs[i], 0, wxALL, 1);
    }
    m_pBook = new wxSimplebook(this, wxID_ANY);
    m_pages = {new CDataPageTree(m_pBook, doc, host), new CChartDaten(m_pBook, doc, host),
               new CDataPage2(m_pBook, doc, host), new CDataPage3(m_pBook, doc, host)};
    for (int i = 0; i < kPageCount; ++i)
        m_pBook->AddPage(m_pages[i], wxString::FromUTF8(kCaptions[i]), i == 0);
    m_tabs[0]->SetValue(true);
    for (CDataPageBase* page : m_pages)
        page->BindContextMenu();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tabRow, 0, wxEXPAND);
    sizer->Add(m_pBook, 1, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_CHAR_HOOK, &CDataSheetWithTab::OnCharHook, this);
}

CDataPageBase* CDataSheetWithTab::GetPage(int index) const
{
    return index >= 0 && index < kPageCount ? m_pages[index] : nullptr;
}

int CDataSheetWithTab::MinUsableWidth() const
{
    int widest = 0;
    for (const wxToggleButton* tab : m_tabs)
        widest = std::max(widest, tab->GetBestSize().x);
    // The tab's border in the row and the pane's own frame; "Medium Coeli" under its
    // tree lines, and the person's place in three lines of the heading, need this much.
    constexpr int kReadableWidth = 180;
    return std::max(widest + 2 + 4, FromDIP(kReadableWidth));
}

wxToggleButton* CDataSheetWithTab::GetTab(int index) const
{
    return index >= 0 && index < kPageCount ? m_tabs[index] : nullptr;
}

void CDataSheetWithTab::SetSelection(int index)
{
    if (index < 0 || index >= kPageCount)
        return;
    // A changed text in the chart view that the user keeps keeps its page too.
    if (index != m_nActive && m_pHost && !m_pHost->MayLeaveChartText())
        index = m_nActive;
    for (int i = 0; i < kPageCount; ++i)
        m_tabs[i]->SetValue(i == index);
    if (index == m_nActive)
        return;
    m_nActive = index;
    m_pBook->ChangeSelection(index);
    m_pages[index]->Activate();
}

void CDataSheetWithTab::UpdateActivePage(int hint)
{
    if (CDataPageBase* page = GetPage(m_nActive))
        page->UpdatePage(hint);
}

void CDataSheetWithTab::RedrawActivePage()
{
    if (CDataPageBase* page = GetPage(m_nActive))
        page->RedrawPage();
}

// A click on the tab of the active page leaves it pressed: a tab is never let go.
void CDataSheetWithTab::OnTab(wxCommandEvent& event)
{
    for (int i = 0; i < kPageCount; ++i)
        if (event.GetEventObject() == m_tabs[i])
            SetSelection(i);
}

void CDataSheetWithTab::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_F1 || event.GetKeyCode() == WXK_HELP) {
        if (CDataPageBase* page = GetPage(m_nActive); page && m_pHost)
            m_pHost->ShowHelp(kHelpDialogBase + page->DialogId());
        return;
    }
    event.Skip();
}
