// The program's windows as a user meets them, under Xvfb: the first start, the main
// window, its dialogs, the orb editor and the tutorial. Screenshots are left in the
// build folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/html/htmlcell.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CAllgemeinesDLG.h"
#include "CChildFrame.h"
#include "CDaoException.h"
#include "CDesignerBar.h"
#include "CHGrenzeDlg.h"
#include "CInfoDlg.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CMainBar.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "CLongChoice.h"
#include "CRadixBar.h"
#include "COrbisDoc.h"
#include "COrbisPropertyPage.h"
#include "COrbisWindow.h"
#include "CSettingsStore.h"
#include "CSplashWnd.h"
#include "CSternpultExView.h"
#include "CSternpultFrame.h"
#include "CTextView.h"
#include "ChartBarLayouts.h"
#include "BundledData.h"
#include "CRegistryDB.h"
#include "CommandIds.h"
#include "KzCommandIds.h"
#include "MessageCapture.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "SharedDataSeed.h"
#include "SharedFolder.h"
#include "StatisticView.h"
#include "ShellSettings.h"
#include "AppTestSupport.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;
using kztest::DialogActor;
using kztest::FindDialog;

// The window as the screen shows it (menu bar, bars, status bar and whatever lies over it).
std::string Shot(wxWindow* window, const std::string& name)
{
    window->Update();
    kztest::Settle();
    const wxRect r = window->GetScreenRect();
    const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(kztest::ScreenShot(r.x, r.y, r.width, r.height, path)) << name;
    return path;
}


CMainFrame* Frame() { return g_pMainFrame; }

void CloseFrame() { kztest::CloseProgram(); }

void Command(int id)
{
    wxCommandEvent event(wxEVT_MENU, ToWxId(id));
    Frame()->GetEventHandler()->ProcessEvent(event);
}

bool DesignerShown() { return Frame()->Aui().GetPane("ChartDesigner").IsShown(); }

// The check mark of command 7076 in the "Extras" menu, as the frame's update sets it.
bool DesignerChecked()
{
    Frame()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    const wxMenuItem* item = Frame()->GetMenuBar()->FindItem(ToWxId(ID_CHART_DESIGNER));
    return item && item->IsChecked();
}

int g_menusOpened = 0;

void CountMenuOpen(wxMenuEvent& event)
{
    ++g_menusOpened;
    event.Skip();
}

// Opens the menus one after the other as a user does from the keyboard (F10, then the
// arrow to the right) and photographs each.
void ShotMenus(const std::string& suffix)
{
    g_menusOpened = 0;
    Frame()->Bind(wxEVT_MENU_OPEN, &CountMenuOpen);
    const wxRect r = Frame()->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    Frame()->Raise();
    kztest::Settle();
    const char* const names[] = {"horoskop", "bearbeiten", "ansicht", "einstellungen",
                                 "extras", "horoskoparten", "fenster", "hilfe"};
    for (size_t i = 0; i < std::size(names); ++i) {
        const int before = g_menusOpened;
        sim.Char(i == 0 ? WXK_F10 : WXK_RIGHT);
        EXPECT_TRUE(kztest::PumpUntil([&] { return g_menusOpened > before; }, 2000)) << names[i];
        kztest::Settle();
        Shot(Frame(), std::string("menu_") + names[i] + "_" + suffix);
    }
    sim.Char(WXK_ESCAPE);
    sim.Char(WXK_ESCAPE);
    kztest::WaitUntil([] { return !kztest::PopupMenuShown(); }, "the menus to close");
    kztest::Settle();
    Frame()->Unbind(wxEVT_MENU_OPEN, &CountMenuOpen);
}

// One start of the program on the bundled data; the open-chart dialog (placeholder) is
// expected and cancelled when it shows.
class AppRun : public testing::Test {
protected:
    void Start(const std::vector<std::string>& args)
    {
        DialogActor cancel(wxString::FromUTF8("Horoskop öffnen"), [this](wxDialog* d) {
            m_openShot = Shot(d, "open_chart_dialog");
            d->EndModal(wxID_CANCEL);
        });
        ASSERT_TRUE(App().StartUp(args));
        ASSERT_NE(Frame(), nullptr);
        kztest::WaitUntil([] { return App().StartDone(); }, "the start of the program");
        EXPECT_TRUE(cancel.Done());
        kztest::Settle();
    }
    std::string m_openShot;
};

// The user moves and sizes the window and hides the planet toolbar.
void MoveSizeAndHidePlanetBar()
{
    Frame()->SetSize(40, 30, 800, 600);
    Frame()->Aui().GetPane("PlanetBar").Hide();
    Frame()->Aui().Update();
    kztest::Settle();
}

void ForgetTheSettings()
{
    std::filesystem::remove(CSettingsStore::Get().FilePath());
    CSettingsStore::Reset();
    ResetSettingsToDefaults();
}

TEST_F(AppRun, FirstRunWithSplashMenusAndDesignerBar)
{
    kztest::MessageCapture capture;
    ForgetTheSettings();
    const int splashes = CSplashWnd::ShownCount();

    // First run: splash, main window over the screen's width, then the open dialog.
    Start({});
    EXPECT_EQ(CSplashWnd::ShownCount(), splashes + 1);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(Frame()->IsShown());
    EXPECT_EQ(Frame()->GetSize().x, wxDisplay(0u).GetClientArea().width);
    EXPECT_FALSE(m_openShot.empty());
    Shot(Frame(), "main_window_1280");
    ShotMenus("1280");

    // The designer bar: hidden at the start, command 7076 shows it on the right with its
    // four tabs, again hides it; the menu's check mark follows.
    EXPECT_FALSE(DesignerShown());
    EXPECT_FALSE(DesignerChecked());
    Command(ID_CHART_DESIGNER);
    kztest::WaitUntil(DesignerShown, "the designer bar to show");
    kztest::Settle();
    ASSERT_TRUE(DesignerShown());
    EXPECT_TRUE(DesignerChecked());
    const wxRect bar = Frame()->DesignerBar()->GetScreenRect();
    EXPECT_GT(bar.x, Frame()->GetScreenRect().GetRight() - bar.width - 40);
    EXPECT_EQ(Frame()->DesignerBar()->Tabs()->GetPageCount(), 4u);
    Shot(Frame(), "main_window_designer");
    Command(ID_CHART_DESIGNER);
    kztest::WaitUntil([] { return !DesignerShown(); }, "the designer bar to hide");
    EXPECT_FALSE(DesignerShown());
    EXPECT_FALSE(DesignerChecked());

    MoveSizeAndHidePlanetBar();
    Shot(Frame(), "main_window_800");
    ShotMenus("800");
    CloseFrame();
    EXPECT_EQ(capture.Count(), 0u);
}

