#include "CMainBar.h"

#include <wx/image.h>

#include "KzCommandIds.h"
#include "ToolbarButtons.h"

namespace {

// A window narrower than the bar reaches the last buttons through the overflow arrow.
constexpr long kBarStyle =
    wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_TEXT | wxAUI_TB_HORZ_LAYOUT | wxAUI_TB_OVERFLOW;

}  // namespace

// Shared by both bars: the buttons carry their labels; images come with the
// program's image helper.
void FillToolbar(wxAuiToolBar& bar, const std::vector<ToolbarButton>& buttons)
{
    // Until the image helper fills them in, a button shows its label on a clear image.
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
        bar.AddTool(KzId(b.id), wxString::FromUTF8(b.label), blank,
                    wxString::FromUTF8(b.label));
        if (b.dropDown)
            bar.SetToolDropDown(KzId(b.id), true);
    }
    bar.Realize();
    bar.Thaw();
}

CMainBar::CMainBar(wxWindow* parent) : wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition,
                                                    wxDefaultSize, kBarStyle)
{
    ShowChartButtons();
}

void CMainBar::ShowChartButtons() { FillToolbar(*this, MainChartButtons()); }
void CMainBar::ShowTextButtons() { FillToolbar(*this, MainTextButtons()); }
void CMainBar::ShowShortButtons() { FillToolbar(*this, MainShortButtons()); }
