#pragma once
// The tutorial window's view: an HTML view on the tutorial's pages. While it is the
// active window the chart toolbar's choice is disabled and the main toolbar shows its
// tutorial set (back, start page, forward); when another window becomes active, or the
// tutorial closes, both return to the charts' state.
#include <wx/docview.h>

class CSternpultFrame;
class CTextView;

class CSternpultExView : public wxView {
public:
    CSternpultExView();
    ~CSternpultExView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    CTextView* Html() { return m_pHtml; }
    CSternpultFrame* Frame() { return m_pFrame; }

private:
    void ShowChartState();
    void OnHtmlCommand(wxCommandEvent& event);

    CSternpultFrame* m_pFrame = nullptr;
    CTextView* m_pHtml = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CSternpultExView);
    wxDECLARE_EVENT_TABLE();
};

// The tutorial view while it exists (g_bTutorialOpen, CMainFrame.h), else null.
extern CSternpultExView* g_pTutorialView;