// What the first run left comes back at the next runs.
TEST_F(AppRun, SecondAndThirdRunWithoutLogoKeepWhatTheFirstLeft)
{
    kztest::MessageCapture capture;
    ForgetTheSettings();
    const int splashes = CSplashWnd::ShownCount();
    Start({});
    MoveSizeAndHidePlanetBar();
    const wxRect before = Frame()->GetScreenRect();
    Frame()->GetDocumentManager()->AddFileToHistory("/tmp/Kairoscope Notiz.rtf");
    Command(ID_CHART_DESIGNER);  // shown when the program ends: it comes back hidden
    CloseFrame();

    // Second run without splash: the same place, size, docked bars and recent files, the
    // designer bar hidden; "LoadUser" 2 with no last person has nobody to reopen and asks
    // with the open dialog.
    Start({"/nologo"});
    EXPECT_EQ(CSplashWnd::ShownCount(), splashes + 1);
    EXPECT_EQ(Frame()->GetScreenRect().GetSize(), before.GetSize());
    EXPECT_NEAR(Frame()->GetScreenRect().x, before.x, 2);
    EXPECT_FALSE(Frame()->Aui().GetPane("PlanetBar").IsShown());
    EXPECT_TRUE(Frame()->Aui().GetPane("MainBar").IsShown());
    EXPECT_FALSE(DesignerShown());
    EXPECT_FALSE(DesignerChecked());
    ASSERT_EQ(Frame()->GetDocumentManager()->GetHistoryFilesCount(), 1u);
    EXPECT_EQ(Frame()->GetDocumentManager()->GetHistoryFile(0), "/tmp/Kairoscope Notiz.rtf");
    // Its command shows it again, whole.
    Command(ID_CHART_DESIGNER);
    kztest::WaitUntil([] { return DesignerShown() && Frame()->DesignerBar() && Frame()->DesignerBar()->IsShownOnScreen(); },
                      "the designer bar on the screen");
    kztest::Settle();
    ASSERT_TRUE(DesignerShown());
    EXPECT_TRUE(DesignerChecked());
    ASSERT_NE(Frame()->DesignerBar(), nullptr);
    EXPECT_TRUE(Frame()->DesignerBar()->IsShownOnScreen());
    EXPECT_EQ(Frame()->DesignerBar()->Tabs()->GetPageCount(), 4u);

    // The user floats the designer bar, hides it and ends: at the next start the bar is
    // built only when its command shows it, and it comes back floating where it was left.
    const wxPoint floated(120, 140);
    Frame()->Aui().GetPane("ChartDesigner").Float().FloatingPosition(floated);
    Frame()->Aui().Update();
    kztest::Settle();
    Command(ID_CHART_DESIGNER);
    kztest::WaitUntil([] { return !DesignerShown(); }, "the designer bar to hide");
    EXPECT_FALSE(DesignerShown());
    CloseFrame();
    Start({"/nologo"});
    EXPECT_EQ(Frame()->DesignerBar(), nullptr);
    EXPECT_FALSE(DesignerShown());
    Command(ID_CHART_DESIGNER);
    kztest::WaitUntil([] { return DesignerShown() && Frame()->DesignerBar() && Frame()->DesignerBar()->IsShownOnScreen(); },
                      "the floating designer bar on the screen");
    kztest::Settle();
    ASSERT_TRUE(DesignerShown());
    EXPECT_TRUE(DesignerChecked());
    ASSERT_NE(Frame()->DesignerBar(), nullptr);
    EXPECT_TRUE(Frame()->Aui().GetPane("ChartDesigner").IsFloating());
    EXPECT_TRUE(Frame()->DesignerBar()->IsShownOnScreen());
    wxWindow* floating = wxGetTopLevelParent(Frame()->DesignerBar());
    ASSERT_NE(floating, Frame());
    EXPECT_NEAR(floating->GetScreenPosition().x, floated.x, 40);
    EXPECT_NEAR(floating->GetScreenPosition().y, floated.y, 40);
    Shot(Frame(), "main_window_designer_floating");
    CloseFrame();
    EXPECT_EQ(capture.Count(), 0u);
}

// Command "Statistiker" on a start that has not built the bar: it is built and shown.
void ShowUnbuiltStatistikBar()
{
    EXPECT_EQ(Frame()->Statistik(), nullptr);
    EXPECT_FALSE(Frame()->StatistikShown());
    Command(ID_STATISTIK);
    kztest::WaitUntil([] { return Frame()->StatistikShown() && Frame()->Statistik() && Frame()->Statistik()->IsShownOnScreen(); },
                      "the statistics bar on the screen");
    kztest::Settle();
    ASSERT_TRUE(Frame()->StatistikShown());
    ASSERT_NE(Frame()->Statistik(), nullptr);
    EXPECT_TRUE(Frame()->Statistik()->IsShownOnScreen());
}

bool StatistikFloatsNear(wxPoint where)
{
    wxWindow* floating = wxGetTopLevelParent(Frame()->Statistik());
    return floating != Frame() && std::abs(floating->GetScreenPosition().x - where.x) < 40 &&
           std::abs(floating->GetScreenPosition().y - where.y) < 40;
}

