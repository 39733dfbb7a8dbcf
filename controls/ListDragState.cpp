/*
 * Follows one drag from Begin through MoveOver to Release or Cancel; while idle, MoveOver and
 * Release change nothing and return false.
 */
#include "ListDragState.h"

bool ListDragState::Begin(long item)
{
    if (item < 0)
        return false;
    m_bDragging = true;
    m_nDragItem = item;
    m_nDropTarget = -1;
    return true;
}

bool ListDragState::MoveOver(long hitItem)
{
    if (!m_bDragging)
        return false;
    const long target = hitItem < 0 ? -1 : hitItem;
    if (target == m_nDropTarget)
        return false;
    m_nDropTarget = target;
    return true;
}

bool ListDragState::Release(ListDrop& drop)
{
    if (!m_bDragging)
        return false;
    const bool dropped = m_nDropTarget >= 0;
    if (dropped)
        drop = {m_nDragItem, m_nDropTarget};
    // Must come after drop is filled, because it clears the target.
    Cancel();
    return dropped;
}

void ListDragState::Cancel()
{
    m_bDragging = false;
    m_nDropTarget = -1;
}
