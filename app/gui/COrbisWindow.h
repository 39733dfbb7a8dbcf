#pragma once
// The orb editor window: a document that saves the five orb tables when it closes, its
// child frame and a view holding a notebook with one page per table.
#include "KzMdi.h"
#include <wx/docview.h>

class wxNotebook;
class wxBookCtrlEvent;

class COrbisDocument : public wxDocument {
public:
    bool OnNewDocument() override;
    bool OnCloseDocument() override;
    bool IsModified() const override { return false; }

private:
    wxDECLARE_DYNAMIC_CLASS(COrbisDocument);
};

class COrbisView : public wxView {
public:
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    // In front, the orb editor hides the chart toolbar, which has no chart to act on.
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
    wxNotebook* Sheet() { return m_sheet; }

private:
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);

    wxNotebook* m_sheet = nullptr;
    KzMdiChildFrame* m_frame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(COrbisView);
};

// The open orb window's frame, null when none is open.
extern KzMdiChildFrame* g_pOrbisFrame;