// The "Statistiker" bar is built the first time its command shows it, on the right. Left
// shown when the program ends, it comes back hidden at the next start and is shown where it
// was left by its command; left hidden, the next start does not build it.
TEST_F(AppRun, TheStatisticsBarIsBuiltWhenFirstShownAndComesBackWhereItWasLeft)
{
    kztest::MessageCapture capture;
    ForgetTheSettings();
    Start({"/nologo"});
    ASSERT_NO_FATAL_FAILURE(ShowUnbuiltStatistikBar());
    const wxRect docked = Frame()->Statistik()->GetScreenRect();
    EXPECT_GT(docked.x, Frame()->GetScreenRect().GetRight() - docked.width - 60);
    EXPECT_GE(docked.width, Frame()->FromDIP(280) - 20);
    Shot(Frame(), "main_window_statistik");

    const wxPoint floated(150, 160);
    Frame()->Aui().GetPane("Statistiker").Float().FloatingPosition(floated);
    Frame()->Aui().Update();
    kztest::Settle();
    CloseFrame();
    Start({"/nologo"});
    // Left shown, it comes back hidden; its command shows it where it was left.
    EXPECT_FALSE(Frame()->StatistikShown());
    Command(ID_STATISTIK);
    kztest::WaitUntil([] { return Frame()->StatistikShown() && Frame()->Statistik() && Frame()->Statistik()->IsShownOnScreen(); },
                      "the floating statistics bar on the screen");
    kztest::Settle();
    ASSERT_NE(Frame()->Statistik(), nullptr);
    EXPECT_TRUE(Frame()->StatistikShown());
    EXPECT_TRUE(Frame()->Aui().GetPane("Statistiker").IsFloating());
    EXPECT_TRUE(Frame()->Statistik()->IsShownOnScreen());
    EXPECT_TRUE(StatistikFloatsNear(floated));
    // Without a window manager the main window, shown after it, stands over it.
    wxGetTopLevelParent(Frame()->Statistik())->Raise();
    Shot(wxGetTopLevelParent(Frame()->Statistik()), "statistik_floating_again");

    Command(ID_STATISTIK);
    kztest::WaitUntil([] { return !Frame()->StatistikShown(); }, "the statistics bar to hide");
    EXPECT_FALSE(Frame()->StatistikShown());
    CloseFrame();
    Start({"/nologo"});
    // Shown again, it is built where the layout of the last run keeps it.
    ASSERT_NO_FATAL_FAILURE(ShowUnbuiltStatistikBar());
    EXPECT_TRUE(StatistikFloatsNear(floated));
    CloseFrame();
    EXPECT_EQ(capture.Count(), 0u);
}

TEST_F(AppRun, DialogsAndTheHouseBoundary)
{
    kztest::MessageCapture capture;
    Start({"/nologo"});
    Frame()->SetSize(0, 0, 1280, 1000);
    kztest::Settle();

    {
        DialogActor general("Allgemeines", [](wxDialog* d) {
            Shot(d, "general_settings");
            d->EndModal(wxID_CANCEL);
        });
        Command(ID_GENERAL_SETTINGS);
        EXPECT_TRUE(general.Done());
    }
    {
        // Photographed as it opens and once its credits have scrolled; then Escape, with
        // the pointer over the box, closes it. A box Escape left open fails the test at the
        // watchdog's bound, which closes it.
        DialogActor info(wxString::FromUTF8("Info über Kairoscope"), [&](wxDialog* d) {
            Shot(d, "info_box_start");
            // The credits scroll on the box's own timer: about 2.5 s of its ticks.
            auto* box = dynamic_cast<CInfoDlg*>(d);
            ASSERT_NE(box, nullptr);
            kztest::WaitUntil([box] { return box->Frame() >= 160; }, "the info box's credits to scroll");
            Shot(d, "info_box_scrolled");
            wxUIActionSimulator sim;
            sim.MouseMove(d->GetScreenRect().GetLeftTop() + wxPoint(20, 20));
            kztest::Settle();
            sim.Char(WXK_ESCAPE);
        });
        Command(ID_INFO);
        EXPECT_TRUE(info.Done());
    }

    // House boundary: 18000 and 20000 both open at 5; OK stores 18000; the other ways
    // out change nothing.
    for (int start : {18000, 20000}) {
        HausGrenze = start;
        CHGrenzeDlg dialog(Frame());
        EXPECT_EQ(dialog.Slider()->GetValue(), 5);
        if (start == 18000) {
            DialogActor shoot(dialog.GetTitle(), [](wxDialog* d) {
                Shot(d, "house_boundary");
                d->EndModal(wxID_CANCEL);
            });
            dialog.ShowModal();
            EXPECT_TRUE(shoot.Done());
        }
    }
    const struct {
        const char* how;
        int result;
        int threshold;
    } ends[] = {{"ok", wxID_OK, 3 * 3600}, {"cancel", -1, 20000}, {"escape", -1, 20000}};
    for (const auto& e : ends) {
        HausGrenze = 20000;
        CHGrenzeDlg dialog(Frame());
        const std::string how = e.how;
        // Escape lost before the dialog took the keyboard is pressed again.
        kztest::WindowWatchdog answer(
            "the house boundary dialog", [&] { return dialog.IsModal() && dialog.IsShownOnScreen(); }, [&] {
            dialog.Slider()->SetValue(3);
            if (how == "ok") {
                wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                dialog.GetEventHandler()->ProcessEvent(click);
            } else if (how == "cancel") {
                wxCommandEvent click(wxEVT_BUTTON, CHGrenzeDlg::ID_CANCEL);
                click.SetEventObject(dialog.FindWindow(CHGrenzeDlg::ID_CANCEL));
                dialog.FindWindow(CHGrenzeDlg::ID_CANCEL)->GetEventHandler()->ProcessEvent(click);
            } else {
                dialog.Raise();
                dialog.SetFocus();
                wxUIActionSimulator().Char(WXK_ESCAPE);
            }
        }, kztest::kWaitBoundMs, how != "escape");
        EXPECT_EQ(dialog.ShowModal(), e.result) << e.how;
        EXPECT_EQ(HausGrenze, e.threshold) << e.how;
    }
    std::vector<std::uint8_t> stored;
    CSettingsStore::Get().ReadBinary(kProductKey, "HausGrenze", stored);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0] | (stored[1] << 8), 3 * 3600);

    CloseFrame();
    EXPECT_EQ(capture.Count(), 0u);
}

