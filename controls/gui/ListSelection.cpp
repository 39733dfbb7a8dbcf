/*
 * Tests the remembered row against the list's present length and selection before falling back to
 * a walk from the top.
 */
#include "ListSelection.h"

long SelectedRowNear(const wxListCtrl& list, long& hint)
{
    if (hint >= 0 && hint < list.GetItemCount() && list.GetItemState(hint, wxLIST_STATE_SELECTED) != 0)
        return hint;
    hint = list.GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return hint;
}
