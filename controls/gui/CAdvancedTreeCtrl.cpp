/*
 * A drag remembers the item it started on, and its end hands that item and the one under the mouse
 * to FinishDrag, which picks the new parent or refuses. A move is a recursive copy followed by
 * deletion of the original, so ids held for the moved items go stale and callers must go on with
 * the returned one.
 */
#include "CAdvancedTreeCtrl.h"

#include "TreeMoveRules.h"

namespace {

// The tree owns its item data and deletes it with the item, so a copied item needs a NumberData of
// its own.
struct NumberData : wxTreeItemData {
    explicit NumberData(long n) : number(n) {}
    long number;
};

}  // namespace

CAdvancedTreeCtrl::CAdvancedTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxTreeCtrl(parent, id, pos, size, style)
{
    Bind(wxEVT_TREE_BEGIN_DRAG, [this](wxTreeEvent& e) {
        m_hDragItem = e.GetItem();
        // The toolkit refuses a tree drag unless the handler allows it.
        e.Allow();
    });
    Bind(wxEVT_TREE_BEGIN_RDRAG, [this](wxTreeEvent& e) {
        m_hDragItem = e.GetItem();
        e.Allow();
    });
    Bind(wxEVT_TREE_END_DRAG, [this](wxTreeEvent& e) {
        if (m_hDragItem.IsOk())
            FinishDrag(m_hDragItem, e.GetItem());
        m_hDragItem = wxTreeItemId();
    });
}

long CAdvancedTreeCtrl::DataOf(const wxTreeCtrl& tree, const wxTreeItemId& item)
{
    // An invalid item, an item without data and data of another class all give 0, which counts as
    // a group.
    const auto* data = item.IsOk() ? dynamic_cast<NumberData*>(tree.GetItemData(item)) : nullptr;
    return data ? data->number : 0;
}

void CAdvancedTreeCtrl::SetItemNumber(const wxTreeItemId& item, long number)
{
    SetItemData(item, new NumberData(number));
}

bool CAdvancedTreeCtrl::IsDescendant(const wxTreeItemId& item, const wxTreeItemId& ancestor) const
{
    const std::function<void*(void*)> parentOf = [this](void* id) {
        return GetItemParent(wxTreeItemId(id)).GetID();
    };
    // The walk up ends at nullptr, the id GetItemParent gives for the root's parent.
    return ::IsDescendant<void*>(item.GetID(), ancestor.GetID(), parentOf, nullptr);
}

wxTreeItemId CAdvancedTreeCtrl::FinishDrag(const wxTreeItemId& dragged, const wxTreeItemId& target)
{
    // An item already at the top level stays put, and the invalid id reports that nothing moved.
    if (!target.IsOk())
        return GetItemParent(dragged) == GetRootItem() ? wxTreeItemId() : MoveSubtree(dragged, GetRootItem());
    const std::function<void*(void*)> parentOf = [this](void* id) {
        return GetItemParent(wxTreeItemId(id)).GetID();
    };
    if (!MayMoveUnder<void*>(dragged.GetID(), target.GetID(), DataOf(*this, target), parentOf, nullptr))
        return wxTreeItemId();
    return MoveSubtree(dragged, target);
}

wxTreeItemId CAdvancedTreeCtrl::CopyUnder(const wxTreeItemId& item, const wxTreeItemId& newParent)
{
    const long number = DataOf(*this, item);
    // The new item goes in at its sorted place among its new siblings.
    wxTreeItemId before;
    wxTreeItemIdValue cookie;
    const wxString text = GetItemText(item);
    size_t index = 0;
    // Stops at the first sibling that sorts after the text: "Bert" among "Anna" and "Carl" gets
    // index 1. Equal names go after the existing ones, and without a later sibling the index
    // equals the child count, which appends.
    for (wxTreeItemId c = GetFirstChild(newParent, cookie); c.IsOk(); c = GetNextChild(newParent, cookie), ++index)
        if (GetItemText(c).CmpNoCase(text) > 0)
            break;
    const wxTreeItemId copy = InsertItem(newParent, index, text, GetItemImage(item),
                                         GetItemImage(item, wxTreeItemIcon_Selected),
                                         new NumberData(number));
    for (wxTreeItemId c = GetFirstChild(item, cookie); c.IsOk(); c = GetNextChild(item, cookie))
        CopyUnder(c, copy);
    return copy;
}

wxTreeItemId CAdvancedTreeCtrl::MoveSubtree(const wxTreeItemId& item, const wxTreeItemId& newParent)
{
    // The copy must come first, since Delete takes the children along. newParent must not be the
    // item or lie inside it, or the copy would be deleted too; FinishDrag checks this beforehand.
    const wxTreeItemId moved = CopyUnder(item, newParent);
    Delete(item);
    return moved;
}

void CAdvancedTreeCtrl::SetTreeStyle(long style, bool set)
{
    SetWindowStyleFlag(set ? GetWindowStyleFlag() | style : GetWindowStyleFlag() & ~style);
    Refresh();
}
