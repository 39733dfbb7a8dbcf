#pragma once
// What the four pages of the data pane have in common: the chart document and the
// chart window they serve, the refresh the sheet calls on the active page, and the
// activation when the user turns to the page. Each page counts its refreshes so that the
// sheet's dispatch can be checked.
#include <string>
#include <array>
#include <vector>

#include <wx/font.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "CChartPicture.h"
#include "KzTypes.h"

class CChartDocument;
class DataPaneHost;
class wxStaticText;
class wxTextCtrl;
class wxMouseEvent;

class CDataPageBase : public wxPanel {
public:
    CDataPageBase(wxWindow* parent, CChartDocument* doc, DataPaneHost* host);

    // The page's part of the chart-changed refresh: 1 rebuild, 0 refresh in place.
    void UpdatePage(int hint);
    // The user turned to the page: it writes its id into the document and reads the
    // document again.
    void Activate();
    // A right click anywhere on the page opens the pane's popup menu; called once the
    // page's windows stand.
    void BindContextMenu();
    // The text/graphic switch of the chart window. A page with a text column hands its
    // texts to the chart view's text window and shows the chart picture in their place;
    // the weightings page has nothing to switch.
    void RedrawPage();
    // The page's dialog id, from which its help context is made.
    virtual int DialogId() const = 0;
    // The id the document keeps of the active page (DataPageIds.h).
    virtual int PageId() const = 0;

    int GetUpdateCount() const { return m_nUpdates; }
    wxTextCtrl* GetTextColumn() const { return m_pTextColumn; }
    CChartPicture* GetChartPicture() const { return m_pPicture; }

protected:
    virtual void DoUpdate(int hint) = 0;
    virtual void OnSetActive() = 0;
    // The weightings page answers the release of the button, the others its press.
    virtual bool MenuOnRelease() const { return false; }
    int TextKind() const;
    // The page's column: an optional centred title above the main window, the read-only
    // text of the chosen factor below it.
    wxTextCtrl* LayOutColumn(wxStaticText* title, wxWindow* main, int mainShare, int textShare);
    wxStaticText* MakeTitle();
    // The title's text, broken into lines at the page's width (again when it changes),
    // so that a narrow pane shows every line whole. The caller lays the page out.
    void SetTitleText(const std::string& text);
    // The text of that key where the user reads texts now: the page's own column, or the
    // chart view's text window while it covers the chart. In the column a key without a
    // text shows the factor's name, when given, with the note that there is none.
    void ShowKeyText(const std::array<int, 3>& key, const std::string& factorName = {});
    // The text of the factor the page has chosen, shown again after the switch and after
    // the chart changed to another person's.
    virtual void ShowChosenText() {}

    CChartDocument* m_pDoc;
    DataPaneHost* m_pHost;

private:
    void BindContextMenuTo(wxWindow* window);
    void OnContextClick(wxMouseEvent& event);
    void WrapTitle();
    // The title broken anew at the page's width, when that changed; whether it was.
    bool BreakTitle();
    // The title broken into lines no wider than `width`, as the static text's label.
    struct WrappedLabel;
    WrappedLabel& WrappedTitle(int width);

    void ShowColumnOrPicture();

    int m_nUpdates = 0;
    // The person of the chart whose text the page shows; 0 before the first text.
    long m_nTextPerson = 0;
    // The chart window empties its pages when its view goes, before the pages go: what
    // is still queued for a page finds these gone, not dangling.
    wxWeakRef<wxStaticText> m_pTitleText;
    std::string m_strTitle;
    int m_nWrappedAt = -1;
    // The titles broken lately (one for each chart kind and pane width): a title, the
    // width and the system's font it was broken for, the label that came out and its
    // measure once taken on the screen.
    struct WrappedLabel {
        std::string title;
        int width;
        wxFont font;
        wxString label;
        wxSize best = wxDefaultSize;
    };
    static constexpr std::size_t kWrappedTitlesKept = 8;
    std::vector<WrappedLabel> m_wrappedTitles;
    wxWeakRef<wxTextCtrl> m_pTextColumn;
    wxWeakRef<CChartPicture> m_pPicture;
};
