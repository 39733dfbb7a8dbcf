#pragma once
// When a dragged tree item may move under a drop target, for any tree whose items can
// name their parent. Released over no item, the item moves to the root; onto an item,
// only when that item is a group (item data 0 or less), is not the dragged item, not one
// of its descendants and not already its parent.
#include <functional>

template <typename Item>
bool IsDescendant(Item item, Item ancestor, const std::function<Item(Item)>& parentOf, Item none)
{
    for (Item up = parentOf(item); up != none; up = parentOf(up))
        if (up == ancestor)
            return true;
    return false;
}

template <typename Item>
bool MayMoveUnder(Item dragged, Item target, long targetData,
                  const std::function<Item(Item)>& parentOf, Item none)
{
    return targetData <= 0 && target != dragged && !IsDescendant(target, dragged, parentOf, none) &&
           parentOf(dragged) != target;
}
