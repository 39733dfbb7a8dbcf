// The chart windows' tabs keep their measures: each tab measures as the toolkit's own tab
// art measures it, asked once or again, with or without a picture and a close button, and
// after the fonts or the desktop's font changed.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/aui/auibook.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "KzTabArt.h"
#include "WxTestLoop.h"

namespace {

struct Tab {
    const char* caption;
    bool picture;
    bool active;
    int closeButton;
};

const Tab kTabs[] = {
    {"Radix - Anna Muster", false, true, wxAUI_BUTTON_STATE_HIDDEN},
    {"Radix - Anna Muster", false, false, wxAUI_BUTTON_STATE_HIDDEN},
    {"Sekundär-Direktionen - Ünal Ölmez", false, true, wxAUI_BUTTON_STATE_HIDDEN},
    {"Transit - Anna Muster", true, true, wxAUI_BUTTON_STATE_HIDDEN},
    {"Transit - Anna Muster", false, true, wxAUI_BUTTON_STATE_NORMAL},
    {"", false, false, wxAUI_BUTTON_STATE_HIDDEN},
};

// Each tab, asked twice of the kept art, measures as the toolkit's own art measures it,
// and leaves the measuring font on the device, as the toolkit's art does.
void ExpectMeasuredAlike(wxWindow* window, KzTabArt& kept, wxAuiGenericTabArt& own, const std::string& when)
{
    wxClientDC dc(window);
    const wxBitmapBundle picture = wxArtProvider::GetBitmapBundle(wxART_NORMAL_FILE, wxART_MENU);
    for (int round = 0; round < 2; ++round)
        for (const Tab& tab : kTabs) {
            SCOPED_TRACE(when + ", " + tab.caption + (round ? ", asked again" : ""));
            const wxString caption = wxString::FromUTF8(tab.caption);
            const wxBitmapBundle bitmap = tab.picture ? picture : wxBitmapBundle();
            int ownExtent = 0, keptExtent = 0;
            const wxSize ownSize = own.GetTabSize(dc, window, caption, bitmap, tab.active, tab.closeButton, &ownExtent);
            const wxFont ownFont = dc.GetFont();
            dc.SetFont(*wxITALIC_FONT);
            const wxSize keptSize = kept.GetTabSize(dc, window, caption, bitmap, tab.active, tab.closeButton, &keptExtent);
            EXPECT_EQ(keptSize, ownSize);
            EXPECT_EQ(keptExtent, ownExtent);
            EXPECT_TRUE(dc.GetFont() == ownFont);
        }
}

TEST(KzTabArt, MeasuresEachTabAsTheToolkitsOwnArtAfterEveryChange)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Reiter");
    auto* room = new wxPanel(frame);
    kztest::ShowDrawn(*frame, *room, wxSize(300, 100));
    KzTabArt kept;
    wxAuiGenericTabArt own;
    ExpectMeasuredAlike(room, kept, own, "as made");

    const wxFont larger = wxNORMAL_FONT->Scaled(1.6f);
    kept.SetMeasuringFont(larger);
    own.SetMeasuringFont(larger);
    ExpectMeasuredAlike(room, kept, own, "in a larger measuring font");

    kept.SetFlags(wxAUI_NB_TOP | wxAUI_NB_TAB_FIXED_WIDTH);
    own.SetFlags(wxAUI_NB_TOP | wxAUI_NB_TAB_FIXED_WIDTH);
    for (const size_t count : {2u, 5u}) {
        kept.SetSizingInfo(wxSize(600, 30), count, room);
        own.SetSizingInfo(wxSize(600, 30), count, room);
        ExpectMeasuredAlike(room, kept, own, "of a fixed width for " + std::to_string(count) + " tabs");
    }

    // A copy for another tab row measures alike.
    std::unique_ptr<wxAuiTabArt> copy(kept.Clone());
    auto* copied = dynamic_cast<KzTabArt*>(copy.get());
    ASSERT_NE(copied, nullptr);
    ExpectMeasuredAlike(room, *copied, own, "copied");

    const std::string before = kztest::SetDesktopSetting("gtk-font-name", "DejaVu Sans 15");
    ASSERT_FALSE(before.empty()) << "the toolkit's settings were not reached";
    ExpectMeasuredAlike(room, kept, own, "in another desktop font");
    kztest::SetDesktopSetting("gtk-font-name", before);
    ExpectMeasuredAlike(room, kept, own, "back in the desktop's font");
    frame->Destroy();
    kztest::Settle();
}

}  // namespace
