/*
 * Shows a message request as a modal wxWidgets dialog. The request's MB_* bits become wx style
 * bits, and the same bits are needed again afterwards to turn the wx answer into an ID code. The
 * handler has to be installed first, and boxes have no parent until an owner is set.
 */
#include "WxMessageBox.h"

#include <wx/msgdlg.h>
#include <wx/window.h>
// After wx/window.h: wx/weakref.h does not include all it needs.
#include <wx/weakref.h>

namespace {

wxWeakRef<wxWindow>& Owner()
{
    // Built on first use, so setting the owner does not depend on the order in which globals are
    // constructed.
    static wxWeakRef<wxWindow> owner;
    return owner;
}

bool HasCancel(unsigned mbStyle)
{
    // The button set is a number within the masked bits, so it is compared whole after icon and
    // default-button bits are removed.
    const unsigned buttons = mbStyle & MB_BUTTONS_MASK;
    return buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL;
}

}  // namespace

void SetMessageBoxOwner(wxWindow* window) { Owner() = window; }

long WxMessageStyle(unsigned mbStyle)
{
    long style = 0;
    switch (mbStyle & MB_BUTTONS_MASK) {
    case MB_OKCANCEL: style = wxOK | wxCANCEL; break;
    case MB_YESNO: style = wxYES_NO; break;
    case MB_YESNOCANCEL: style = wxYES_NO | wxCANCEL; break;
    default: style = wxOK; break;
    }
    switch (mbStyle & MB_ICON_MASK) {
    case MB_ICONERROR: style |= wxICON_ERROR; break;
    case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case MB_ICONWARNING: style |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: style |= wxICON_INFORMATION; break;
    default: style |= wxICON_NONE; break;
    }
    // The second button is Cancel beside OK, but No in both sets that start with Yes.
    if (mbStyle & MB_DEFBUTTON2)
        style |= (mbStyle & MB_BUTTONS_MASK) == MB_OKCANCEL ? wxCANCEL_DEFAULT : wxNO_DEFAULT;
    return style;
}

int AnswerFromWx(int wxAnswer, unsigned mbStyle)
{
    switch (wxAnswer) {
    case wxYES: return IDYES;
    case wxNO: return IDNO;
    case wxOK: return IDOK;
    case wxCANCEL:
        // Closing a box without a Cancel button (Escape, the window's close box)
        // must not read as a yes: it answers with the button that changes nothing.
        return HasCancel(mbStyle) ? IDCANCEL : DefaultMessageBoxAnswer(mbStyle);
    default: return DefaultMessageBoxAnswer(mbStyle);
    }
}

wxWindow* MessageBoxParent(MessageOwner owner)
{
    if (owner != MessageOwner::MainWindow)
        return nullptr;
    return Owner().get();
}

int ShowWxMessageBox(const MessageBoxRequest& request)
{
    const int answer = wxMessageBox(wxString::FromUTF8(request.text),
                                    wxString::FromUTF8(request.caption),
                                    WxMessageStyle(request.style),
                                    MessageBoxParent(request.owner));
    return AnswerFromWx(answer, request.style);
}

void InstallWxMessageBoxHandler() { SetMessageBoxHandler(ShowWxMessageBox); }
