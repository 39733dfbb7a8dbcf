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
#include "KeptLook.h"
#include "PaneImages.h"

namespace {
// The captions of the pages' dialogs.
const char* const kCaptions[CDataSheetWithTab::kPageCount] = {"Baum", "Chart Daten", "Aspektarium",
                                                              "Gewichtungen"};
}  // namespace

CDataSheetWithTab::CDataSheetWithTab(wxWindow* parent, CChartDocument* doc, DataPaneHost* host)
    : wxPanel(parent, wxID_ANY), m_pDoc(doc), m_pHost(host)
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
    m_pBook = new WithKeptLook<wxSimplebook>(this, wxID_ANY);
    m_tabs[0]->SetValue(true);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tabRow, 0, wxEXPAND);
    sizer->Add(m_pBook, 1, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_CHAR_HOOK, &CDataSheetWithTab::OnCharHook, this);
    BuildPage(0);
}

CDataPageBase* CDataSheetWithTab::GetPage(int index)
{
    if (index < 0 || index >= kPageCount)
        return nullptr;
    return m_pages[index] || m_bEmptied ? m_pages[index] : BuildPage(index);
}

CDataPageBase* CDataSheetWithTab::BuiltPage(int index) const
{
    return index >= 0 && index < kPageCount ? m_pages[index] : nullptr;
}

void CDataSheetWithTab::EmptyPages()
{
    m_bEmptied = true;
    for (CDataPageBase* page : m_pages)
        if (page)
            page->DestroyChildren();
}

// The book holds only the pages built so far, in the order they were built.
CDataPageBase* CDataSheetWithTab::BuildPage(int index)
{
    CDataPageBase* page = nullptr;
    switch (index) {
    case 0: page = new CDataPageTree(m_pBook, m_pDoc, m_pHost); break;
    case 1: page = new CChartDaten(m_pBook, m_pDoc, m_pHost); break;
    case 2: page = new CDataPage2(m_pBook, m_pDoc, m_pHost); break;
    default: page = new CDataPage3(m_pBook, m_pDoc, m_pHost); break;
    }
    m_pages[index] = page;
    m_pBook->AddPage(page, wxString::FromUTF8(kCaptions[index]));
    page->BindContextMenu();
    return page;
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
    // A changed text in the chart view that the user keeps keeps its page too; a closing
    // chart builds no page.
    // A page clicked while a question about the text is open follows once the answer left it.
    const auto again = [this, index] { CallAfter([this, index] { SetSelection(index); }); };
    if (index != m_nActive && ((m_pHost && !m_pHost->MayLeaveChartText(again)) || !GetPage(index)))
        index = m_nActive;
    for (int i = 0; i < kPageCount; ++i)
        m_tabs[i]->SetValue(i == index);
    if (index == m_nActive)
        return;
    m_nActive = index;
    m_pBook->ChangeSelection(static_cast<size_t>(m_pBook->FindPage(m_pages[index])));
    m_pages[index]->Activate();
}

void CDataSheetWithTab::UpdateActivePage(int hint)
{
    if (CDataPageBase* page = BuiltPage(m_nActive))
        page->UpdatePage(hint);
}

void CDataSheetWithTab::RedrawActivePage()
{
    if (CDataPageBase* page = BuiltPage(m_nActive))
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
        if (CDataPageBase* page = BuiltPage(m_nActive); page && m_pHost)
            m_pHost->ShowHelp(kHelpDialogBase + page->DialogId());
        return;
    }
    event.Skip();
}
