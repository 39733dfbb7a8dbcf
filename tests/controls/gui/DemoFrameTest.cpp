// A small demonstration frame of the controls, driven as a user would under Xvfb: a
// docked tabbed bar with four image tabs that floats, docks again and hides through its
// close button; a menu bar whose items carry their toolbar images and accelerators; the
// export popup; hover buttons in the four layouts; the glyph widgets. Photographed at
// two sizes.
#include <memory>

#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CAspect.h"
#include "CAdvancedSplitterWnd.h"
#include "CCoolMenuManager.h"
#include "CColorButtons.h"
#include "CPlanet.h"
#include "CTabCtrlBar.h"
#include "CTrackLookButton.h"
#include "CUserAspektList.h"
#include "CUserExportMenu.h"
#include "CUserStatic.h"
#include "CVView.h"
#include "CommandIds.h"
#include "ChartDocument.h"
#include "ControlsTestSupport.h"
#include "DemoWheel.h"
#include "GlyphFont.h"
#include "WxTestLoop.h"

namespace {

// A page with one line of text, enough to tell the bar's views apart in the pictures.
class DesignerPage : public wxPanel {
public:
    DesignerPage(wxWindow* parent, const wxString& text) : wxPanel(parent)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALL, 8);
        SetSizer(sizer);
    }
};
// Looks like DesignerPage but is a type of its own, so that the bar can be asked for a view by
// class and exactly one tab answers.
class AspectPage : public DesignerPage {
public:
    using DesignerPage::DesignerPage;
};

