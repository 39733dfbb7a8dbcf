/*
 * Covers a whole display with a borderless modal dialog and paints the chart on a child canvas
 * inside it. RunFullScreen() begins a session, runs the dialog and ends the session once the
 * dialog is gone. In between, a menu command changes the flags in m_menu and asks for a repaint,
 * and OnPaint() reads those flags to decide what goes over the picture. The canvas receives
 * painting and the mouse, while the dialog handles keys, menu commands and size changes.
 */
#include "CFoolScreen.h"

#include <memory>

#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/menu.h>

#include "CAspectariumWnd.h"
#include "CListPrognoseView.h"
#include "CVViewCore.h"
#include "CWxDrawSurface.h"
#include "ChartArea.h"
#include "ChartDocument.h"
#include "CommandIds.h"
#include "FontCellHeight.h"
#include "FoolScreenSession.h"
#include "FoolScreenText.h"

namespace {

constexpr int kTextMargin = 20;
constexpr int kTextPixelHeight = 12;

}  // namespace

CFoolScreen::CFoolScreen(wxWindow* parent, CChartDocument& doc, CVViewCore& view,
                         const wxString& title, const wxRect& screen)
    : wxDialog(parent, wxID_ANY, title, screen.GetPosition(), screen.GetSize(), wxBORDER_NONE),
      m_doc(doc), m_view(view), m_strTitle(title), m_rcScreen(screen)
{
    // The picture is painted on a child that takes the keyboard: a window without
    // border and without children gets no key from the desktop, not even Escape.
    m_pCanvas = new wxWindow(this, wxID_ANY, wxPoint(0, 0), screen.GetSize(), wxWANTS_CHARS);
    // wxAutoBufferedPaintDC requires this style, and with it the toolkit does not erase the
    // background before a paint.
    m_pCanvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The cast leaves null for a missing child or one of another class, and painting then falls
    // back to the view's own picture. The list still belongs to the chart window and must outlive
    // this dialog.
    if (parent)
        m_pList = dynamic_cast<CListPrognoseView*>(parent->FindWindow(CListPrognoseView::kChartChildId));
    m_aspectarium.SetDocument(&doc);
    m_aspectarium.SetColors(CAspectariumWnd::SystemColors());
    SetSize(m_rcScreen);
    m_pCanvas->Bind(wxEVT_PAINT, &CFoolScreen::OnPaint, this);
    m_pCanvas->Bind(wxEVT_RIGHT_DOWN, &CFoolScreen::OnRightDown, this);
    m_pCanvas->Bind(wxEVT_SET_CURSOR, &CFoolScreen::OnSetCursor, this);
    Bind(wxEVT_MENU, &CFoolScreen::OnMenuCommand, this);
    Bind(wxEVT_CHAR_HOOK, &CFoolScreen::OnCharHook, this);
    Bind(wxEVT_SIZE, &CFoolScreen::OnSize, this);
    // Raising and focusing wait until the show event has been handled. The focus goes to the
    // canvas, since that is the child which accepts keys.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (event.IsShown())
            CallAfter([this] {
                Raise();
                m_pCanvas->SetFocus();
            });
        event.Skip();
    });
}

wxRect CFoolScreen::DisplayRect(const wxWindow* window)
{
    // A null window, or one that lies on no display, falls back to display 0.
    const int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetGeometry();
}

// The aspectarium's cells keep the size the data pane gives them: a 35th of the chart
// windows' area, or of the main window's client area before a chart window recorded it.
int CFoolScreen::ChartAreaBottom() const
{
    if (g_rcChartArea.bottom > 0)
        return g_rcChartArea.bottom;
    const wxWindow* top = wxGetTopLevelParent(GetParent());
    return top ? top->GetClientSize().y : 0;
}

// Worked out afresh on each call, so a change of the chart kind or of the window's height shows at
// the next paint.
FoolScreenGrid CFoolScreen::Grid() const
{
    return FoolScreenGrid::For(m_doc.ChartKind, GetClientSize().y, ChartAreaBottom());
}

void CFoolScreen::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(m_pCanvas);
    const wxSize size = m_pCanvas->GetClientSize();
    CWxDrawSurface surface(dc);
    if (m_pList)
        m_pList->DrawTo(dc, size);
    else
        m_view.DrawPicture(surface, {0, 0, size.x, size.y}, true);
    // The layers must follow the picture, which would otherwise cover them.
    if (m_menu.m_bShowAspectarium)
        Grid().Draw(surface, m_aspectarium);
    if (m_menu.m_bShowChartData)
        DrawChartData(dc);
}

