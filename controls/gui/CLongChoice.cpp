#include "CLongChoice.h"

#include <algorithm>
#include <iterator>

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/vlbox.h>

// The open list: draws the entries in view, asking the drop-down for their texts.
class CLongChoicePopup : public wxVListBox, public wxComboPopup {
public:
    explicit CLongChoicePopup(CLongChoice* owner) : m_owner(owner) {}

    bool Create(wxWindow* parent) override
    {
        if (!wxVListBox::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE))
            return false;
        SetFont(m_owner->GetFont());
        m_lineHeight = GetCharHeight() + 4;
        Bind(wxEVT_MOTION, &CLongChoicePopup::OnMotion, this);
        Bind(wxEVT_LEFT_UP, &CLongChoicePopup::OnLeftUp, this);
        Bind(wxEVT_KEY_DOWN, &CLongChoicePopup::OnKey, this);
        return true;
    }
    wxWindow* GetControl() override { return this; }
    void SetStringValue(const wxString&) override {}
    wxString GetStringValue() const override { return m_owner->GetStringSelection(); }

    void OnPopup() override
    {
        SetItemCount(m_owner->GetCount());
        const int selection = m_owner->GetSelection();
        SetSelection(selection);
        if (selection >= 0)
            ScrollToRow(static_cast<size_t>(selection));
    }

    wxSize GetAdjustedSize(int minWidth, int prefHeight, int maxHeight) override
    {
        const int rows = static_cast<int>(std::min<unsigned int>(m_owner->GetCount(), 15));
        int height = std::max(rows, 1) * m_lineHeight + 2;
        if (prefHeight > 0)
            height = std::min(height, prefHeight);
        return wxSize(minWidth, std::min(height, maxHeight));
    }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override
    {
        dc.SetFont(GetFont());
        dc.SetTextForeground(wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT
                                                                        : wxSYS_COLOUR_LISTBOXTEXT));
        const wxString text = m_owner->GetString(static_cast<unsigned int>(n));
        dc.DrawText(text, rect.x + 3, rect.y + (rect.height - dc.GetCharHeight()) / 2);
    }
    wxCoord OnMeasureItem(size_t) const override { return m_lineHeight; }

private:
    void OnMotion(wxMouseEvent& event)
    {
        const int row = VirtualHitTest(event.GetPosition().y);
        if (row != wxNOT_FOUND && row != GetSelection())
            SetSelection(row);
        event.Skip();
    }
    void OnLeftUp(wxMouseEvent& event)
    {
        const int row = VirtualHitTest(event.GetPosition().y);
        Dismiss();
        if (row != wxNOT_FOUND)
            m_owner->Choose(row);
        event.Skip();
    }
    void OnKey(wxKeyEvent& event)
    {
        if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
            const int row = GetSelection();
            Dismiss();
            if (row != wxNOT_FOUND)
                m_owner->Choose(row);
            return;
        }
        if (event.GetKeyCode() == WXK_ESCAPE) {
            Dismiss();
            return;
        }
        event.Skip();
    }

    CLongChoice* m_owner;
    int m_lineHeight = 18;
};

CLongChoice::CLongChoice(wxWindow* parent, wxWindowID id)
    : WithKeptLook<wxComboCtrl>(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxCB_READONLY)
{
    m_popup = new CLongChoicePopup(this);
    SetPopupControl(m_popup);
    Bind(wxEVT_KEY_DOWN, &CLongChoice::OnKey, this);
}

bool CLongChoice::DrawnButton::IsLike(const DrawnButton& other) const
{
    return size == other.size && state == other.state && enabled == other.enabled &&
           popupState == other.popupState && ground == other.ground;
}

// The theme draws the button through style contexts it builds anew at each paint, which
// costs more than the rest of the list's paint, and a chart's toolbar paints its lists at
// every kind switch: each look of the button is drawn once into a picture, and again
// after the desktop's font or theme changed.
void CLongChoice::DrawButton(wxDC& dc, const wxRect& rect, int flags)
{
    using Base = WithKeptLook<wxComboCtrl>;
    // Without its ground the button is not a whole picture; off the screen the theme
    // draws it as it is not going to be shown.
    if (flags != Button_PaintBackground || rect.IsEmpty() || !IsShownOnScreen()) {
        Base::DrawButton(dc, rect, flags);
        return;
    }
    if (!m_drawnLook.Holds()) {
        m_drawnButtons.clear();
        m_drawnLook.Take();
    }
    DrawnButton wanted{rect.GetSize(), m_btnState, IsEnabled(), GetPopupWindowState(), GetBackgroundColour(), {}};
    auto drawn = std::find_if(m_drawnButtons.begin(), m_drawnButtons.end(),
                              [&wanted](const DrawnButton& b) { return b.IsLike(wanted); });
    if (drawn == m_drawnButtons.end()) {
        // Drawn onto nothing: the rounded corners show the list's own ground, as when the
        // theme draws onto it.
        wanted.picture = TransparentPicture(rect.GetSize(), GetDPIScaleFactor());
        if (!wanted.picture.IsOk()) {
            Base::DrawButton(dc, rect, flags);
            return;
        }
        {
            wxMemoryDC into(wanted.picture);
            Base::DrawButton(into, wxRect(rect.GetSize()), flags);
        }
        // Normal, hovered, pressed, disabled, open: a few looks, in one size or two.
        if (m_drawnButtons.size() >= 12)
            m_drawnButtons.erase(m_drawnButtons.begin());
        m_drawnButtons.push_back(std::move(wanted));
        drawn = std::prev(m_drawnButtons.end());
    }
    dc.DrawBitmap(drawn->picture, rect.GetPosition(), true);
}