// The orb editor: five pages, junk becomes 0.1, 7.25 shows 7.3 and stays 7.25.
TEST_F(AppRun, OrbEditor)
{
    kztest::MessageCapture capture;
    Start({"/nologo"});
    Frame()->SetSize(0, 0, 1280, 1000);
    kztest::Settle();
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    Command(ID_ORBS);
    kztest::WaitUntil([] { return g_pOrbisFrame != nullptr; }, "the orb editor");
    kztest::Settle();
    ASSERT_NE(g_pOrbisFrame, nullptr);
    auto* sheet = dynamic_cast<wxNotebook*>(g_pOrbisFrame->FindWindow(12320));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetPageCount(), 5u);
    for (const wxSize size : {wxSize(1280, 1000), wxSize(800, 600)}) {
        Frame()->SetSize(size);
        for (size_t i = 0; i < 5; ++i) {
            sheet->SetSelection(i);
            kztest::Settle();
            Shot(Frame(), "orb_editor_page" + std::to_string(i + 1) + "_" +
                              std::to_string(size.x));
        }
    }
    sheet->SetSelection(0);
    kztest::Settle();
    auto* page = static_cast<COrbisPropertyPage*>(sheet->GetPage(0));
    const struct {
        int body, aspect;
        const char* typed;
        const char* shown;
        double stored;
    } cells[] = {{1, 1, "7.25", "7.3", 7.25}, {2, 2, "0", "0.1", 0.1}};
    for (const auto& c : cells) {
        page->Cell(c.body, c.aspect)->SetFocus();
        kztest::Settle();
        page->Cell(c.body, c.aspect)->ChangeValue(c.typed);
        page->Cell(15, 10)->SetFocus();
        kztest::WaitUntil([&] { return page->Model().Cell(c.body, c.aspect) == c.stored; }, "the orb " + std::string(c.typed) + " taken");
        kztest::Settle();
        EXPECT_EQ(page->Cell(c.body, c.aspect)->GetValue(), c.shown) << c.typed;
        EXPECT_EQ(page->Model().Cell(c.body, c.aspect), c.stored) << c.typed;
    }
    {
        // An orb that is no number is not taken; OK refuses it with the cell's name, and the
        // typed text stays for the user to mend.
        kztest::MessageCapture boxes;
        const double before = page->Model().Cell(0, 0);
        page->Cell(0, 0)->SetFocus();
        kztest::Settle();
        page->Cell(0, 0)->ChangeValue("nan");
        page->Cell(15, 10)->SetFocus();
        kztest::Settle();
        EXPECT_EQ(page->Cell(0, 0)->GetValue(), "nan");
        EXPECT_EQ(page->Model().Cell(0, 0), before);
        wxCommandEvent refusedOk(wxEVT_BUTTON, COrbisPropertyPage::ID_OK);
        page->GetEventHandler()->ProcessEvent(refusedOk);
        kztest::WaitUntil([&] { return boxes.Count() >= 1; }, "the message on OK");
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Messages()[0].text.rfind("Orbis Sonne – Konjunktion: „nan“ ist nicht erlaubt.", 0), 0u)
            << boxes.Messages()[0].text;
        EXPECT_NE(g_pOrbisFrame, nullptr);
        // Another page names it too and drops it: the cell shows its stored orb again.
        sheet->SetSelection(1);
        kztest::WaitUntil([&] { return boxes.Count() >= 2; }, "the message on leaving the page");
        kztest::Settle();
        EXPECT_EQ(boxes.Count(), 2u);
        EXPECT_EQ(page->Cell(0, 0)->GetValue(), wxString::FromUTF8(page->Model().CellText(0, 0)));
        EXPECT_EQ(g_dOrbTables[0][0], before);
        sheet->SetSelection(0);
        kztest::Settle();
        page->Cell(0, 0)->SetFocus();
        kztest::Settle();
        page->Cell(0, 0)->ChangeValue("0");
        page->Cell(15, 10)->SetFocus();
        kztest::WaitUntil([&] { return page->Model().Cell(0, 0) == 0.1; }, "the orb 0 taken as 0.1");
        EXPECT_EQ(page->Model().Cell(0, 0), 0.1);
        EXPECT_EQ(boxes.Count(), 2u);
    }
    // "Standard" on the Transit page resets that page only.
    sheet->SetSelection(3);
    kztest::Settle();
    auto* transit = static_cast<COrbisPropertyPage*>(sheet->GetPage(3));
    transit->Cell(0, 0)->SetFocus();
    transit->Cell(0, 0)->ChangeValue("11");
    transit->Cell(15, 10)->SetFocus();
    kztest::Settle();
    wxCommandEvent standard(wxEVT_BUTTON, COrbisPropertyPage::ID_STANDARD);
    transit->GetEventHandler()->ProcessEvent(standard);
    EXPECT_NE(transit->Model().Cell(0, 0), 11.0);
    EXPECT_EQ(page->Model().Cell(1, 1), 7.25);
    // OK on the Radix page stores and closes; the tables reach the settings.
    sheet->SetSelection(0);
    kztest::Settle();
    wxCommandEvent ok(wxEVT_BUTTON, COrbisPropertyPage::ID_OK);
    page->GetEventHandler()->ProcessEvent(ok);
    kztest::WaitUntil([] {
        wxTheApp->ProcessIdle();
        return g_pOrbisFrame == nullptr;
    }, "the orb editor to close");
    EXPECT_EQ(g_pOrbisFrame, nullptr);
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    CSettingsStore::Reset();
    COrbisDoc::LoadOrbTables(nullptr, -1, 1);
    EXPECT_EQ(g_dOrbTables[0][12], 7.25);
    EXPECT_EQ(g_dOrbTables[0][0], 0.1);
    CloseFrame();
    EXPECT_EQ(capture.Count(), 0u);
}

