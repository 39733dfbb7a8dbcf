#pragma once
// The drag-and-drop rules of the list: which row is dragged, which row is marked as the
// drop target, and what a release of the mouse button drops where. No window involved.

// A finished drag: the row that was dragged and the row it was dropped on (the same
// row when it was dropped on itself).
struct ListDrop {
    long draggedItem = -1;
    long targetItem = -1;
};

class ListDragState {
public:
    bool IsDragging() const { return m_bDragging; }
    long DragItem() const { return m_nDragItem; }
    // The row marked as drop target, -1 for none.
    long DropTarget() const { return m_nDropTarget; }

    // A drag starts on a real row; -1 (no row under the mouse) leaves the list idle.
    // Returns whether a drag started.
    bool Begin(long item);
    // The mouse is over hitItem (-1: over no row). Returns whether the mark moved, so
    // the old target must lose its highlight and the new one gain it.
    bool MoveOver(long hitItem);
    // The button was released: the drag ends. A drop happens only over a row; releasing
    // over empty space ends the drag without one. Returns whether something was dropped
    // (then drop says what where).
    bool Release(ListDrop& drop);
    // The drag is abandoned (mouse capture lost): idle again, nothing dropped.
    void Cancel();

private:
    bool m_bDragging = false;
    long m_nDragItem = -1;
    long m_nDropTarget = -1;
};