void CFoolScreen::DrawChartData(wxDC& dc) const
{
    const wxSize size = m_pCanvas->GetClientSize();
    // The font must be set before the line height is read and the text is wrapped: both measure
    // with the font the device context holds.
    dc.SetFont(FontOfCellHeight(wxFontInfo().Family(wxFONTFAMILY_SWISS).Bold(), kTextPixelHeight));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(CWxDrawSurface::ToWx(FoolScreenText::TextColour(m_view.GetBackgroundColor())));
    const std::string text = FoolScreenText::Build(m_doc, m_strTitle.utf8_string());
    const auto measure = [&dc](const std::string& line) {
        return dc.GetTextExtent(wxString::FromUTF8(line)).x;
    };
    const int lineHeight = dc.GetCharHeight();
    // Over a forecast list the text keeps to the lower right corner, off the bars' start.
    const wxRect box = m_pList ? wxRect(wxPoint(size.x - size.x / 2, size.y - size.y / 6),
                                        wxPoint(size.x - kTextMargin, size.y - kTextMargin))
                               : wxRect(kTextMargin, kTextMargin, size.x - kTextMargin, size.y - kTextMargin);
    // For the list, the box is given by two corner points, both inside it: a canvas of 1920 by
    // 1080 gives (960, 900) to (1900, 1060), so a width of 941 and a height of 161.
    int y = box.y;
    for (const std::string& line : FoolScreenText::Wrap(text, box.width, measure)) {
        if (y + lineHeight > box.GetBottom() + 1)
            break;
        // Over a list each line is aligned right by its own measured width.
        const int x = m_pList ? box.GetRight() - measure(line) : box.x;
        dc.DrawText(wxString::FromUTF8(line), x, y);
        y += lineHeight;
    }
}

// The caller owns the menu. Ids go out through ToWxId() and come back through FromWxId() in
// OnMenuCommand(), so the two conversions must stay a pair.
wxMenu* CFoolScreen::CreatePopupMenu() const
{
    auto* menu = new wxMenu;
    for (const FoolScreenMenu::Item& item : m_menu.Items()) {
        if (item.id == FoolScreenMenu::kSeparator)
            menu->AppendSeparator();
        else if (item.checkable)
            menu->AppendCheckItem(ToWxId(item.id), wxString::FromUTF8(item.label))->Check(item.checked);
        else
            menu->Append(ToWxId(item.id), wxString::FromUTF8(item.label));
    }
    return menu;
}

void CFoolScreen::OnRightDown(wxMouseEvent& event)
{
    // PopupMenu() does not take the menu over and returns only after it has closed, so the menu
    // can be freed here. The chosen command travels from the canvas up to the dialog's handler.
    std::unique_ptr<wxMenu> menu(CreatePopupMenu());
    m_pCanvas->PopupMenu(menu.get(), event.GetPosition());
}

void CFoolScreen::OnMenuCommand(wxCommandEvent& event)
{
    switch (m_menu.Execute(FromWxId(event.GetId()))) {
    case FoolScreenMenu::Outcome::Repaint:
        m_pCanvas->Refresh(false);
        break;
    case FoolScreenMenu::Outcome::End:
        End();
        break;
    case FoolScreenMenu::Outcome::Ignored:
        event.Skip();
        break;
    }
}

void CFoolScreen::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE)
        End();
    else
        event.Skip();
}

// The presentation keeps covering the whole display, whatever sized it; a window manager
// that insists on its own size gets a few tries, not an endless exchange.
void CFoolScreen::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The counter rises only when the rectangle differs and is not reset, so the five tries hold
    // for the dialog's whole life. The deferred call compares again because the size may have been
    // put right meanwhile.
    if (GetRect() != m_rcScreen && m_nSizeRestores++ < kMaxSizeRestores)
        CallAfter([this] {
            if (GetRect() != m_rcScreen)
                SetSize(m_rcScreen);
        });
}

void CFoolScreen::OnSetCursor(wxSetCursorEvent& event) { event.SetCursor(wxCursor(wxCURSOR_ARROW)); }

void CFoolScreen::End()
{
    // EndModal() is valid only while ShowModal() runs; otherwise this does nothing.
    if (IsModal())
        EndModal(wxID_OK);
}

int RunFullScreen(wxWindow* parent, CChartDocument& doc, CVViewCore& view, const wxString& title)
{
    const wxRect screen = CFoolScreen::DisplayRect(parent);
    FoolScreenSession session(doc, view);
    // This has to precede the dialog, whose constructor expects the view to draw onto this
    // rectangle already. The origin is 0, 0 even for a display further right, because the canvas
    // paints in its own coordinates.
    session.Begin({0, 0, screen.width, screen.height});
    int result = wxID_CANCEL;
    {
        // The inner block destroys the dialog before session.End(), so it cannot paint with the
        // view after the session has ended.
        CFoolScreen presentation(parent, doc, view, title, screen);
        result = presentation.ShowModal();
    }
    session.End();
    if (parent)
        parent->Refresh();
    return result;
}