// The chart toolbar's choice combo, which the tutorial disables while it is active.
bool ChoiceEnabled() { return Frame()->RadixBar()->Choice()->IsEnabled(); }

CTextView* TutorialHtml() { return g_pTutorialView ? g_pTutorialView->Html() : nullptr; }

bool Shows(const char* page)
{
    return TutorialHtml() && TutorialHtml()->GetOpenedPage().EndsWith(page);
}

// The first word of the link to that page.
const wxHtmlCell* FindLink(const wxHtmlCell* cell, const wxString& href)
{
    for (; cell; cell = cell->GetNext()) {
        if (auto* box = dynamic_cast<const wxHtmlContainerCell*>(cell)) {
            if (const wxHtmlCell* found = FindLink(box->GetFirstChild(), href))
                return found;
        } else if (const wxHtmlLinkInfo* link = cell->GetLink(); link && link->GetHref() == href) {
            return cell;
        }
    }
    return nullptr;
}

// Where a user clicks that link: the middle of its first word, on the screen.
wxPoint LinkOnScreen(CTextView* html, const wxString& href)
{
    const wxHtmlCell* cell = FindLink(html->GetInternalRepresentation(), href);
    EXPECT_NE(cell, nullptr) << href;
    if (!cell)
        return {};
    const wxPoint abs = cell->GetAbsPos();
    int x = 0, y = 0;
    html->CalcScrolledPosition(abs.x + cell->GetWidth() / 2, abs.y + cell->GetHeight() / 2, &x, &y);
    return html->ClientToScreen(wxPoint(x, y));
}

void ClickAt(const wxPoint& at, int button = wxMOUSE_BTN_LEFT)
{
    wxUIActionSimulator sim;
    sim.MouseMove(at);
    kztest::Settle();
    sim.MouseClick(button);
}

void ClickTool(int command)
{
    CMainBar* bar = Frame()->MainBar();
    const wxRect r = bar->GetToolRect(ToWxId(command));
    ASSERT_FALSE(r.IsEmpty()) << command;
    ClickAt(bar->ClientToScreen(r.GetPosition() + wxPoint(r.width / 2, r.height / 2)));
}

bool MainBarHas(int command) { return Frame()->MainBar()->FindTool(ToWxId(command)) != nullptr; }

bool TutoramaEnabled()
{
    Frame()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    const wxMenuItem* item = Frame()->GetMenuBar()->FindItem(ToWxId(ID_TUTORAMA));
    return item && item->IsEnabled();
}

// Extras > Tutorama from the keyboard: F10, four menus to the right, down, return.
void TutoramaFromTheMenu()
{
    const wxRect r = Frame()->GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    Frame()->Raise();
    kztest::Settle();
    g_menusOpened = 0;
    Frame()->Bind(wxEVT_MENU_OPEN, &CountMenuOpen);
    sim.Char(WXK_F10);
    kztest::WaitUntil([&] { return g_menusOpened > 0; }, "the first menu");
    for (int i = 0; i < 4; ++i) {
        const int before = g_menusOpened;
        sim.Char(WXK_RIGHT);
        kztest::WaitUntil([&] { return g_menusOpened > before; }, "the next menu");
    }
    sim.Char(WXK_DOWN);  // the first item that can be chosen: TextManager needs a chart
    kztest::Settle();
    Frame()->Unbind(wxEVT_MENU_OPEN, &CountMenuOpen);
    sim.Char(WXK_RETURN);
}

std::string TutorialShot(const std::string& name)
{
    const std::string path = Shot(Frame(), name);
    std::filesystem::create_directories(KZ_SHOTS "/tutorial");
    std::filesystem::copy_file(path, KZ_SHOTS "/tutorial/" + name + ".png",
                               std::filesystem::copy_options::overwrite_existing);
    return path;
}

// An orb typed into a Radix cell and, without leaving the cell first, a button clicked
// with the mouse, as a user does: the click takes the cell. An allowed orb is stored; one
// that is no allowed orb is named in a message whichever button was clicked, and nothing
// is stored; the window stays.
struct OrbTyped {
    const char* typed;
    int button;
    const char* message;  // the start of the message; nullptr: none
    double stored;        // the Sun's conjunction orb in the table afterwards; 0: as before
};

void PrintTo(const OrbTyped& c, std::ostream* os) { *os << c.typed << " " << c.button; }

class OrbEditorClick : public AppRun, public testing::WithParamInterface<OrbTyped> {};