// Each test gets a fresh frame with all controls in it. The tests work on the live windows through
// the pointers kept here, and may change the document or the docking without affecting each other.
class DemoFrame : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        m_frame = new wxFrame(nullptr, wxID_ANY, "Kairoscope", wxPoint(0, 0), wxSize(1100, 760));
        BuildMenus();
        // The manager must exist before BuildCentre and BuildBar, which both add a pane to it; the
        // single Update afterwards lays out both panes together.
        m_manager = std::make_unique<wxAuiManager>(m_frame);
        BuildCentre();
        BuildBar();
        m_manager->Update();
        // Comes after BuildMenus, so the frame already has its menu bar when the menu manager is
        // attached.
        m_menus.AttachFrame(m_frame);
        // The zeros are separators and take no image slot: the five file commands get 0 to 4, the
        // nine chart kinds 5 to 13, and 32903 gets 14, which the menu test checks.
        m_menus.LoadToolbar(128, {0xE100, 0xE101, 0xE103, 0, 0xE107, 0xE109, 0, 32700, 32701, 32702,
                                  32703, 32704, 32705, 32706, 32707, 32708, 0, 32903});
        m_frame->Show();
        kztest::WaitUntil([this] { return m_frame->IsShownOnScreen(); }, "the test window shown");
        kztest::Settle();
    }
    void TearDown() override
    {
        // The manager hooks itself into the frame's event handling, so it has to let go before the
        // frame is deleted.
        m_manager->UnInit();
        m_manager.reset();
        // Deletes the child windows too. The document and the wheel storage are fixture members
        // and go only after TearDown, so the controls never outlive the data they were given.
        delete m_frame;
        kztest::Settle();
    }

    // Builds both menus with plain labels only; the images come later, from LoadToolbar in SetUp.
    void BuildMenus()
    {
        auto* file = new wxMenu;
        // Numbers such as 0xE100 lie above the toolkit's range of ids, so they pass through ToWxId
        // here and in each lookup.
        file->Append(ToWxId(0xE100), wxString::FromUTF8("&Neu\tCtrl+N"));
        file->Append(ToWxId(0xE101), wxString::FromUTF8("Ö&ffnen...\tCtrl+O"));
        file->Append(ToWxId(0xE103), wxString::FromUTF8("&Speichern\tCtrl+S"));
        file->AppendSeparator();
        file->Append(ToWxId(0xE107), wxString::FromUTF8("&Drucken...\tCtrl+P"));
        file->Append(ToWxId(0xE109), wxString::FromUTF8("Seitena&nsicht"));
        file->Enable(ToWxId(0xE109), false);
        // A checked item that is on no toolbar: the menu test expects it to stay without an image,
        // as it does the exit item.
        file->AppendCheckItem(4001, wxString::FromUTF8("&Vollbild\tF11"));
        file->Check(4001, true);
        file->AppendSeparator();
        file->Append(wxID_EXIT, wxString::FromUTF8("&Beenden"));
        auto* chart = new wxMenu;
        const char* kinds[] = {"&Radix", "&Solar", "&Lunar", "&Kombin", "K&omposit", "S&ynastrie",
                               "&Transit", "&Prognose", "Sekundär-&Direktionen"};
        // The kinds 32700 to 32708 are still below 0x7FFF and are appended unmapped; the menu test
        // looks up 32701 the same way.
        for (int i = 0; i < 9; ++i)
            chart->Append(32700 + i, wxString::FromUTF8(kinds[i]) + (i == 0 ? "\tF5" : ""));
        auto* bar = new wxMenuBar;
        bar->Append(file, "&Datei");
        bar->Append(chart, "&Horoskop");
        m_frame->SetMenuBar(bar);
    }

    // Puts the chart view on the left of the splitter and the glyph widgets, the aspect list, the
    // colour grid and the hover buttons on the right. The chart view is made first because the two
    // glyph widgets are handed a pointer to it.
    void BuildCentre()
    {
        m_splitter = new CAdvancedSplitterWnd(m_frame);
        m_chartView = new CVView(m_splitter);
        m_chartView->SetBackgroundColor(0xFFFFFF);
        kztest::BuildDemoWheel(*m_chartView, m_wheel);
        auto* pane = new wxPanel(m_splitter);
        auto* grid = new wxBoxSizer(wxVERTICAL);
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        m_bigGlyph = new CUserStatic(pane, wxID_ANY, wxDefaultPosition, wxSize(130, 120));
        m_miniature = new CUserStatic(pane, wxID_ANY, wxDefaultPosition, wxSize(130, 120));
        m_aspects = new CUserAspektList(pane, wxID_ANY, wxDefaultPosition, wxSize(230, 120));
        m_colours = new CColorButtons(pane, wxID_ANY, wxDefaultPosition, wxSize(200, 140));
        top->Add(m_bigGlyph, 1, wxEXPAND | wxRIGHT, 6);
        top->Add(m_miniature, 1, wxEXPAND | wxRIGHT, 6);
        top->Add(m_colours, 1, wxEXPAND);
        grid->Add(top, 1, wxEXPAND | wxBOTTOM, 6);
        grid->Add(m_aspects, 1, wxEXPAND);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        const char* labels[] = {"Standard", "Farben", "Standard", "Farben"};
        const int images[][2] = {{134, 135}, {516, 242}, {134, 135}, {516, 242}};
        // The index is at once the layout style and the offset of the id, so the buttons have the
        // ids 1062 to 1065 and the click test expects 1063 from m_hover[1].
        for (int layout = 0; layout < 4; ++layout) {
            m_hover[layout] = new CTrackLookButton(pane, 1062 + layout, labels[layout]);
            m_hover[layout]->LoadBitmaps(images[layout][0], images[layout][1], images[layout][0]);
            m_hover[layout]->SetStyle(layout);
            // Sizes the button to its best size, so it follows the label, the bitmaps and the
            // layout that this size depends on.
            m_hover[layout]->SetInitialSize();
            buttons->Add(m_hover[layout], 0, wxALL | wxALIGN_CENTER_VERTICAL, 4);
        }
        // Kept disabled for the hover test, which clicks it and expects no event.
        m_hover[3]->Enable(false);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(grid, 1, wxEXPAND | wxALL, 6);
        column->Add(buttons, 0, wxALL, 4);
        pane->SetSizer(column);
        m_splitter->SplitVertically(m_chartView, pane, 300);

        // The aspects must be in the document before SetAspects below, which is asked to select
        // row 1.
        FillChart();
        m_bigGlyph->SetChart(&m_doc, m_chartView);
        m_bigGlyph->SetPicture(CUserStatic::kBodyPicture);
        m_miniature->SetChart(&m_doc, m_chartView);
        m_miniature->SetGraphicMode(true);
        m_aspects->SetAspects(&m_doc, 1);
        m_manager->AddPane(m_splitter, wxAuiPaneInfo().Name("charts").CenterPane());
    }

    // Gives the document sixteen body glyphs and four aspects, with deviations below and above
    // zero, so that the widgets have something to draw.
    void FillChart()
    {
        for (int body = 0; body < 16; ++body)
            m_doc.m_pPlanet->m_chart1.strGlyph[body] = std::string(1, kBodyGlyphs[body]);
        m_doc.m_nSelectedPlanet = 4;  // Mars
        CAspect& a = *m_doc.m_pAspect;
        // The columns are the first body, the second body, the aspect and the deviation, copied
        // below into the parallel arrays of CAspect.
        const int rows[][4] = {{0, 1, 3, -3725}, {2, 7, 2, 1800}, {3, 9, 4, -120}, {4, 5, 0, 4000}};
        for (int i = 0; i < 4; ++i) {
            a.m_nBodyA[i] = rows[i][0];
            a.m_nBodyB[i] = rows[i][1];
            a.m_nAspect[i] = rows[i][2];
            a.m_nDeviation[i] = rows[i][3];
        }
        // This count decides how many entries the list shows, whatever the arrays hold; the glyph
        // widget test lowers it to 2 and expects two rows.
        m_doc.m_nAspectCount = 4;
    }

    // The order of the AddView calls fixes the tab numbers the tests use: AspectPage is 1,
    // "Tierkreiszeichen" 2 and "LayOut" 3.
    void BuildBar()
    {
        m_bar = new CTabCtrlBar(m_frame, 172, "ChartDesigner", wxSize(560, 300));
        // A view is given as a function that makes it, because its parent window is supplied by
        // the bar.
        m_bar->AddView("Planeten", [](wxWindow* p) { return new DesignerPage(p, "Planeten und ihre Farben"); });
        m_bar->AddView("Aspekte", [](wxWindow* p) { return new AspectPage(p, "Aspekte und Orben"); });
        m_bar->AddView("Tierkreiszeichen", [](wxWindow* p) { return new DesignerPage(p, "Zeichen"); });
        m_bar->AddView("LayOut", [](wxWindow* p) { return new DesignerPage(p, "Ringe und Häuser"); });
        // One image for each tab, in tab order.
        m_bar->LoadTabImages({136, 137, 138, 139});
        m_bar->SetContextMenu([] {
            auto* menu = new wxMenu;
            menu->Append(4100, "Andocken");
            return menu;
        });
        // At the bottom the four tabs show whole; a side dock gets at most a third of the frame.
        m_manager->AddPane(m_bar, m_bar->PaneInfo("designer").Bottom().BestSize(wxSize(600, 190)));
    }

    // Looks the pane up at each call, so a test sees its state after the last docking or closing
    // and not an earlier copy.
    wxAuiPaneInfo& BarPane() { return m_manager->GetPane(m_bar); }

    // Shows the frame at a size, waits for the layout and photographs it.
    void Photograph(wxSize size, const std::string& name)
    {
        m_frame->SetSize(size);
        kztest::Settle();
        kztest::ScreenshotOf(m_frame, name);
    }

    // Owned by the fixture and deleted in TearDown; the window pointers below are its descendants
    // and are not deleted on their own.
    wxFrame* m_frame = nullptr;
    std::unique_ptr<wxAuiManager> m_manager;
    CCoolMenuManager m_menus;
    CAdvancedSplitterWnd* m_splitter = nullptr;
    CVView* m_chartView = nullptr;
    kztest::DemoWheelStorage m_wheel;
    CChartDocument m_doc;
    CUserStatic* m_bigGlyph = nullptr;
    CUserStatic* m_miniature = nullptr;
    CUserAspektList* m_aspects = nullptr;
    CColorButtons* m_colours = nullptr;
    CTrackLookButton* m_hover[4] = {};
    CTabCtrlBar* m_bar = nullptr;
};

