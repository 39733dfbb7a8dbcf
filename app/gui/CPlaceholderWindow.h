#pragma once
// The windows that later versions fill in (the chart window, the text window): a
// document that takes what it is opened with (a person ID for a chart) and a child frame
// that says what will be there.
#include <wx/docview.h>

class CPlaceholderDocument : public wxDocument {
public:
    // The text is a person ID for the chart template; no file is read.
    bool OnOpenDocument(const wxString& text) override;
    bool IsModified() const override { return false; }
    const wxString& OpenedWith() const { return m_opened; }

private:
    wxString m_opened;
    wxDECLARE_DYNAMIC_CLASS(CPlaceholderDocument);
};

class CPlaceholderView : public wxView {
public:
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;

private:
    wxFrame* m_frame = nullptr;
    wxDECLARE_DYNAMIC_CLASS(CPlaceholderView);
};
