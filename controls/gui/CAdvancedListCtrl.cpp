/*
 * Extends the toolkit's list with dragging one row onto another, cell texts shortened to their
 * column, and a jump to a row by typing its beginning. During a drag the handlers sit on the rows
 * window, which holds the mouse capture; m_drag keeps the rules, and EndDrag takes the handlers
 * off however the drag ends. Whole texts stay in m_fullTexts by row and column while the list
 * shows what ShowCell makes of them, so a new width starts again from the whole text. A virtual
 * list gets its texts, images and target colours through callbacks instead.
 */
#include "CAdvancedListCtrl.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "CellText.h"
#include "ListSelection.h"

wxDEFINE_EVENT(EVT_KZ_LIST_DROP, ListDropEvent);

CAdvancedListCtrl::CAdvancedListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style),
      m_targetColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT))
{
    Bind(wxEVT_LIST_BEGIN_DRAG, &CAdvancedListCtrl::OnBeginDrag, this);
    Bind(wxEVT_LIST_COL_END_DRAG, &CAdvancedListCtrl::OnColumnResized, this);
    Bind(wxEVT_SIZE, &CAdvancedListCtrl::OnSize, this);
    // Rows move when others are inserted or deleted; their whole texts move with them.
    Bind(wxEVT_LIST_DELETE_ALL_ITEMS, &CAdvancedListCtrl::OnDeleteAll, this);
    Bind(wxEVT_LIST_DELETE_ITEM, &CAdvancedListCtrl::OnDeleteItem, this);
    Bind(wxEVT_LIST_INSERT_ITEM, &CAdvancedListCtrl::OnInsertItem, this);
}

CAdvancedListCtrl::~CAdvancedListCtrl()
{
    // The rows window still has handlers that point to this object, and it holds the capture.
    if (m_drag.IsDragging())
        EndDrag();
    // The base deletes its rows after this object's members are gone: no more notes.
    Unbind(wxEVT_LIST_DELETE_ALL_ITEMS, &CAdvancedListCtrl::OnDeleteAll, this);
    Unbind(wxEVT_LIST_DELETE_ITEM, &CAdvancedListCtrl::OnDeleteItem, this);
    Unbind(wxEVT_LIST_INSERT_ITEM, &CAdvancedListCtrl::OnInsertItem, this);
}

void CAdvancedListCtrl::OnDeleteAll(wxListEvent& event)
{
    m_fullTexts.clear();
    // The typed beginning and the hint belong to rows that are gone.
    m_typeSearch.Reset();
    m_currentHint = -1;
    event.Skip();
}

void CAdvancedListCtrl::OnDeleteItem(wxListEvent& event)
{
    // Map keys cannot change in place, so the map is rebuilt. Deleting row 2 drops its texts and
    // moves those of row 3 to row 2.
    std::map<std::pair<long, int>, wxString> moved;
    for (auto& [key, text] : m_fullTexts)
        if (key.first != event.GetIndex())
            moved[{key.first > event.GetIndex() ? key.first - 1 : key.first, key.second}] = text;
    m_fullTexts.swap(moved);
    event.Skip();
}

void CAdvancedListCtrl::OnInsertItem(wxListEvent& event)
{
    // Inserting at row 2 moves the texts of row 2 to row 3 and leaves row 1 alone; the new row has
    // none until SetCellText.
    std::map<std::pair<long, int>, wxString> moved;
    for (auto& [key, text] : m_fullTexts)
        moved[{key.first >= event.GetIndex() ? key.first + 1 : key.first, key.second}] = text;
    m_fullTexts.swap(moved);
    event.Skip();
}

wxWindow* CAdvancedListCtrl::RowsWindow() const
{
    // The generic list keeps its rows in a child window below the header window.
    wxWindow* rows = nullptr;
    for (wxWindow* child : GetChildren())
        if (!rows || child->GetPosition().y > rows->GetPosition().y)
            rows = child;
    // Without child windows the list itself shows the rows.
    return rows ? rows : const_cast<CAdvancedListCtrl*>(this);
}

long CAdvancedListCtrl::RowAt(const wxPoint& rowsWindowPoint) const
{
    int flags = 0;
    const long item = HitTest(rowsWindowPoint, flags);
    return (flags & wxLIST_HITTEST_ONITEM) ? item : -1;
}

