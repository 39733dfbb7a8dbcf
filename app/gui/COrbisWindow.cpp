/*
 * Builds the orb editor's window and keeps its pages, the orb tables and the main frame in step.
 * The view creates the frame and fills a notebook with one COrbisPropertyPage per table. On a page
 * switch the old page is deactivated before the new one is activated. Closing the document saves
 * the tables.
 */
#include "COrbisWindow.h"

#include <wx/app.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "AppStringIds.h"
#include "CMainFrame.h"
#include "COrbisDoc.h"
#include "COrbisPropertyPage.h"
#include "OrbTableDefaults.h"
#include "StringTable.h"

KzMdiChildFrame* g_pOrbisFrame = nullptr;

wxIMPLEMENT_DYNAMIC_CLASS(COrbisDocument, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(COrbisView, wxView);

bool COrbisDocument::OnNewDocument()
{
    if (!wxDocument::OnNewDocument())
        return false;
    SetTitle(wxString::FromUTF8(LoadKzString(IDS_ORBIS_TITLE)));
    return true;
}

bool COrbisDocument::OnCloseDocument()
{
    // IsModified is false, so the framework asks nothing on closing and the tables are saved
    // without a question.
    COrbisDoc::SaveOrbTables();
    return wxDocument::OnCloseDocument();
}

bool COrbisView::OnCreate(wxDocument* doc, long flags)
{
    auto* parent = dynamic_cast<wxAuiMDIParentFrame*>(wxTheApp->GetTopWindow());
    m_frame = new KzMdiChildFrame(doc, this, parent, wxID_ANY,
                                     wxString::FromUTF8(LoadKzString(IDS_ORBIS_TITLE)));
    g_pOrbisFrame = m_frame;
    m_sheet = new wxNotebook(m_frame, 12320);
    for (int t = 0; t < kOrbTableCount; ++t) {
        auto* page = new COrbisPropertyPage(m_sheet, t);
        m_sheet->AddPage(page, wxString::FromUTF8(LoadKzString(IDS_ORB_PAGE_FIRST + t)));
    }
    m_sheet->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &COrbisView::OnPageChanging, this);
    m_sheet->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &COrbisView::OnPageChanged, this);
    // The handlers were bound only after the pages were added, so the first page gets its
    // activation by hand.
    static_cast<COrbisPropertyPage*>(m_sheet->GetPage(0))->OnSetActive();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_sheet, 1, wxEXPAND);
    m_frame->SetSizer(sizer);
    m_frame->Show();
    return wxView::OnCreate(doc, flags);
}

bool COrbisView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow))
        return false;
    // Cleared only while it still names this view's frame, so a frame registered later is kept.
    if (g_pOrbisFrame == m_frame)
        g_pOrbisFrame = nullptr;
    if (g_pMainFrame)
        g_pMainFrame->ActiveWindowIs(OrbEditorChartBar::Active::None);
    if (deleteWindow && m_frame) {
        // Nulling the pointers afterwards keeps a second OnClose from destroying the frame again.
        m_frame->Destroy();
        m_frame = nullptr;
        m_sheet = nullptr;
    }
    return true;
}

void COrbisView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView)
{
    if (activate && g_pMainFrame)
        g_pMainFrame->ActiveWindowIs(OrbEditorChartBar::Active::OrbEditor);
    wxView::OnActivateView(activate, activeView, deactiveView);
}

void COrbisView::OnPageChanging(wxBookCtrlEvent& event)
{
    // With no old selection there is no page to leave.
    if (event.GetOldSelection() != wxNOT_FOUND) {
        auto* page = static_cast<COrbisPropertyPage*>(m_sheet->GetPage(event.GetOldSelection()));
        // GTK does not keep a page on a veto: a refused orb is named and dropped instead.
        page->DropRefusedCells();
        // Comes after the refused cells are dropped, which still reads the stored orbs from the
        // page's model.
        page->OnKillActive();
    }
    event.Skip();
}

void COrbisView::OnPageChanged(wxBookCtrlEvent& event)
{
    static_cast<COrbisPropertyPage*>(m_sheet->GetPage(event.GetSelection()))->OnSetActive();
    event.Skip();
}
