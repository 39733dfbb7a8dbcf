#pragma once
// A tree whose items the user drags onto group items (item data 0 or less) to move them
// with their whole subtree; released over no item, the item moves to the top level.
// Dropping an item on itself, on one of its descendants or on its parent changes
// nothing (TreeMoveRules.h). Labels edited in place are kept.
#include <wx/treectrl.h>

class CAdvancedTreeCtrl : public wxTreeCtrl {
public:
    CAdvancedTreeCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize,
                      long style = wxTR_DEFAULT_STYLE | wxTR_EDIT_LABELS);

    // The numeric data of an item (0 when it has none): groups have 0 or less.
    static long DataOf(const wxTreeCtrl& tree, const wxTreeItemId& item);
    void SetItemNumber(const wxTreeItemId& item, long number);
    bool IsDescendant(const wxTreeItemId& item, const wxTreeItemId& ancestor) const;
    // Moves the item under the new parent (sorted in), children with it; returns the
    // item's new id. The old item is deleted.
    wxTreeItemId MoveSubtree(const wxTreeItemId& item, const wxTreeItemId& newParent);
    // What a release over target does: moves, or returns an invalid id for no move.
    wxTreeItemId FinishDrag(const wxTreeItemId& dragged, const wxTreeItemId& target);
    void SetTreeStyle(long style, bool set);

private:
    wxTreeItemId CopyUnder(const wxTreeItemId& item, const wxTreeItemId& newParent);

    wxTreeItemId m_hDragItem;
};
