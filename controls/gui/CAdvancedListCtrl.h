#pragma once
// A report list whose rows can be dragged onto one another, and whose cells can show
// texts too wide for their column shortened with "...".
//
// Drag and drop: the user presses the left button on a row and drags it onto another
// row; the row under the mouse is marked while the mouse moves. On release over a row
// the list sends an EVT_KZ_LIST_DROP event (a ListDropEvent, which travels up to the
// parent like a command event) carrying the item data of both rows, whole (no bits are
// dropped). Dropping a row on itself sends both values equal; releasing over empty
// space sends nothing.
//
//     list->Bind(EVT_KZ_LIST_DROP, [](ListDropEvent& e) {
//         MovePerson(e.GetDraggedData(), e.GetTargetData());
//     });
//
// Item data is what the owner stored with SetItemData. Everything else is wxListCtrl.
//
// Rows asked for (style wxLC_VIRTUAL): the list holds no rows of its own; the owner
// gives SetRowSource a function for a cell's text and one for a row's image, and
// SetItemCount the number of rows. Only the rows in view are asked for, so lists of
// many thousands of rows fill at once. Selection, type-to-search over the first column
// and drag and drop work as in a list of stored rows; the item data of a row is its
// index.
//
// Typing the beginning of a row's first column goes to that row (ListTypeSearch). A list
// whose rows are asked for gives SetTypeSearch the search itself, so that typing in many
// thousands of rows does not read each of them; any printable character counts, umlauts
// too.
//
// Shortened cells: with SetShortenCells(true) the texts given to SetCellText are shown
// shortened to their column's width (see ShortenCellText) and shortened again whenever
// a column is resized; GetCellText gives the whole text back.
#include <functional>
#include <map>
#include <utility>

#include <wx/listctrl.h>

#include "ListDragState.h"
#include "ListTypeSearch.h"

// The number the list-drop message had; kept as the event's id-independent tag.
constexpr int kListDropMessage = 0x74C0;

class ListDropEvent : public wxCommandEvent {
public:
    ListDropEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}
    wxEvent* Clone() const override { return new ListDropEvent(*this); }

    wxUIntPtr GetDraggedData() const { return m_dragged; }
    wxUIntPtr GetTargetData() const { return m_target; }
    long GetDraggedItem() const { return m_draggedItem; }
    long GetTargetItem() const { return m_targetItem; }
    void Set(long draggedItem, wxUIntPtr dragged, long targetItem, wxUIntPtr target)
    {
        m_draggedItem = draggedItem;
        m_dragged = dragged;
        m_targetItem = targetItem;
        m_target = target;
    }

private:
    wxUIntPtr m_dragged = 0;
    wxUIntPtr m_target = 0;
    long m_draggedItem = -1;
    long m_targetItem = -1;
};

wxDECLARE_EVENT(EVT_KZ_LIST_DROP, ListDropEvent);

class CAdvancedListCtrl : public wxListCtrl {
public:
    CAdvancedListCtrl(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxLC_REPORT);
    ~CAdvancedListCtrl() override;

    // True from the start of a drag until the button is released.
    bool IsDragging() const { return m_drag.IsDragging(); }

    void SetShortenCells(bool on);
    void SetCellText(long row, int column, const wxString& text);
    wxString GetCellText(long row, int column) const;

    // The window that holds the rows (below the header): it receives the mouse.
    wxWindow* RowsWindow() const;

    // The texts and images of a list made with wxLC_VIRTUAL.
    using CellSource = std::function<wxString(long row, long column)>;
    using ImageSource = std::function<int(long row)>;
    void SetRowSource(CellSource text, ImageSource image);
    // The row at or after from (then from the top) whose first column begins with prefix,
    // case ignored; -1 when none.
    using PrefixSearch = std::function<long(const wxString& prefix, long from)>;
    void SetTypeSearch(PrefixSearch search);

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    wxUIntPtr DataOf(long item) const;
    void OnBeginDrag(wxListEvent& event);
    void OnDragMotion(wxMouseEvent& event);
    void OnDragRelease(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnColumnResized(wxListEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnDeleteAll(wxListEvent& event);
    void OnDeleteItem(wxListEvent& event);
    void OnInsertItem(wxListEvent& event);
    void EndDrag();
    void MarkTarget(long item, bool on);
    long RowAt(const wxPoint& rowsWindowPoint) const;
    void ShowCell(long row, int column);
    void ShowAllCells();
    void OnTypedChar(wxKeyEvent& event);

    ListDragState m_drag;
    wxWindow* m_dragWindow = nullptr;
    wxColour m_targetColour;
    bool m_bShorten = false;
    std::map<std::pair<long, int>, wxString> m_fullTexts;
    CellSource m_cellSource;
    ImageSource m_imageSource;
    long m_markedRow = -1;  // the drop target of a list whose rows are asked for
    PrefixSearch m_prefixSearch;
    ListTypeSearch m_typeSearch;
    long m_currentHint = -1;
    mutable wxItemAttr m_markedAttr;
};