void CAdvancedListCtrl::OnBeginDrag(wxListEvent& event)
{
    // The running drag is checked first: Begin would overwrite its row and target, and the
    // handlers below would be bound twice.
    if (m_drag.IsDragging() || !m_drag.Begin(event.GetIndex()))
        return;
    m_dragWindow = RowsWindow();
    m_dragWindow->Bind(wxEVT_MOTION, &CAdvancedListCtrl::OnDragMotion, this);
    m_dragWindow->Bind(wxEVT_LEFT_UP, &CAdvancedListCtrl::OnDragRelease, this);
    m_dragWindow->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CAdvancedListCtrl::OnCaptureLost, this);
    // Holding the capture, the list sees the release wherever on the screen it happens.
    m_dragWindow->CaptureMouse();
    m_dragWindow->SetCursor(wxCursor(wxCURSOR_HAND));
}

void CAdvancedListCtrl::MarkTarget(long item, bool on)
{
    // Covers -1 for no target, and a marked row that has since left the list.
    if (item < 0 || item >= GetItemCount())
        return;
    // A virtual list stores no colours per row; it asks OnGetItemAttr when the refreshed row is
    // painted.
    if (IsVirtual()) {
        m_markedRow = on ? item : -1;
        RefreshItem(item);
        return;
    }
    SetItemBackgroundColour(item, on ? m_targetColour : GetBackgroundColour());
    SetItemTextColour(item, on ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                               : GetForegroundColour());
}

void CAdvancedListCtrl::OnDragMotion(wxMouseEvent& event)
{
    // Read before MoveOver replaces it. The old mark goes first because a virtual list has a
    // single m_markedRow: clearing it last would wipe out the new mark.
    const long before = m_drag.DropTarget();
    if (m_drag.MoveOver(RowAt(event.GetPosition()))) {
        MarkTarget(before, false);
        MarkTarget(m_drag.DropTarget(), true);
    }
    event.Skip();
}

void CAdvancedListCtrl::OnDragRelease(wxMouseEvent& event)
{
    // The release point counts as a last move. The target is then kept in a local, since Release
    // clears it and its mark must still come off.
    m_drag.MoveOver(RowAt(event.GetPosition()));
    const long target = m_drag.DropTarget();
    ListDrop drop;
    const bool dropped = m_drag.Release(drop);
    MarkTarget(target, false);
    // Capture and handlers go before the drop event is sent, so its receiver finds the list idle.
    EndDrag();
    if (dropped) {
        ListDropEvent out(EVT_KZ_LIST_DROP, GetId());
        out.SetEventObject(this);
        out.Set(drop.draggedItem, DataOf(drop.draggedItem), drop.targetItem, DataOf(drop.targetItem));
        ProcessWindowEvent(out);
    }
    event.Skip();
}

wxUIntPtr CAdvancedListCtrl::DataOf(long item) const
{
    // A virtual list keeps no item data, so the row number stands in for it.
    return IsVirtual() ? static_cast<wxUIntPtr>(item) : GetItemData(item);
}

void CAdvancedListCtrl::SetRowSource(CellSource text, ImageSource image)
{
    m_cellSource = std::move(text);
    m_imageSource = std::move(image);
}

void CAdvancedListCtrl::SetTypeSearch(PrefixSearch search)
{
    // Replacing one search by another must not bind the handler again, or each character would be
    // handled twice.
    if (!m_prefixSearch)
        Bind(wxEVT_CHAR, &CAdvancedListCtrl::OnTypedChar, this);
    m_prefixSearch = std::move(search);
}

void CAdvancedListCtrl::OnTypedChar(wxKeyEvent& event)
{
    // The rows window hands its characters to the list first; taken here, the toolkit's
    // own search, which reads every row up to the one found, does not run.
    const wxChar typed = event.GetUnicodeKey();
    // Control characters, the space and Ctrl or Alt combinations keep their usual effect in the
    // list. Shift is not among HasModifiers, so capitals are searched for.
    if (!m_prefixSearch || event.HasModifiers() || typed == WXK_NONE || typed <= WXK_SPACE || typed == WXK_DELETE) {
        event.Skip();
        return;
    }
    const long row = m_typeSearch.Type(wxString(typed).utf8_string(), SelectedRowNear(*this, m_currentHint),
                                       [this](const std::string& prefix, long from) {
                                           return m_prefixSearch(wxString::FromUTF8(prefix), from);
                                       });
    // Returning without Skip uses up the character even when nothing matches; the selection stays
    // as it is.
    if (row < 0 || row >= GetItemCount())
        return;
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(row);
    m_currentHint = row;
}

