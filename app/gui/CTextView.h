#pragma once
// The program's HTML view: the tutorial window shows its pages in one, and the chart view
// embeds one (window id 51) for the HTML text pages. A right click offers menu 236 with
// the tutorial's start page, "Zurück" and "Vor"; the same commands arrive from the main
// toolbar's tutorial set. Pages that cannot be shown get a German message and the page
// on view stays.
#include <optional>

#include <wx/html/htmlwin.h>

#include "HtmlHistory.h"

class CTextView : public wxHtmlWindow {
public:
    static constexpr int kChartChildId = 51;

    explicit CTextView(wxWindow* parent, wxWindowID id = kChartChildId);

    // Shows the page at url (a file URL, a path, or a link relative to the page on view).
    bool Navigate(const wxString& url);
    // The tutorial's start page from the program's data folder.
    bool ShowStartPage();
    // Its URL; none, after a message that says why, when it cannot be shown.
    static std::optional<wxString> StartPageUrl();
    // One step through the pages shown before; nothing at either end.
    void GoBack() { Go(-1); }
    void GoForward() { Go(+1); }
    const HtmlHistory& History() const { return m_history; }

    bool LoadPage(const wxString& location) override;

private:
    void Go(int step);
    void OnRightDown(wxMouseEvent& event);
    void OnStartPage(wxCommandEvent&) { ShowStartPage(); }
    void OnBack(wxCommandEvent&) { GoBack(); }
    void OnForward(wxCommandEvent&) { GoForward(); }

    HtmlHistory m_history;
    bool m_bReplaying = false;

    wxDECLARE_EVENT_TABLE();
};