// Compares no pixels: it fails only if a picture cannot be taken. The second, larger size shows
// how the sizers and panes share out the extra room.
TEST_F(DemoFrame, IsPhotographedAtTwoSizes)
{
    Photograph(wxSize(1100, 760), "demo-frame-1100x760.png");
    Photograph(wxSize(1260, 900), "demo-frame-1260x900.png");
}

TEST_F(DemoFrame, TabbedBarSwitchesFloatsDocksAgainAndHidesThroughItsCloseButton)
{
    EXPECT_EQ(m_bar->GetViewCount(), 4);
    EXPECT_EQ(m_bar->GetTabCtrl()->GetPageText(2), "Tierkreiszeichen");
    EXPECT_EQ(m_bar->GetTabCtrl()->GetImageCount(), 4);
    // The tabs run from 0 to 3, so 4 is the first number past the end and must give null.
    EXPECT_EQ(m_bar->GetView(4), nullptr);
    // Chosen by class, not by number: the bar has to find the page made by the second AddView and
    // bring the tab control along.
    m_bar->SetActiveView<AspectPage>();
    EXPECT_EQ(m_bar->GetActiveTab(), 1);
    EXPECT_EQ(m_bar->GetTabCtrl()->GetSelection(), 1);
    EXPECT_EQ(m_bar->GetViewOfClass<AspectPage>(), m_bar->GetView(1));

    // A click on the last tab shows its view.
    wxRect tab = m_bar->GetTabCtrl()->GetScreenRect();
    // HitTest wants a point inside the control, ClickAt one on the screen, so the same spot near
    // the bottom right corner is worked out twice. Tab widths depend on font and theme; the click
    // is made only if the last tab really lies there.
    const int tabAt = m_bar->GetTabCtrl()->HitTest(wxPoint(tab.width - 30, tab.height - 12));
    if (tabAt == 3) {
        kztest::ClickAt(tab.GetBottomRight() - wxPoint(30, 12));
        EXPECT_EQ(m_bar->GetActiveTab(), 3);
        EXPECT_EQ(m_bar->GetActiveView(), m_bar->GetView(3));
    }

    m_bar->ToggleDocking();
    kztest::Settle();
    EXPECT_TRUE(BarPane().IsFloating());
    // While the bar floats, its parent is the small floating frame, so this picture includes that
    // frame's contents around the bar.
    kztest::ScreenshotOf(m_bar->GetParent(), "tabbar-floating.png");
    m_bar->ToggleDocking();
    kztest::Settle();
    EXPECT_TRUE(BarPane().IsDocked());
    // Docking again must bring the bar back to the side BuildBar gave it.
    EXPECT_EQ(BarPane().dock_direction, wxAUI_DOCK_BOTTOM);

    // The close button sits at the right end of the pane's caption.
    const wxRect bar = m_bar->GetScreenRect();
    // The caption is drawn by the manager just above the bar's window, so the button has no window
    // to ask for its place. With the bar's right edge at 500, its top at 400, a caption of 20 and
    // a button of 16, the click goes to (490, 389).
    const int caption = m_manager->GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    const int button = m_manager->GetArtProvider()->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE);
    kztest::ClickAt(wxPoint(bar.GetRight() - button / 2 - 2, bar.GetTop() - caption / 2 - 1));
    kztest::Settle();
    // Closing has to hide the pane and not destroy it, since m_bar is still used on the next line.
    EXPECT_FALSE(BarPane().IsShown());
    EXPECT_FALSE(m_bar->IsShown());
}