TEST_P(OrbEditorClick, TakesTheTypedCell)
{
    const OrbTyped& c = GetParam();
    Start({"/nologo"});
    Frame()->SetSize(0, 0, 1280, 1000);
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);
    const double before = g_dOrbTables[0][0];
    Command(ID_ORBS);
    ASSERT_TRUE(kztest::PumpUntil([] { return g_pOrbisFrame != nullptr; }, 2000));
    kztest::Settle();
    auto* sheet = dynamic_cast<wxNotebook*>(g_pOrbisFrame->FindWindow(12320));
    ASSERT_NE(sheet, nullptr);
    auto* page = static_cast<COrbisPropertyPage*>(sheet->GetPage(0));
    wxWindow* button = page->FindWindow(c.button);
    ASSERT_NE(button, nullptr);

    kztest::MessageCapture boxes;
    wxUIActionSimulator sim;
    const auto click = [&](wxWindow* w) {
        sim.MouseMove(w->GetScreenRect().GetPosition() + wxPoint(w->GetSize().x / 2, w->GetSize().y / 2));
        kztest::Settle();
        sim.MouseClick();
        kztest::Settle();
    };
    click(page->Cell(0, 0));
    sim.Char('a', wxMOD_CONTROL);
    sim.Text(c.typed);
    kztest::WaitUntil([&] { return page->Cell(0, 0)->GetValue() == c.typed; }, "the typed orb in the cell");
    ASSERT_EQ(page->Cell(0, 0)->GetValue(), c.typed);
    Shot(Frame(), std::string("orb_editor_typed_") + (c.message ? "refused" : "allowed"));
    click(button);

    if (c.message) {
        ASSERT_EQ(boxes.Count(), 1u) << "the click is answered";
        EXPECT_EQ(boxes.Messages()[0].text.rfind(c.message, 0), 0u) << boxes.Messages()[0].text;
        EXPECT_NE(g_pOrbisFrame, nullptr) << "the window stays for the cell to be mended";
        EXPECT_EQ(page->Cell(0, 0)->GetValue(), c.typed);
        EXPECT_EQ(g_dOrbTables[0][0], before);
    } else {
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_EQ(g_dOrbTables[0][0], c.stored);
    }
    kztest::CloseOrbEditor();
    COrbisDoc::LoadOrbTables(nullptr, -1, 0);  // the next case starts from the defaults
    CloseFrame();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OrbEditorClick,
    testing::Values(OrbTyped{"abc", COrbisPropertyPage::ID_APPLY, "Orbis Sonne – Konjunktion: „abc“ ist nicht erlaubt.", 0},
                    OrbTyped{"abc", COrbisPropertyPage::ID_OK, "Orbis Sonne – Konjunktion: „abc“ ist nicht erlaubt.", 0},
                    OrbTyped{"7,5", COrbisPropertyPage::ID_APPLY, nullptr, 7.5}));

TEST_F(AppRun, TutorialWindow)
{
    kztest::MessageCapture capture;
    Start({"/nologo"});
    Frame()->SetSize(0, 0, 1280, 1000);
    kztest::Settle();

    // Offered with the HTML text view and without the designer bar (which an earlier
    // run may have left open).
    if (DesignerShown())
        Command(ID_CHART_DESIGNER);
    EXPECT_TRUE(TutoramaEnabled());
    Command(ID_CHART_DESIGNER);
    EXPECT_FALSE(TutoramaEnabled());
    Command(ID_CHART_DESIGNER);
    EXPECT_TRUE(TutoramaEnabled());

    // Opened through the menu: the start page, umlauts decoded, the choice disabled, the
    // main toolbar with back, start page and forward.
    TutoramaFromTheMenu();
    ASSERT_TRUE(kztest::PumpUntil([] { return Shows("/html/ger/T_astro_ger.htm"); }, 3000));
    kztest::Settle();
    EXPECT_TRUE(g_bTutorialOpen);
    EXPECT_EQ(g_pTutorialFrame->GetTitle(), "Tutorama");
    EXPECT_NE(TutorialHtml()->ToText().find(wxString::FromUTF8("führt Sie durch")), wxString::npos);
    EXPECT_FALSE(ChoiceEnabled());
    EXPECT_TRUE(MainBarHas(ID_HTML_BACK) && MainBarHas(ID_HTML_START_PAGE) && MainBarHas(ID_HTML_FORWARD));
    EXPECT_FALSE(MainBarHas(ID_FILE_NEW_CHART));
    TutorialShot("tutorial_start_1280");
    Frame()->SetSize(0, 0, 800, 600);
    kztest::Settle();
    TutorialShot("tutorial_start_800");

    // A link, back on the toolbar, forward from the right mouse button's menu, the start
    // page, and forward at the end of the history leaves the page.
    ClickAt(LinkOnScreen(TutorialHtml(), "T_schritte_ger.htm"));
    ASSERT_TRUE(kztest::PumpUntil([] { return Shows("T_schritte_ger.htm"); }, 3000));
    TutorialShot("tutorial_first_steps_800");
    ClickTool(ID_HTML_BACK);
    EXPECT_TRUE(kztest::PumpUntil([] { return Shows("T_astro_ger.htm"); }, 3000));
    kztest::PopupMenuWatchdog pick("the tutorial's popup menu", [] {
        TutorialShot("tutorial_popup_menu");
        wxUIActionSimulator().Char('v');
    });
    ClickAt(TutorialHtml()->GetScreenRect().GetBottomRight() - wxPoint(200, 150), wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(pick.WaitGone());
    EXPECT_TRUE(kztest::PumpUntil([] { return Shows("T_schritte_ger.htm"); }, 3000));
    ClickTool(ID_HTML_START_PAGE);
    EXPECT_TRUE(kztest::PumpUntil([] { return Shows("T_astro_ger.htm"); }, 3000));
    EXPECT_EQ(TutorialHtml()->History().Size(), 3u);
    kztest::EventSeen forward([](wxEvent& e) { return e.GetEventType() == wxEVT_MENU && e.GetId() == ToWxId(ID_HTML_FORWARD); });
    ClickTool(ID_HTML_FORWARD);
    kztest::WaitUntil([&] { return forward.Seen(); }, "the click on Forward");
    kztest::Settle();
    EXPECT_TRUE(Shows("T_astro_ger.htm"));
    ClickTool(ID_HTML_BACK);
    EXPECT_TRUE(kztest::PumpUntil([] { return Shows("T_schritte_ger.htm"); }, 3000));

    // A chart window becomes active: the choice is enabled, the charts' buttons return.
    // The tutorial command brings the open tutorial back instead of a second one.
    g_nCurrentPersonID = 3;  // a person of the bundled persons table (1 is its root group)
    App().OpenChart();
    kztest::WaitUntil([] { return Frame()->GetDocumentManager()->GetDocuments().size() == 2; }, "the chart");
    kztest::Settle();
    const wxList& docs = Frame()->GetDocumentManager()->GetDocuments();
    ASSERT_EQ(docs.size(), 2u) << "tutorial and chart";
    auto* chart = static_cast<wxDocument*>(docs.GetLast()->GetData());
    ASSERT_NE(chart->GetFirstView(), nullptr);
    dynamic_cast<wxAuiMDIChildFrame*>(chart->GetFirstView()->GetFrame())->Activate();
    kztest::WaitUntil([] { return ChoiceEnabled() && MainBarHas(ID_FILE_NEW_CHART); }, "the chart's buttons");
    kztest::Settle();
    EXPECT_TRUE(ChoiceEnabled());
    EXPECT_TRUE(MainBarHas(ID_FILE_NEW_CHART));
    EXPECT_FALSE(MainBarHas(ID_HTML_BACK));
    TutorialShot("tutorial_behind_chart_800");
    CSternpultFrame* const first = g_pTutorialFrame;
    Command(ID_TUTORAMA);
    kztest::WaitUntil([&] { return Frame()->GetActiveChild() == first && !ChoiceEnabled(); }, "the tutorial brought back");
    EXPECT_EQ(g_pTutorialFrame, first);
    EXPECT_EQ(Frame()->GetActiveChild(), first);
    EXPECT_EQ(Frame()->GetDocumentManager()->GetDocuments().size(), 2u);
    EXPECT_FALSE(ChoiceEnabled());
    EXPECT_TRUE(Shows("T_schritte_ger.htm"));

    // A link to a page that is not there: a message, and the page and history stay.
    EXPECT_FALSE(TutorialHtml()->Navigate("T_gibt_es_nicht.htm"));
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Messages().back().text.find("T_gibt_es_nicht.htm"), std::string::npos);
    EXPECT_NE(capture.Messages().back().text.find("die Datei fehlt oder lässt sich nicht lesen"),
              std::string::npos);
    EXPECT_TRUE(Shows("T_schritte_ger.htm"));
    EXPECT_EQ(TutorialHtml()->History().Size(), 3u);
    capture.Clear();

    // Closing the tutorial leaves no tutorial buttons behind.
    first->Close(true);
    kztest::WaitUntil([] {
        kztest::Idle();  // a tab's window is deleted at idle time
        return g_pTutorialFrame == nullptr && g_pTutorialView == nullptr;
    }, "the tutorial to close");
    EXPECT_FALSE(g_bTutorialOpen);
    EXPECT_EQ(g_pTutorialView, nullptr);
    EXPECT_EQ(g_pTutorialFrame, nullptr);
    EXPECT_TRUE(MainBarHas(ID_FILE_NEW_CHART));
    EXPECT_TRUE(ChoiceEnabled());
    EXPECT_EQ(capture.Count(), 0u);

    // Pages missing from the data folder: a message that names the start page, no window.
    const std::string empty = kztest::MakeTempDir("leer");
    setenv("KAIROSCOPE_DATA_DIR", empty.c_str(), 1);
    Command(ID_TUTORAMA);
    unsetenv("KAIROSCOPE_DATA_DIR");
    kztest::WaitUntil([&] { return capture.Count() >= 1; }, "the message on the missing pages");
    EXPECT_FALSE(g_bTutorialOpen);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Messages().back().text.find(empty + "/html/ger/T_astro_ger.htm"), std::string::npos);
    EXPECT_NE(capture.Messages().back().text.find("die Datei fehlt"), std::string::npos);

    CloseFrame();
}

