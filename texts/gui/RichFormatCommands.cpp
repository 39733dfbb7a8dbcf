/*
 * Turns command numbers into formatting on a rich-text control. Apply is the centre: font, colour
 * and strike-out read the present format through StyleAtCaret and set the new one through
 * SetCharStyle, while bold, italic, underline and alignment use the control's own methods. WxId
 * and CommandOf translate between command numbers and toolkit ids and must stay each other's
 * inverse, since AppendTo gives the menu entries the translated ids.
 */
#include "RichFormatCommands.h"

#include <algorithm>

#include <wx/colordlg.h>
#include <wx/fontdlg.h>
#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>

#include "CommandIds.h"
#include "ToolkitLanguage.h"

namespace {

wxString L8(const char* text) { return wxString::FromUTF8(text); }

// The character format where the user works: the selection's start, else the caret.
wxRichTextAttr StyleAtCaret(wxRichTextCtrl& text)
{
    wxRichTextAttr attr;
    // Only the first position of a selection counts, so a selection of mixed format is judged by
    // its beginning.
    const long at = text.HasSelection() ? text.GetSelectionRange().GetStart() : text.GetInsertionPoint();
    text.GetStyle(at, attr);
    return attr;
}

// The format on the selection, or on what is typed next.
void SetCharStyle(wxRichTextCtrl& text, const wxRichTextAttr& style)
{
    if (text.HasSelection()) {
        text.SetStyle(text.GetSelectionRange(), style);
        return;
    }
    // Added to what is typed next, not in place of it: a colour keeps the bold.
    wxRichTextAttr next = text.GetDefaultStyleEx();
    next.Apply(style);
    text.SetDefaultStyle(next);
}

bool ChooseFont(wxRichTextCtrl& text, wxWindow* parent)
{
    const wxRichTextAttr attr = StyleAtCaret(text);
    wxFontData data;
    // Text without a usable font of its own starts the dialog with the control's font.
    data.SetInitialFont(attr.GetFont().IsOk() ? attr.GetFont() : text.GetFont());
    wxFontDialog dialog(parent, data);
    dialog.SetTitle("Schrift");
    UseGermanFontSample(dialog);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Face, size, weight and slant: underline, strike-out and colour stay as they were.
    const wxFont font = dialog.GetFontData().GetChosenFont();
    // A fresh attribute carries only what is set on it; applying it leaves the rest of the text's
    // format alone.
    wxRichTextAttr chosen;
    chosen.SetFontFaceName(font.GetFaceName());
    chosen.SetFontSize(font.GetPointSize());
    chosen.SetFontWeight(font.GetWeight());
    chosen.SetFontStyle(font.GetStyle());
    SetCharStyle(text, chosen);
    return true;
}

bool ChooseColour(wxRichTextCtrl& text, wxWindow* parent)
{
    const wxRichTextAttr attr = StyleAtCaret(text);
    wxColourData data;
    // Text with no colour set starts the dialog at black.
    data.SetColour(attr.HasTextColour() ? attr.GetTextColour() : *wxBLACK);
    wxColourDialog dialog(parent, &data);
    dialog.SetTitle("Farbe");
    if (dialog.ShowModal() != wxID_OK)
        return false;
    wxRichTextAttr chosen;
    chosen.SetTextColour(dialog.GetColourData().GetColour());
    SetCharStyle(text, chosen);
    return true;
}

// Strike-out on or off as the caret's text has it, like bold and italic.
void ToggleStrikeOut(wxRichTextCtrl& text)
{
    const wxRichTextAttr attr = StyleAtCaret(text);
    // The start decides for the whole selection: with positions 5 to 9 selected and 5 struck out,
    // all five lose the strike-out; with 5 plain, all five get it, even if 6 had it already.
    const bool on = attr.HasTextEffects() && (attr.GetTextEffects() & wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    wxRichTextAttr chosen;
    // The flags name the effects this attribute speaks about, the effects give their state.
    // Without the flag, an effects value of 0 would not say "strike-out off".
    chosen.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    chosen.SetTextEffects(on ? 0 : wxTEXT_ATTR_EFFECT_STRIKETHROUGH);
    SetCharStyle(text, chosen);
}

}  // namespace

const std::vector<int>& RichFormatCommands::All()
{
    // Built at the first call and shared afterwards. IsFormatCommand searches this list, so a new
    // command needs an entry here as well as a case in Apply and a line in AppendTo.
    static const std::vector<int> commands = {kFont,     kBold,   kItalic,     kUnderline, kStrikeOut,
                                              kColour,   kAlignLeft, kAlignCentre, kAlignRight};
    return commands;
}

bool RichFormatCommands::IsFormatCommand(int command)
{
    return std::find(All().begin(), All().end(), command) != All().end();
}

int RichFormatCommands::WxId(int command) { return command == kFont ? wxID_SELECT_FONT : ToWxId(command); }

int RichFormatCommands::CommandOf(int wxId) { return wxId == wxID_SELECT_FONT ? kFont : FromWxId(wxId); }

// Cases that end in break reach MarkDirty; those that return false skip it, so a cancelled dialog
// does not mark the text as changed.
bool RichFormatCommands::Apply(wxRichTextCtrl& text, int command, wxWindow* dialogParent)
{
    switch (command) {
    case kFont:
        if (!ChooseFont(text, dialogParent))
            return false;
        break;
    case kColour:
        if (!ChooseColour(text, dialogParent))
            return false;
        break;
    case kBold: text.ApplyBoldToSelection(); break;
    case kItalic: text.ApplyItalicToSelection(); break;
    case kUnderline: text.ApplyUnderlineToSelection(); break;
    case kStrikeOut: ToggleStrikeOut(text); break;
    case kAlignLeft: text.ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_LEFT); break;
    case kAlignCentre: text.ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_CENTRE); break;
    case kAlignRight: text.ApplyAlignmentToSelection(wxTEXT_ALIGNMENT_RIGHT); break;
    // A number that is no format command also gives false, so false alone does not prove that a
    // dialog was cancelled.
    default: return false;
    }
    text.MarkDirty();
    return true;
}

void RichFormatCommands::AppendTo(wxMenu& menu)
{
    menu.Append(WxId(kFont), L8("S&chrift..."));
    // The submenu passes to the menu with AppendSubMenu, which deletes it later; it must not be
    // deleted here.
    auto* format = new wxMenu;
    format->Append(WxId(kBold), L8("&Fett"));
    format->Append(WxId(kItalic), L8("&Kursiv"));
    format->Append(WxId(kUnderline), L8("&Unterstrichen"));
    format->Append(WxId(kStrikeOut), L8("&Durchgestrichen"));
    format->Append(WxId(kColour), L8("F&arbe..."));
    menu.AppendSubMenu(format, L8("&Format"));
    auto* paragraph = new wxMenu;
    paragraph->Append(WxId(kAlignLeft), L8("&Links"));
    paragraph->Append(WxId(kAlignCentre), L8("&Zentriert"));
    paragraph->Append(WxId(kAlignRight), L8("&Rechts"));
    menu.AppendSubMenu(paragraph, L8("&Absatz"));
}
