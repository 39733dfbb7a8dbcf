#include "CMaskedEdit.h"

CMaskedEdit::CMaskedEdit(wxWindow* parent, wxWindowID id, long style)
    : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 style | wxTE_PROCESS_ENTER)
{
    Bind(wxEVT_KEY_DOWN, &CMaskedEdit::OnKeyDown, this);
    Bind(wxEVT_CHAR, &CMaskedEdit::OnChar, this);
    Bind(wxEVT_TEXT_PASTE, &CMaskedEdit::OnBlocked, this);
    Bind(wxEVT_TEXT_CUT, &CMaskedEdit::OnBlocked, this);
    // GTK pastes the primary selection on the middle button.
    Bind(wxEVT_MIDDLE_DOWN, &CMaskedEdit::OnBlocked, this);
    Bind(wxEVT_MIDDLE_UP, &CMaskedEdit::OnBlocked, this);
    // The text-entered event of the style is not wanted: Enter is handled in OnChar.
    Bind(wxEVT_TEXT_ENTER, [](wxCommandEvent& e) { e.Skip(); });
}

void CMaskedEdit::TypeChar(wchar_t ch)
{
    if (!Accepts(ch) || !IsEditable())
        return;
    long from = 0, to = 0;
    GetSelection(&from, &to);
    MaskedText edit{GetValue().ToStdWstring(), static_cast<int>(from)};
    const std::wstring before = edit.text;
    Apply(edit, ch);
    if (edit.text != before && !m_bChanged) {
        m_bChanged = true;
        BeforeFirstChange();
    }
    ChangeValue(edit.text);
    SetSelection(edit.caret, edit.caret);
    ShowPosition(edit.caret);
    // ChangeValue sends no change event; the owners watch the text.
    wxCommandEvent changed(wxEVT_TEXT, GetId());
    changed.SetEventObject(this);
    changed.SetString(GetValue());
    ProcessWindowEvent(changed);
}

void CMaskedEdit::OnKeyDown(wxKeyEvent& event)
{
    // Keys are taken here, before the native edit sees them: typing over a selection
    // would otherwise delete it before the character arrives.
    const int key = event.GetKeyCode();
    if (key == WXK_BACK) {
        long from = 0, to = 0;
        GetSelection(&from, &to);
        if (from > 0)
            SetSelection(from - 1, from - 1);
        return;
    }
    if (key == WXK_DELETE && !event.HasAnyModifiers())
        return;
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        if (OnEnter())
            event.Skip();
        return;
    }
    // Ctrl+V, Ctrl+X, Shift+Insert and Shift+Delete would paste or cut.
    if (event.ControlDown() || event.AltDown() ||
        (event.ShiftDown() && (key == WXK_INSERT || key == WXK_DELETE))) {
        if (!event.ControlDown() || (key != 'V' && key != 'X'))
            if (!event.ShiftDown() || (key != WXK_INSERT && key != WXK_DELETE))
                event.Skip();
        return;
    }
    const wxChar ch = event.GetUnicodeKey();
    if (ch == WXK_NONE || ch < 32) {
        event.Skip();  // moving keys and Tab work as ever
        return;
    }
    TypeChar(static_cast<wchar_t>(ch));
}

void CMaskedEdit::OnChar(wxKeyEvent& event)
{
    // Whatever printable character still arrives is swallowed: the text keeps its shape.
    const wxChar ch = event.GetUnicodeKey();
    if (ch == WXK_NONE || ch < 32)
        event.Skip();
}