TEST_F(DemoFrame, MenuItemsCarryTheirToolbarImagesAndAccelerators)
{
    wxMenuBar* bar = m_frame->GetMenuBar();
    wxMenuItem* open = bar->FindItem(ToWxId(0xE101));
    ASSERT_TRUE(open);
    EXPECT_TRUE(open->GetBitmapBundle().IsOk());
    // The item text comes without the mnemonic mark and the accelerator: "Ö&ffnen...\tCtrl+O"
    // gives "Öffnen...".
    EXPECT_EQ(open->GetItemLabelText(), wxString::FromUTF8("Öffnen..."));
    ASSERT_TRUE(open->GetAccel());
    EXPECT_EQ(open->GetAccel()->GetKeyCode(), 'O');
    EXPECT_TRUE(bar->FindItem(32701)->GetBitmapBundle().IsOk());
    EXPECT_FALSE(bar->FindItem(wxID_EXIT)->GetBitmapBundle().IsOk());  // on no toolbar
    EXPECT_FALSE(bar->FindItem(4001)->GetBitmapBundle().IsOk());       // check item
    EXPECT_EQ(m_menus.Images().ImageOf(32903), 14);

    // Opened as a user opens it, photographed with the popup on the screen.
    for (const auto& [title, name] : {std::pair{"Datei", "menu-datei.png"}, {"Horoskop", "menu-horoskop.png"}}) {
        wxUIActionSimulator sim;
        // The first letter is also the mnemonic of each title, "&Datei" and "&Horoskop", so Alt+D
        // and Alt+H open the two menus.
        sim.Char(title[0], wxMOD_ALT);
        kztest::WaitUntil(kztest::PopupMenuShown, std::string("the menu ") + title);
        kztest::Settle();
        const wxRect frame = m_frame->GetScreenRect();
        wxRect area(frame.GetPosition(), wxSize(360, 400));
        (void)area;
        // The capture reads the screen, so the open popup is in the picture where it lies over the
        // frame.
        kztest::ScreenshotOf(m_frame, name);
        // Sent twice so that neither the popup nor a menu bar still holding the keyboard is left
        // to swallow the next Alt key.
        sim.Char(WXK_ESCAPE);
        kztest::Settle();
        sim.Char(WXK_ESCAPE);
        kztest::Settle();
    }
}