// The main window closed as the user closes it, and gone once the toolkit has deleted it.
void QuitFromTheMenu()
{
    kztest::ChooseFromMenu(wxID_EXIT);
    kztest::PumpUntil([] {
        wxTheApp->ProcessIdle();
        return Frame() == nullptr;
    }, 3000);
}

// "LastID" as the settings file holds it; -1 when it holds none.
long StoredLastId()
{
    CSettingsStore store(CSettingsStore::Get().FilePath());
    std::vector<std::uint8_t> bytes;
    if (!store.ReadBinary(kProductKey, "LastID", bytes) || bytes.size() != 4)
        return -1;
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (bytes[3] << 24);
}

// A new start of the program on what the settings file holds, with memory as a new
// process has it. Counts the open dialogs it shows (each cancelled).
int StartAgain()
{
    CSettingsStore::Reset();
    ResetSettingsToDefaults();
    int dialogs = 0;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxDialog* d = FindDialog(wxString::FromUTF8("Horoskop öffnen"))) {
            ++dialogs;
            d->EndModal(wxID_CANCEL);
        }
    });
    watch.Start(50);
    EXPECT_TRUE(App().StartUp({"/nologo"}));
    // The start acts on its mode once the main window shows.
    kztest::WaitUntil([] { return App().StartDone(); }, "the start of the program");
    kztest::Settle();
    return dialogs;
}

