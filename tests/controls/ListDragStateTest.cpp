// The list's drag and drop without a window: start, marking the target, release over a
// row, over itself and over empty space.
#include <gtest/gtest.h>

#include "ListDragState.h"

namespace {

TEST(ListDragState, DropOnAnotherRowAndOnItself)
{
    ListDragState drag;
    ASSERT_TRUE(drag.Begin(2));
    EXPECT_TRUE(drag.IsDragging());
    EXPECT_EQ(drag.DropTarget(), -1);
    EXPECT_TRUE(drag.MoveOver(4));    // mark moves onto row 4
    EXPECT_FALSE(drag.MoveOver(4));   // same row: nothing to repaint
    EXPECT_TRUE(drag.MoveOver(0));
    ListDrop drop;
    ASSERT_TRUE(drag.Release(drop));
    EXPECT_EQ(drop.draggedItem, 2);
    EXPECT_EQ(drop.targetItem, 0);
    EXPECT_FALSE(drag.IsDragging());

    ASSERT_TRUE(drag.Begin(3));
    drag.MoveOver(3);
    ASSERT_TRUE(drag.Release(drop));
    EXPECT_EQ(drop.draggedItem, 3);
    EXPECT_EQ(drop.targetItem, 3);
}

TEST(ListDragState, ReleaseOverEmptySpaceDropsNothing)
{
    ListDragState drag;
    drag.Begin(1);
    drag.MoveOver(5);
    EXPECT_TRUE(drag.MoveOver(-1));  // left every row: the mark goes
    EXPECT_EQ(drag.DropTarget(), -1);
    ListDrop drop{-7, -7};
    EXPECT_FALSE(drag.Release(drop));
    EXPECT_EQ(drop.draggedItem, -7);  // untouched
    EXPECT_FALSE(drag.IsDragging());
}

TEST(ListDragState, NoRowNoDragAndIdleIgnoresTheMouse)
{
    ListDragState drag;
    EXPECT_FALSE(drag.Begin(-1));
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_FALSE(drag.MoveOver(3));
    ListDrop drop;
    EXPECT_FALSE(drag.Release(drop));

    drag.Begin(0);
    drag.MoveOver(2);
    drag.Cancel();  // capture lost
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_EQ(drag.DropTarget(), -1);
}

}  // namespace