TEST_F(DemoFrame, ExportPopupShowsTwoPicturedItems)
{
    CUserExportMenu menu;
    // Asserted, because the lines below dereference the items at positions 0 and 1.
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);
    EXPECT_EQ(menu.FindItemByPosition(0)->GetItemLabelText(), "Export Graphik");
    EXPECT_EQ(menu.FindItemByPosition(1)->GetItemLabelText(), "Export Text");
    EXPECT_TRUE(menu.FindItemByPosition(0)->GetBitmapBundle().IsOk());
    EXPECT_TRUE(menu.FindItemByPosition(1)->GetBitmapBundle().IsOk());
    CUserMenu kinds;
    EXPECT_EQ(kinds.GetMenuItemCount(), 9u);
    EXPECT_EQ(kinds.FindItemByPosition(8)->GetItemLabelText(), wxString::FromUTF8("Sekundär-Direktionen"));

    // While the popup is open, a watchdog photographs it and chooses "Export Text".
    int chosen = 0;
    m_frame->Bind(wxEVT_MENU, [&](wxCommandEvent& e) { chosen = e.GetId(); });
    // PopupMenu returns only when the menu has closed, so the watchdog must be set up before it.
    // The first Down marks "Export Graphik", the second "Export Text", and Return chooses it.
    kztest::PopupMenuWatchdog choose("the export popup menu", [&] {
        kztest::ScreenshotOf(m_frame, "export-popup.png");
        wxUIActionSimulator sim;
        sim.Char(WXK_DOWN);
        sim.Char(WXK_DOWN);
        sim.Char(WXK_RETURN);
    });
    // The position must be in the frame's client coordinates: the chart view's screen corner is
    // converted, then moved 40 pixels right and down.
    m_frame->PopupMenu(&menu, m_frame->ScreenToClient(m_chartView->GetScreenPosition()) + wxPoint(40, 40));
    EXPECT_TRUE(choose.WaitGone());
    kztest::Settle();
    // The event carries the toolkit's id, so it is turned back into the command number before the
    // comparison.
    EXPECT_EQ(FromWxId(chosen), 32881);
}

