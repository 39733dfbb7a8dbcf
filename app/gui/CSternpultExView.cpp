#include "CSternpultExView.h"

#include <wx/app.h>
#include <wx/sizer.h>

#include "AppStringIds.h"
#include "CMainFrame.h"
#include "CSternpultFrame.h"
#include "CTextView.h"
#include "ChartBarLayouts.h"
#include "CommandIds.h"
#include "KzCommandIds.h"
#include "ProgramState.h"
#include "StringTable.h"

CSternpultExView* g_pTutorialView = nullptr;

wxIMPLEMENT_DYNAMIC_CLASS(CSternpultExView, wxView);

// The main toolbar's tutorial set sends its commands through the main frame to the
// active view.
wxBEGIN_EVENT_TABLE(CSternpultExView, wxView)
    EVT_MENU(ToWxId(ID_HTML_START_PAGE), CSternpultExView::OnHtmlCommand)
    EVT_MENU(ToWxId(ID_HTML_BACK), CSternpultExView::OnHtmlCommand)
    EVT_MENU(ToWxId(ID_HTML_FORWARD), CSternpultExView::OnHtmlCommand)
wxEND_EVENT_TABLE()

CSternpultExView::CSternpultExView()
{
    g_pTutorialView = this;
    g_bTutorialOpen = true;
}

CSternpultExView::~CSternpultExView()
{
    if (g_pTutorialView == this) {
        g_pTutorialView = nullptr;
        g_bTutorialOpen = false;
    }
}

bool CSternpultExView::OnCreate(wxDocument* doc, long flags)
{
    // Without its start page the tutorial window does not open.
    const std::optional<wxString> start = CTextView::StartPageUrl();
    if (!start)
        return false;
    doc->SetTitle(wxString::FromUTF8(LoadKzString(IDS_TUTORIAL_TITLE)));
    auto* parent = dynamic_cast<wxAuiMDIParentFrame*>(wxTheApp->GetTopWindow());
    m_pFrame = new CSternpultFrame(doc, this, parent);
    m_pHtml = new CTextView(m_pFrame, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pHtml, 1, wxEXPAND);
    m_pFrame->SetSizer(sizer);
    m_pFrame->Show();
    if (!wxView::OnCreate(doc, flags))
        return false;
    m_pHtml->LoadPage(*start);
    return true;
}

bool CSternpultExView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow))
        return false;
    // The tutorial's toolbar set lives no longer than the tutorial.
    ShowChartState();
    if (deleteWindow && m_pFrame) {
        m_pFrame->Destroy();
        m_pFrame = nullptr;
        m_pHtml = nullptr;
    }
    return true;
}

void CSternpultExView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView)
{
    if (activate) {
        if (g_pMainFrame) {
            g_pMainFrame->ActiveWindowIs(OrbEditorChartBar::Active::Other);
            if (ChartBarLayouts* bar = g_pMainFrame->GetChartBar())
                bar->EnableChoice(false);
            g_pMainFrame->ShowMainBarSet(true);
        }
    } else {
        ShowChartState();
    }
    wxView::OnActivateView(activate, activeView, deactiveView);
}

// Not while the program ends (g_nOpenCharts -1): the bars are going away.
void CSternpultExView::ShowChartState()
{
    if (!g_pMainFrame || g_nOpenCharts < 0)
        return;
    if (ChartBarLayouts* bar = g_pMainFrame->GetChartBar())
        bar->EnableChoice(true);
    g_pMainFrame->ShowMainBarSet(false);
}

// Handled by the HTML view as if chosen from its own menu; never passed on from there.
void CSternpultExView::OnHtmlCommand(wxCommandEvent& event)
{
    if (m_pHtml)
        m_pHtml->GetEventHandler()->ProcessEventLocally(event);
}