wxString CAdvancedListCtrl::OnGetItemText(long item, long column) const
{
    return m_cellSource ? m_cellSource(item, column) : wxString();
}

int CAdvancedListCtrl::OnGetItemImage(long item) const
{
    return m_imageSource ? m_imageSource(item) : -1;
}

wxItemAttr* CAdvancedListCtrl::OnGetItemAttr(long item) const
{
    if (item != m_markedRow)
        return nullptr;
    // The list receives a pointer, so the attribute is a member that outlives this call.
    m_markedAttr.SetBackgroundColour(m_targetColour);
    m_markedAttr.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    return &m_markedAttr;
}

void CAdvancedListCtrl::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The mark comes off first, while the target is still known; Cancel forgets it.
    MarkTarget(m_drag.DropTarget(), false);
    m_drag.Cancel();
    EndDrag();
}

void CAdvancedListCtrl::EndDrag()
{
    // After Release or Cancel this changes nothing; for the destructor it is what ends the drag.
    // With no drag window left, the rest is skipped.
    m_drag.Cancel();
    if (!m_dragWindow)
        return;
    m_dragWindow->Unbind(wxEVT_MOTION, &CAdvancedListCtrl::OnDragMotion, this);
    m_dragWindow->Unbind(wxEVT_LEFT_UP, &CAdvancedListCtrl::OnDragRelease, this);
    m_dragWindow->Unbind(wxEVT_MOUSE_CAPTURE_LOST, &CAdvancedListCtrl::OnCaptureLost, this);
    // When the capture was lost there is nothing to release, and the toolkit objects to releasing
    // a capture that is not held.
    if (m_dragWindow->HasCapture())
        m_dragWindow->ReleaseMouse();
    m_dragWindow->SetCursor(wxNullCursor);
    m_dragWindow = nullptr;
}

void CAdvancedListCtrl::SetShortenCells(bool on)
{
    m_bShorten = on;
    // Needed when switching off too: ShowCell then puts the whole texts back.
    ShowAllCells();
}

void CAdvancedListCtrl::SetCellText(long row, int column, const wxString& text)
{
    // Stored first, because ShowCell reads the text from the map.
    m_fullTexts[{row, column}] = text;
    ShowCell(row, column);
}

wxString CAdvancedListCtrl::GetCellText(long row, int column) const
{
    const auto it = m_fullTexts.find({row, column});
    // Cells not set through SetCellText have no entry, and their shown text is the whole one.
    return it != m_fullTexts.end() ? it->second : GetItemText(row, column);
}

void CAdvancedListCtrl::ShowCell(long row, int column)
{
    const auto it = m_fullTexts.find({row, column});
    if (it == m_fullTexts.end() || row >= GetItemCount())
        return;
    wxString shown = it->second;
    if (m_bShorten) {
        wxClientDC dc(this);
        // Widths must be measured in the font the list draws with, or the text would be cut at the
        // wrong place.
        dc.SetFont(GetFont());
        // The generic list keeps a small margin on each side of a cell's text.
        const int room = GetColumnWidth(column) - 8;
        shown = ShortenCellText(shown, room, [&](const wxString& t) { return dc.GetTextExtent(t).x; });
    }
    // Unchanged cells are left alone, which spares a repaint when many cells are gone through.
    if (GetItemText(row, column) != shown)
        SetItem(row, column, shown);
}

void CAdvancedListCtrl::ShowAllCells()
{
    for (const auto& entry : m_fullTexts)
        ShowCell(entry.first.first, entry.first.second);
}

void CAdvancedListCtrl::OnColumnResized(wxListEvent& event)
{
    event.Skip();
    // Put off until the event has been handled, so that the cells are measured against the
    // column's new width.
    CallAfter([this] { ShowAllCells(); });
}

void CAdvancedListCtrl::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // Unshortened texts do not depend on the width, so there is nothing to redo.
    if (m_bShorten)
        CallAfter([this] { ShowAllCells(); });
}
