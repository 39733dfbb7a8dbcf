#include "CDataSheetWithTab.h"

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
    : wxNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_MULTILINE), m_pHost(host)
{
    AssignImageList(MakeDataTabImages());
    m_pages = {new CDataPageTree(this, doc, host), new CChartDaten(this, doc, host), new CDataPage2(this, doc, host),
               new CDataPage3(this, doc, host)};
    for (int i = 0; i < kPageCount; ++i)
        AddPage(m_pages[i], wxString::FromUTF8(kCaptions[i]), i == 0, i);
    for (CDataPageBase* page : m_pages)
        page->BindContextMenu();
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CDataSheetWithTab::OnPageChanged, this);
    Bind(wxEVT_CHAR_HOOK, &CDataSheetWithTab::OnCharHook, this);
}

int CDataSheetWithTab::GetActivePage() const { return GetSelection(); }

CDataPageBase* CDataSheetWithTab::GetPage(int index) const
{
    return index >= 0 && index < kPageCount ? m_pages[index] : nullptr;
}

void CDataSheetWithTab::UpdateActivePage(int hint)
{
    if (CDataPageBase* page = GetPage(GetActivePage()))
        page->UpdatePage(hint);
}

void CDataSheetWithTab::RedrawActivePage()
{
    if (CDataPageBase* page = GetPage(GetActivePage()))
        page->RedrawPage();
}

void CDataSheetWithTab::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != this)
        return;  // the inner tabs of a page
    if (CDataPageBase* page = GetPage(event.GetSelection()))
        page->Activate();
}

void CDataSheetWithTab::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_F1 || event.GetKeyCode() == WXK_HELP) {
        if (CDataPageBase* page = GetPage(GetActivePage()); page && m_pHost)
            m_pHost->ShowHelp(kHelpDialogBase + page->DialogId());
        return;
    }
    event.Skip();
}