// "Den letzten Namen automatisch laden": the chart opened last opens again at the next
// start, although its window was closed before the program ended; a last person who is
// gone meanwhile leads to the open dialog, without a message.
TEST_F(AppRun, TheLastChartOpensAgainAtTheNextStart)
{
    kztest::MessageCapture capture;
    ForgetTheSettings();
    Start({"/nologo"});
    Frame()->SetSize(0, 0, 1100, 800);
    kztest::Settle();

    // The user chooses the mode in "Allgemeines" with the mouse and confirms with OK.
    LoadUser = 0;
    DialogActor general("Allgemeines", [](wxDialog* d) {
        auto* last = wxDynamicCast(d->FindWindow(CAllgemeinesDLG::ID_LAST_NAME), wxRadioButton);
        auto* ok = wxDynamicCast(d->FindWindow(wxID_OK), wxButton);
        ASSERT_TRUE(last && ok);
        kztest::ClickAt(last, wxPoint(8, last->GetSize().y / 2));
        EXPECT_TRUE(last->GetValue());
        // No pumping after the click: the dialog's own loop must see it end.
        wxUIActionSimulator sim;
        sim.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
        sim.MouseClick();
    });
    kztest::ChooseFromMenu(ID_GENERAL_SETTINGS);
    kztest::PumpUntil([&] { return general.Done() && !FindDialog("Allgemeines"); }, 3000);
    ASSERT_EQ(LoadUser, 2);

    // A chart opened and its window closed ("Fenster > Schließen"), then "Beenden".
    CKairoscopeDoc* doc = kztest::OpenChart(3);
    ASSERT_NE(doc, nullptr);
    const std::string name = doc->m_pPerson->m_strName;
    ASSERT_FALSE(name.empty());
    kztest::ChooseFromMenu(wxID_CLOSE);
    kztest::PumpUntil([] { return App().FindChartDocument() == nullptr; }, 3000);
    ASSERT_EQ(App().FindChartDocument(), nullptr);
    QuitFromTheMenu();
    ASSERT_EQ(Frame(), nullptr);
    EXPECT_EQ(StoredLastId(), 3);

    // The next start opens that person's chart, and no open dialog.
    EXPECT_EQ(StartAgain(), 0);
    ASSERT_NE(Frame(), nullptr);
    CKairoscopeDoc* again = App().FindChartDocument();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_pPerson->m_nID, 3);
    ASSERT_NE(again->m_pChildFrame, nullptr);
    const wxString title = again->m_pChildFrame->GetTitle();
    EXPECT_TRUE(title.Contains("Radix") && title.Contains(wxString::FromUTF8(name))) << title;
    std::filesystem::create_directories(KZ_SHOTS "/appfix");
    const std::string shot = Shot(Frame(), "last_chart_reopened");
    std::filesystem::copy_file(shot, KZ_SHOTS "/appfix/last_chart_reopened.png",
                               std::filesystem::copy_options::overwrite_existing);

    // Ended with the chart open: it is still the last one.
    QuitFromTheMenu();
    ASSERT_EQ(Frame(), nullptr);
    EXPECT_EQ(StoredLastId(), 3);

    // The person is gone meanwhile (here: the settings name one the persons table never
    // had): the open dialog asks, no message, and the gone person is not kept.
    {
        CSettingsStore store(CSettingsStore::Get().FilePath());
        const std::int32_t gone = 99999;
        store.WriteBinary(kProductKey, "LastID", &gone, sizeof gone);
    }
    EXPECT_EQ(StartAgain(), 1);
    EXPECT_EQ(App().FindChartDocument(), nullptr);
    EXPECT_EQ(g_nLastPersonID, 0);
    EXPECT_EQ(capture.Count(), 0u);
    CloseFrame();
}

// A damaged persons database: the start tells it once, naming the file, and shows no open
// dialog that could only tell it again; the file stays as it was.
TEST_F(AppRun, ADamagedPersonsDatabaseIsToldOnceAtTheStart)
{
    kztest::MessageCapture capture;
    std::filesystem::remove(CSettingsStore::Get().FilePath());
    SeedSharedDataFolder(BundledDataFolder());
    const std::string persons = GetSharedDataFolder() + "pKairoscope.mdb";
    const std::string kept = persons + ".heil";
    std::filesystem::rename(persons, kept);
    struct Back {
        std::string from, to;
        ~Back() { std::filesystem::rename(from, to); }
    } back{kept, persons};
    std::ofstream(persons) << std::string(4000, 'x');

    EXPECT_EQ(StartAgain(), 0);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_NE(capture.Messages()[0].text.find(persons), std::string::npos) << capture.Messages()[0].text;
    EXPECT_EQ(std::filesystem::file_size(persons), 4000u);
    CloseFrame();
    g_strPersonsDbProblem.clear();
}

// An error that no command caught, in a command of the main window: the user reads it
// in German with the database it concerns, and the program keeps running.
TEST_F(AppRun, AnErrorThatEscapesACommandIsShownAndTheProgramRuns)
{
    kztest::MessageCapture capture;
    Start({"/nologo"});
    constexpr int kFailingCommand = 4711;
    const std::string path = "/home/anna/Kairoscope Shared/pKairos.mdb";
    bool databaseError = true;
    Frame()->Bind(wxEVT_MENU, [&](wxCommandEvent&) {
        if (databaseError)
            throw CDaoException(3044, "Couldn't find file '" + path + "'.");
        throw std::runtime_error("map::at");
    }, kFailingCommand);

    // Once posted, as a menu or a button posts it; once from the menu itself.
    wxPostEvent(Frame(), wxCommandEvent(wxEVT_MENU, kFailingCommand));
    kztest::PumpUntil([&] { return capture.Count() == 1; }, 2000);
    ASSERT_EQ(capture.Count(), 1u);
    const MessageBoxRequest& shown = capture.Messages()[0];
    EXPECT_NE(shown.text.find("Datenbank\n" + path + "\nist ein Fehler aufgetreten"), std::string::npos)
        << shown.text;
    EXPECT_NE(shown.text.find("die Datei ist nicht vorhanden"), std::string::npos) << shown.text;
    EXPECT_EQ(shown.text.find("Couldn't"), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find("Kairoscope arbeitet weiter"), std::string::npos) << shown.text;
    EXPECT_EQ(shown.style & MB_ICON_MASK, MB_ICONERROR);

    databaseError = false;
    wxMenu* horoskop = Frame()->GetMenuBar()->GetMenu(0);
    horoskop->Append(kFailingCommand, "Test");
    kztest::ChooseFromMenu(kFailingCommand);
    horoskop->Delete(kFailingCommand);
    ASSERT_EQ(capture.Count(), 2u);
    EXPECT_NE(capture.Messages()[1].text.find("Ein unerwarteter Fehler ist aufgetreten:\nmap::at"),
              std::string::npos) << capture.Messages()[1].text;

    // The main window is still there and still does what it is asked.
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->IsShown());
    const bool designer = DesignerShown();
    Command(ID_CHART_DESIGNER);
    kztest::WaitUntil([&] { return DesignerShown() != designer; }, "the designer bar to toggle");
    EXPECT_NE(DesignerShown(), designer);
    Command(ID_CHART_DESIGNER);
    kztest::WaitUntil([&] { return DesignerShown() == designer; }, "the designer bar to toggle back");
    CloseFrame();
}

}  // namespace
