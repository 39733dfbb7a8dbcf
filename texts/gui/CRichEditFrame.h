#pragma once
// The frame of the text window: a row of the editing commands and a row of the three
// selection lists (first body; aspect, house or sign; second body) over the text, and the
// "Texte" menu of the sections and chart kinds, which stands in the main window's menu bar
// while the text window is in front.
#include <map>

#include "KzMdi.h"

class wxButton;
class wxChoice;
class wxMenu;
class wxPanel;

class CRichEditFrame : public KzMdiChildFrame {
public:
    CRichEditFrame(wxDocument* doc, wxView* view, wxAuiMDIParentFrame* parent);
    ~CRichEditFrame() override;

    wxPanel* Bar() const { return m_pBar; }
    // The button of that command of the text window.
    wxButton* Button(int command) const;
    // The list of that id (810 body, 812 second, 811 partner).
    wxChoice* List(int id) const;

    wxMenu* TextMenu() const { return m_pTextMenu; }
    // The "Texte" menu into the main window's menu bar (before "Fenster") or out of it.
    void ShowTextMenu(bool show);

private:
    void AddTools();
    void AddLists();

    wxPanel* m_pBar;
    std::map<int, wxButton*> m_buttons;
    std::map<int, wxChoice*> m_lists;
    wxMenu* m_pTextMenu;
    bool m_bMenuShown = false;
};
