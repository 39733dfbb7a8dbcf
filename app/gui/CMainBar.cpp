#include "CMainBar.h"

#include <memory>

#include <wx/image.h>
#include <wx/menu.h>

#include "CommandIds.h"
#include "KzCommandIds.h"
#include "MainMenus.h"
#include "KzArt.h"
#include "ToolbarButtons.h"

namespace {

// A window narrower than the bar reaches the last buttons through the overflow arrow.
constexpr long kBarStyle =
    wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_TEXT | wxAUI_TB_HORZ_LAYOUT | wxAUI_TB_OVERFLOW;

}  // namespace

// Shared by both bars: the buttons carry their labels and the images of their commands.
void FillToolbar(wxAuiToolBar& bar, const std::vector<ToolbarButton>& buttons)
{
    // A command without an image shows its label on a clear one.
    static const wxBitmap blank = [] {
        wxImage image(1, 16);
        image.InitAlpha();
        image.SetAlpha(0, 0, 0);
        for (int y = 0; y < 16; ++y)
            image.SetAlpha(0, y, 0);
        return wxBitmap(image);
    }();
    bar.Freeze();
    bar.ClearTools();
    for (const ToolbarButton& b : buttons) {
        if (b.id == 0) {
            bar.AddSeparator();
            continue;
        }
        const wxBitmapBundle image = KzArt::ForCommand(b.id);
        bar.AddTool(ToWxId(b.id), wxString::FromUTF8(b.label), image.IsOk() ? image : blank,
                    wxString::FromUTF8(b.label), b.check ? wxITEM_CHECK : wxITEM_NORMAL);
        if (b.dropDown)
            bar.SetToolDropDown(ToWxId(b.id), true);
    }
    bar.Realize();
    bar.Thaw();
}

CMainBar::CMainBar(wxWindow* parent) : KzToolBar(parent, wxID_ANY, wxDefaultPosition,
                                                    wxDefaultSize, kBarStyle)
{
    Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &CMainBar::OnDropDown, this);
    ShowChartButtons();
}

void CMainBar::ShowChartButtons() { FillToolbar(*this, MainChartButtons()); }
void CMainBar::ShowTextButtons() { FillToolbar(*this, MainTextButtons()); }
void CMainBar::ShowShortButtons() { FillToolbar(*this, MainShortButtons()); }

// The person button's arrow: the person's data or the places, below the button; the
// menu belongs to the main window, whose active chart takes the commands.
void CMainBar::OnDropDown(wxAuiToolBarEvent& event)
{
    if (!event.IsDropDownClicked() || FromWxId(event.GetId()) != ID_EDIT_PERSON) {
        event.Skip();
        return;
    }
    std::unique_ptr<wxMenu> menu(CreatePersonMenu());
    wxWindow* owner = wxGetTopLevelParent(this);
    const wxPoint below = ClientToScreen(GetToolRect(event.GetId()).GetBottomLeft() + wxPoint(0, 1));
    owner->PopupMenu(menu.get(), owner->ScreenToClient(below));
}
