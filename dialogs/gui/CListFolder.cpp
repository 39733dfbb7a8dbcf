/*
 * Lists the group names and copies the chosen one into the owner's edit. m_names keeps the same
 * order as the list rows, so a row number serves directly as its index.
 */
#include "CListFolder.h"

#include <wx/textctrl.h>

#include "CGroupRows.h"
#include "WxText.h"

CListFolder::CListFolder(wxWindow* parent, wxWindowID id)
    : wxListBox(parent, id, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                wxLB_SINGLE | wxLB_ALWAYS_SB)
{
    // A click on the selected entry puts its name back too.
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
        // Delayed until the list has handled the click, so the selection read is the new one.
        CallAfter([this] { TakeSelection(); });
        e.Skip();
    });
    Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { TakeSelection(); });
}

void CListFolder::Fill(CDaoDatabase& persons, long group, wxTextCtrl* groupEdit)
{
    m_pGroupEdit = groupEdit;
    const std::vector<GroupRow> groups = CGroupRows::Read(persons);
    m_names = CGroupRows::ListNames(groups);
    wxArrayString items;
    for (const std::string& name : m_names)
        items.Add(Kz(name));
    Set(items);
    if (m_names.empty())
        return;
    SetSelection(CGroupRows::FindIndex(m_names, groups, group));
    // SetSelection sends no wxEVT_LISTBOX, so the edit has to be filled by this call.
    TakeSelection();
}

void CListFolder::TakeSelection()
{
    const int selected = GetSelection();
    if (m_pGroupEdit && selected != wxNOT_FOUND)
        m_pGroupEdit->SetValue(Kz(m_names.at(static_cast<size_t>(selected))));
}
