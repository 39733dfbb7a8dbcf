#pragma once
// The selected row of a single-selection report list, asked for often (every enabling of
// the buttons, every return to a dialog). The list itself walks all rows up to the
// selected one; in a list of many thousands that is the last one as often as not.
#include <wx/listctrl.h>

// The selected row, or -1. hint is the row found the last time: while the selection
// stays there the answer comes without a walk, and a walk sets it anew.
long SelectedRowNear(const wxListCtrl& list, long& hint);