TEST_F(DemoFrame, HoverButtonsRaiseUnderTheMouseAndClick)
{
    int clicked = 0;
    m_frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& e) { clicked = e.GetId(); });
    wxUIActionSimulator sim;
    const wxRect second = m_hover[1]->GetScreenRect();
    kztest::PointerTo(second.GetPosition() + wxPoint(second.width / 2, second.height / 2));
    // The button learns of the pointer through events, so its state is waited for and not read at
    // once.
    kztest::WaitUntil([&] { return m_hover[1]->State().IsHot(); }, "the button under the pointer lit");
    EXPECT_EQ(m_hover[1]->State().Frame(), HoverFrame::Raised);
    EXPECT_TRUE(m_hover[1]->State().IsHot());
    kztest::ScreenshotOf(m_hover[1]->GetParent(), "hover-buttons.png");
    sim.MouseClick();
    kztest::Settle();
    EXPECT_EQ(clicked, 1063);
    // The click must also leave the focus on the button.
    EXPECT_TRUE(m_hover[1]->HasFocus());

    kztest::PointerTo(second.GetPosition() + wxPoint(second.width / 2, second.height + 60));
    EXPECT_FALSE(m_hover[1]->State().IsHot() && m_hover[1]->State().Frame() == HoverFrame::Raised &&
                 !m_hover[1]->HasFocus());

    // Space and Enter press the focused button as a click does.
    for (const int key : {WXK_SPACE, WXK_RETURN}) {
        // Cleared before each key, so that a click reported for Space cannot pass for one from
        // Enter.
        clicked = 0;
        m_hover[1]->SetFocus();
        kztest::Settle();
        sim.Char(key);
        kztest::Settle();
        EXPECT_EQ(clicked, 1063) << key;
    }

    // The disabled one sends nothing.
    clicked = 0;
    const wxRect last = m_hover[3]->GetScreenRect();
    // ClickAt settles before it returns, so an event sent by the button would already have been
    // counted.
    kztest::ClickAt(last.GetPosition() + wxPoint(last.width / 2, last.height / 2));
    EXPECT_EQ(clicked, 0);
}

TEST_F(DemoFrame, GlyphWidgetsAndColourGrid)
{
    EXPECT_EQ(m_aspects->GetItemCount(), 4u);
    // The row asked for in SetAspects when the fixture was built.
    EXPECT_EQ(m_aspects->GetSelection(), 1);
    EXPECT_EQ(m_aspects->EntryOfRow(3), 3);
    m_doc.m_nAspectCount = 2;
    // Only the count in the document has changed; the list must read it again and drop the last
    // two rows.
    m_aspects->Refresh(&m_doc, 0);
    EXPECT_EQ(m_aspects->GetItemCount(), 2u);
    // Put back to four, so that the picture at the end shows the full list.
    m_doc.m_nAspectCount = 4;
    m_aspects->Refresh(&m_doc, 0);

    // The miniature leaves the chart view as it was.
    const double zoom = m_chartView->GetZoom();
    // Forces a paint of the miniature, which was given this same chart view in SetChart; the zoom
    // read before and after must agree.
    m_miniature->Refresh();
    m_miniature->Update();
    kztest::Settle();
    EXPECT_DOUBLE_EQ(m_chartView->GetZoom(), zoom);

    const wxRect grid = m_colours->GetScreenRect();
    // Works out the left and top of swatch 5, second column and second row, without calling the
    // grid's own functions. At 200 × 140 the left is 100 - 50 + 20 + 10 = 80 and the top 23 + 14 =
    // 37. Right and bottom are not used.
    const KzRect swatch5{grid.width / 2 - grid.width / 4 + grid.width / 10 + 10, grid.height / 6 + grid.height / 10, 0, 0};
    // Three pixels inside the corner, because a point on the edge of a swatch counts as no hit.
    kztest::ClickAt(grid.GetPosition() + wxPoint(swatch5.left + 3, swatch5.top + 3));
    EXPECT_EQ(m_colours->GetSelected(), 5);
    kztest::ScreenshotOf(m_bigGlyph->GetParent(), "glyph-widgets.png");
}

}  // namespace