void CLongChoice::SetEntries(unsigned int count, TextOf text, LengthOf length)
{
    if (IsPopupShown())
        Dismiss();
    m_texts.clear();
    m_textOf = std::move(text);
    m_lengthOf = std::move(length);
    m_count = count;
    m_selection = wxNOT_FOUND;
    SetText(wxString());
    EntriesChanged();
}

void CLongChoice::EntriesChanged()
{
    m_longest.clear();
    m_longestOf = 0;
}

std::vector<unsigned int> CLongChoice::LongestEntries(std::size_t n) const
{
    if (n > 0 && n == m_longestOf)
        return m_longest;
    const auto lengthOf = [this](unsigned int i) {
        return m_textOf ? (m_lengthOf ? m_lengthOf(i) : m_textOf(i).length()) : m_texts[i].length();
    };
    // The n longest so far, shortest first; a longer entry pushes the shortest out.
    std::vector<std::pair<std::size_t, unsigned int>> longest;
    const auto shorter = [](const auto& a, const auto& b) { return a.first > b.first; };
    for (unsigned int i = 0; i < m_count && n > 0; ++i) {
        const std::size_t length = lengthOf(i);
        if (longest.size() < n) {
            longest.emplace_back(length, i);
            std::push_heap(longest.begin(), longest.end(), shorter);
        } else if (length > longest.front().first) {
            std::pop_heap(longest.begin(), longest.end(), shorter);
            longest.back() = {length, i};
            std::push_heap(longest.begin(), longest.end(), shorter);
        }
    }
    std::vector<unsigned int> entries;
    for (const auto& entry : longest)
        entries.push_back(entry.second);
    std::sort(entries.begin(), entries.end());
    m_longest = entries;
    m_longestOf = n;
    return entries;
}

wxString CLongChoice::GetString(unsigned int n) const
{
    if (n >= m_count)
        return wxString();
    return m_textOf ? m_textOf(n) : m_texts[n];
}

void CLongChoice::SetString(unsigned int n, const wxString& s)
{
    // An entry made by the function becomes a stored one only with all the others.
    if (m_textOf || n >= m_count)
        return;
    m_texts[n] = s;
    EntriesChanged();
    if (static_cast<int>(n) == m_selection)
        SetText(s);
}

void CLongChoice::SetSelection(int n)
{
    m_selection = n >= 0 && static_cast<unsigned int>(n) < m_count ? n : wxNOT_FOUND;
    SetText(m_selection == wxNOT_FOUND ? wxString() : GetString(static_cast<unsigned int>(m_selection)));
}

void CLongChoice::Choose(int n)
{
    if (n < 0 || static_cast<unsigned int>(n) >= m_count)
        return;
    SetSelection(n);
    wxCommandEvent choice(wxEVT_CHOICE, GetId());
    choice.SetEventObject(this);
    choice.SetInt(n);
    choice.SetString(GetString(static_cast<unsigned int>(n)));
    ProcessWindowEvent(choice);
}

int CLongChoice::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void**, wxClientDataType)
{
    // Appended texts are stored; entries made by a function are stored from now on.
    if (m_textOf) {
        std::vector<wxString> stored;
        stored.reserve(m_count + items.GetCount());
        for (unsigned int i = 0; i < m_count; ++i)
            stored.push_back(m_textOf(i));
        m_texts.swap(stored);
        m_textOf = nullptr;
        m_lengthOf = nullptr;
    }
    pos = std::min<unsigned int>(pos, static_cast<unsigned int>(m_texts.size()));
    for (unsigned int i = 0; i < items.GetCount(); ++i)
        m_texts.insert(m_texts.begin() + pos + i, items[i]);
    m_count = static_cast<unsigned int>(m_texts.size());
    EntriesChanged();
    if (m_selection >= static_cast<int>(pos))
        m_selection += static_cast<int>(items.GetCount());
    return static_cast<int>(pos + items.GetCount()) - 1;
}

void CLongChoice::DoClear()
{
    m_texts.clear();
    m_textOf = nullptr;
    m_lengthOf = nullptr;
    m_count = 0;
    m_selection = wxNOT_FOUND;
    SetText(wxString());
    EntriesChanged();
}

void CLongChoice::DoDeleteOneItem(unsigned int n)
{
    if (n >= m_count)
        return;
    if (m_textOf)
        DoInsertItems(wxArrayString(), m_count, nullptr, wxClientData_None);  // stored from now on
    m_texts.erase(m_texts.begin() + n);
    m_count = static_cast<unsigned int>(m_texts.size());
    EntriesChanged();
    if (m_selection == static_cast<int>(n))
        SetSelection(wxNOT_FOUND);
    else if (m_selection > static_cast<int>(n))
        --m_selection;
}

// Up and down (and Home, End) choose the neighbouring entry while the list is closed, as
// with the toolkit's drop-down.
void CLongChoice::OnKey(wxKeyEvent& event)
{
    if (IsPopupShown() || m_count == 0) {
        event.Skip();
        return;
    }
    const int last = static_cast<int>(m_count) - 1;
    int next = m_selection;
    switch (event.GetKeyCode()) {
    case WXK_UP: next = std::max(m_selection - 1, 0); break;
    case WXK_DOWN: next = std::min(m_selection + 1, last); break;
    case WXK_HOME: next = 0; break;
    case WXK_END: next = last; break;
    default: event.Skip(); return;
    }
    if (next != m_selection)
        Choose(next);
}
