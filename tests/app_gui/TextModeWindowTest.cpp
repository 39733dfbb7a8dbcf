// The chart window's text mode under Xvfb, driven as a user would: "Text/Graphikmodus"
// pressed as Ctrl+T and chosen from the menu on each page of the data pane, factors
// clicked in the tree while the chart view shows their texts, in rich text and as HTML
// pages, from a text database made here; the view's kind changed in "Allgemeines" while
// it shows a text; Ctrl+T at once after a click on a chart's tab, under openbox and with no
// window manager. The results are read where they land: the windows shown, the text in
// the chart view, the page files in the temporary folder. Screenshots at two sizes.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/html/htmlcell.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAllgemeinesDLG.h"
#include "CChartCanvas.h"
#include "CChildFrame.h"
#include "COrbisWindow.h"
#include "CVElement.h"
#include "GtkDialogProbe.h"
#include "CChartPicture.h"
#include "CDataPageTree.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CHTMLPrepare.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "CRichView.h"
#include "CRichEditView.h"
#include "CSternpultFrame.h"
#include "CTextView.h"
#include "CommandIds.h"
#include "HtmlPictures.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "SettingValues.h"
#include "TextWindowsTestSupport.h"
#include "WindowManagerTestSupport.h"
#include "XInputTestSupport.h"
#include "WxTestLoop.h"

namespace {

using kztest::DialogActor;
using kztest::TextWindows;

// A picture that loaded sits in the page as a leaf cell of its own size; one that did not
// shows the toolkit's small mark instead.
bool HasPictureCell(const wxHtmlCell* cell, int side)
{
    for (; cell; cell = cell->GetNext()) {
        if (const wxHtmlCell* child = cell->GetFirstChild()) {
            if (HasPictureCell(child, side))
                return true;
        } else if (cell->GetWidth() == side && cell->GetHeight() == side) {
            return true;
        }
    }
    return false;
}

// The colours in the lower half of the window, where the page has no text left: one for a
// plain background, more where the starry tile shows.
int ColoursBelowText(wxWindow* window, const std::string& path)
{
    window->Refresh();
    window->Update();
    kztest::Settle();
    const wxRect r = window->GetScreenRect();
    if (!kztest::ScreenShot(r.x, r.y + r.height / 2, r.width, r.height / 2, path))
        return 0;
    int colours = 0;
    if (FILE* pipe = popen(("identify -format %k '" + path + "'").c_str(), "r")) {
        if (fscanf(pipe, "%d", &colours) != 1)
            colours = 0;
        pclose(pipe);
    }
    return colours;
}

// Ctrl+T on the tree, the chart data and the aspectarium puts the text window over the
// whole chart and the chart picture in place of the page's text; Ctrl+T again takes the
// text window away and gives the page its text back.
TEST_F(TextWindows, CtrlTSwitchesEachPageAndBack)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CKairoscopeView* view = doc->m_pChartView;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        ClickTab(doc, page);
        ASSERT_EQ(doc->m_pDataView->GetActivePage(), page);
        CDataPageBase* shown = Sheet(doc).GetPage(page);

        PressCtrlT();
        ASSERT_NE(view->RichView(), nullptr);
        EXPECT_TRUE(view->m_bShowsText);
        EXPECT_TRUE(doc->m_bTextMode);
        EXPECT_TRUE(view->RichView()->IsShown());
        EXPECT_EQ(view->RichView()->GetSize(), view->Canvas()->GetClientSize());
        EXPECT_FALSE(shown->GetTextColumn()->IsShown());
        EXPECT_TRUE(shown->GetChartPicture()->IsShown());
        EXPECT_GT(shown->GetChartPicture()->GetSize().y, 20);
        EXPECT_TRUE(MenuChecked(ID_TEXT_GRAPHIC_MODE));
        // The chart commands wait while the texts are shown.
        wxUpdateUIEvent kind(ToWxId(32706));
        doc->ProcessEvent(kind);
        EXPECT_FALSE(kind.GetEnabled());

        // Another page turned to in text mode shows the picture too.
        const int other = (page + 1) % 3;
        ClickTab(doc, other);
        EXPECT_FALSE(Sheet(doc).GetPage(other)->GetTextColumn()->IsShown());
        EXPECT_TRUE(Sheet(doc).GetPage(other)->GetChartPicture()->IsShown());
        ClickTab(doc, page);

        PressCtrlT();
        EXPECT_EQ(view->RichView(), nullptr);
        EXPECT_EQ(wxWindow::FindWindowById(CRichView::kChartChildId, view->Canvas()), nullptr);
        EXPECT_FALSE(view->m_bShowsText);
        EXPECT_FALSE(doc->m_bTextMode);
        EXPECT_TRUE(shown->GetTextColumn()->IsShown());
        EXPECT_FALSE(shown->GetChartPicture()->IsShown());
        EXPECT_FALSE(MenuChecked(ID_TEXT_GRAPHIC_MODE));
    }
}

// In rich text a factor clicked in the tree shows in the chart view: title, an empty line,
// the text; the page's own column keeps what it had.
TEST_F(TextWindows, TheChartViewShowsTheClickedFactorAsRichText)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    kztest::ChooseFromMenu(ID_TEXT_GRAPHIC_MODE);
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->GetValue(), wxString::FromUTF8("Einleitung\n\nDie Deutung beginnt hier."));
    const wxString column = Tree(doc).GetTextView()->GetValue();

    ClickTreeNode(doc, kMars);
    EXPECT_EQ(rich->GetValue(), wxString::FromUTF8("Mars\n\nDer Mars steht für Tatkraft.\nEr treibt an."));
    EXPECT_FALSE(rich->IsModified());
    // A plain text reads in the view's own face, not in the chart window's bold one.
    wxRichTextAttr text;
    ASSERT_TRUE(rich->GetStyle(10, text));
    EXPECT_EQ(text.GetFontWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(Tree(doc).GetTextView()->GetValue(), column);
    Shot("rich-mars-1000x640");
    kztest::SizeChartArea(760, 520);
    EXPECT_EQ(rich->GetSize(), doc->m_pChartView->Canvas()->GetClientSize());
    Shot("rich-mars-760x520");
    kztest::SizeChartArea(1000, 640);
}

// With the HTML setting the same text comes as a page in the temporary folder; markup
// characters of a text show as they are; the pages go with the chart window.
TEST_F(TextWindows, TheHtmlModeShowsTheSameTextAndCleansUp)
{
    IE = 1;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    PressCtrlT();
    CTextView* html = doc->m_pChartView->HtmlView();
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(doc->m_pChartView->RichView(), nullptr);

    ClickTreeNode(doc, kMars);
    EXPECT_NE(html->ToText().Find(wxString::FromUTF8("Der Mars steht für Tatkraft.")), wxNOT_FOUND) << html->ToText();
    EXPECT_NE(html->ToText().Find("Mars"), wxNOT_FOUND);
    ClickTreeNode(doc, kSun);
    EXPECT_NE(html->ToText().Find("Ich & Du <immer> \"zusammen\"."), wxNOT_FOUND) << html->ToText();
    EXPECT_TRUE(HasPictureCell(html->GetInternalRepresentation(), kHtmlPictureSize)) << "the Sun's picture";
    EXPECT_GT(ColoursBelowText(html, kShots + "/html-sun-background.png"), 1) << "the starry tile";
    Shot("html-sun-1000x640");
    kztest::SizeChartArea(760, 520);
    Shot("html-sun-760x520");
    kztest::SizeChartArea(1000, 640);

    const std::vector<std::string> pages = doc->m_pChartView->HtmlPages()->WrittenPages();
    ASSERT_EQ(pages.size(), 3u) << "prologue, Mars, Sonne";
    for (const std::string& page : pages)
        EXPECT_TRUE(std::filesystem::exists(page)) << page;
    kztest::CloseCharts();
    for (const std::string& page : pages)
        EXPECT_FALSE(std::filesystem::exists(page)) << page;
}

// "Tutorama" while the chart shows its texts as HTML pages: the tutorial's start page
// takes the text's place in the chart view; no tutorial window opens. In graphic mode the
// tutorial opens in its own window.
TEST_F(TextWindows, TutoramaInTheHtmlModeShowsTheStartPageInTheChart)
{
    IE = 1;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    kztest::ChooseFromMenu(ID_TUTORAMA);
    ASSERT_TRUE(kztest::PumpUntil([] { return g_bTutorialOpen; }, 3000)) << "the tutorial's own window";
    g_pTutorialFrame->Close(true);
    ASSERT_TRUE(kztest::PumpUntil([] { return !g_bTutorialOpen; }, 3000));
    doc->m_pChildFrame->Activate();
    kztest::Settle();

    PressCtrlT();
    CTextView* html = doc->m_pChartView->HtmlView();
    ASSERT_NE(html, nullptr);
    kztest::ChooseFromMenu(ID_TUTORAMA);
    EXPECT_TRUE(kztest::PumpUntil([&] { return html->GetOpenedPage().EndsWith("/html/ger/T_astro_ger.htm"); }, 3000))
        << html->GetOpenedPage();
    EXPECT_FALSE(g_bTutorialOpen) << "no tutorial window";
    EXPECT_EQ(doc->m_pChartView->HtmlView(), html);
    EXPECT_TRUE(doc->m_pChartView->m_bShowsText);
    EXPECT_NE(html->ToText().Find(wxString::FromUTF8("führt Sie durch")), wxNOT_FOUND);
    Shot("html-tutorama-1000x640");
    kztest::SizeChartArea(760, 520);
    Shot("html-tutorama-760x520");
    kztest::SizeChartArea(1000, 640);
}

// "Text Ansicht" changed in "Allgemeines" while the chart shows the text of Mars: the
// chart's text window takes the new kind at OK and still shows Mars. A changed text is
// asked about first; "Abbrechen" leaves the dialog open and the chart as it was.
TEST_F(TextWindows, TheTextViewTakesTheNewKindAtOk)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    PressCtrlT();
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    ClickTreeNode(doc, kMars);
    ASSERT_EQ(rich->TextId(), "005000000");
    const auto stored = Stored("005000000");
    ClickAt(rich, wxPoint(40, 16));
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME, wxMOD_CONTROL);
    sim.Text("Entwurf ");
    kztest::WaitUntil([&] { return rich->GetValue().StartsWith("Entwurf "); }, "the typed words in the text");
    const wxString edited = rich->GetValue();
    ASSERT_TRUE(edited.StartsWith("Entwurf "));

    // The kind's radio clicked, then OK; true when the dialog stayed open (then cancelled).
    // OK is clicked as the actor's last step, for the dialog's own loop to take: an end
    // from inside a pump would end the pump's loop instead.
    const auto chooseKind = [](int radio) {
        bool stayed = false;
        // Once the dialog has handled the click on OK, it is closed or it stayed.
        kztest::EventSeen okTaken(
            [](wxEvent& e) { return e.GetEventType() == wxEVT_BUTTON && e.GetId() == wxID_OK; });
        wxTimer later;
        later.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (!okTaken.Seen())
                return;
            later.Stop();
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->GetTitle() == "Allgemeines") {
                    stayed = true;
                    d->EndModal(wxID_CANCEL);
                }
        });
        DialogActor settings("Allgemeines", [&](wxDialog* d) {
            wxWindow* button = d->FindWindow(radio);
            ClickAt(button, wxPoint(8, button->GetSize().y / 2));
            wxWindow* ok = d->FindWindow(wxID_OK);
            wxUIActionSimulator click;
            click.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
            click.MouseClick();
            later.Start(100);
        });
        kztest::ChooseFromMenu(ID_GENERAL_SETTINGS);
        EXPECT_TRUE(settings.Done());
        kztest::Settle();
        return stayed;
    };
    std::vector<std::string> asked;
    int answer = IDCANCEL;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        asked.push_back(r.text);
        return answer;
    });

    EXPECT_TRUE(chooseKind(CAllgemeinesDLG::ID_HTML));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(IE, 0);
    EXPECT_EQ(doc->m_pChartView->RichView(), rich);
    EXPECT_EQ(rich->GetValue(), edited);
    EXPECT_TRUE(rich->IsModified());

    answer = IDNO;
    EXPECT_FALSE(chooseKind(CAllgemeinesDLG::ID_HTML));
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(IE, 1);
    EXPECT_EQ(Stored("005000000"), stored);
    EXPECT_EQ(doc->m_pChartView->RichView(), nullptr);
    CTextView* html = doc->m_pChartView->HtmlView();
    ASSERT_NE(html, nullptr);
    EXPECT_TRUE(html->IsShown());
    EXPECT_EQ(html->GetSize(), doc->m_pChartView->Canvas()->GetClientSize());
    EXPECT_NE(html->ToText().Find(wxString::FromUTF8("Der Mars steht für Tatkraft.")), wxNOT_FOUND) << html->ToText();
    Shot("text-view-kind-html");

    EXPECT_FALSE(chooseKind(CAllgemeinesDLG::ID_STANDARD));
    SetMessageBoxHandler(old);
    EXPECT_EQ(asked.size(), 2u) << "the HTML page holds no change";
    EXPECT_EQ(IE, 0);
    EXPECT_EQ(doc->m_pChartView->HtmlView(), nullptr);
    rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->IsShown());
    EXPECT_EQ(rich->GetValue(), RecordShown("005000000"));
    EXPECT_TRUE(doc->m_bTextMode);
    Shot("text-view-kind-standard");
}

// The pointer resting on an aspect line shows its tooltip; Ctrl+T lays the text over the
// chart, and the tooltip goes with the picture instead of staying over the text while the
// pointer moves there.
TEST_F(TextWindows, AChartTooltipDoesNotStayOverTheText)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    // A point on an aspect line of the wheel.
    wxPoint onLine(-1, -1);
    std::string tip;
    const wxSize size = canvas->GetClientSize();
    for (int y = size.y / 3; y < 2 * size.y / 3 && tip.empty(); y += 2)
        for (int x = size.x / 3; x < 2 * size.x / 3 && tip.empty(); x += 2)
            if (const int hit = canvas->HitTest(x, y); hit >= 0) {
                const CVElement* element = canvas->GetElementAt(hit);
                if (element->m_nType == CVElement::kLine && !element->m_strTooltip.empty()) {
                    onLine = wxPoint(x, y);
                    tip = element->m_strTooltip;
                }
            }
    ASSERT_FALSE(tip.empty()) << "an aspect line in the middle of the wheel";
    g_pMainFrame->Raise();
    wxUIActionSimulator sim;
    kztest::PointerTo(canvas->ClientToScreen(onLine - wxPoint(2, 0)));
    sim.MouseMove(canvas->ClientToScreen(onLine));
    ASSERT_TRUE(kztest::PumpUntil([] { return kztest::FindGtkDialog("GtkTooltipWindow").has_value(); }, kPatience))
        << "the tooltip of " << tip;
    const auto shown = kztest::FindGtkDialog("GtkTooltipWindow");
    EXPECT_TRUE(shown && shown->Shows(tip)) << tip;
    Shot("tooltip-over-the-chart");

    PressCtrlT();
    ASSERT_TRUE(doc->m_pChartView->m_bShowsText);
    for (int step = 1; step <= 4; ++step) {
        kztest::PointerTo(canvas->ClientToScreen(onLine + wxPoint(4 * step, 3 * step)));
    }
    // Longer than the toolkit waits before it shows a tooltip: one that would show, has.
    kztest::Pump(1000);
    EXPECT_FALSE(kztest::FindGtkDialog("GtkTooltipWindow")) << tip << " stays over the text";
    Shot("tooltip-gone-over-the-text");
    PressCtrlT();
    EXPECT_FALSE(doc->m_pChartView->m_bShowsText);
}

// The windows that can be in front when the user clicks a chart's tab.
enum class Front { OrbEditor, TextWindow, OtherChart, OtherChartsTree, TheChart };

struct TabClick {
    const char* name;
    Front front;
    bool windowManager;  // under openbox, else with no window manager
};

class CtrlTAfterTabClick : public TextWindows, public testing::WithParamInterface<TabClick> {
protected:
    // Where a window's tab lies on the screen, a little in from its left end.
    static wxPoint TabPoint(wxWindow* page)
    {
        auto* tabs = static_cast<wxAuiNotebook*>(g_pMainFrame->GetClientWindow());
        wxAuiTabCtrl* column = nullptr;
        int index = 0;
        if (!tabs->FindTab(page, &column, &index))
            return wxDefaultPosition;
        const wxRect r = column->GetPage(static_cast<size_t>(index)).rect;
        return column->ClientToScreen(wxPoint(r.x + 12, r.y + r.height / 2));
    }
};

// Ctrl+T pressed at once after a click on a chart's tab, as a quick hand presses it (the
// click and the key reach the X server together), switches that chart between picture
// and text, whichever window was in front before; the other chart stays as it was. Under
// openbox, which hands a click on only once it has focused and raised the window, the key
// reaches the program before the click.
TEST_P(CtrlTAfterTabClick, SwitchesTheClickedChart)
{
    IE = 0;
    std::unique_ptr<kztest::WindowManager> wm;
    if (GetParam().windowManager) {
        wm = std::make_unique<kztest::WindowManager>();
        ASSERT_TRUE(kztest::PumpUntil([&] { return wm->Manages(g_pMainFrame); }, kPatience))
            << "openbox did not take the main window";
    }
    CKairoscopeDoc* chart = Open();
    ASSERT_NE(chart, nullptr);
    CKairoscopeDoc* other = kztest::App().OpenChartOfId(std::to_string(s_ids.secondId));
    ASSERT_NE(other, nullptr);
    kztest::Settle();
    CRichEditView* textWindow = OpenTextWindow();
    ASSERT_NE(textWindow, nullptr);
    kztest::ChooseFromMenu(ID_ORBS);
    ASSERT_TRUE(kztest::PumpUntil([] { return g_pOrbisFrame != nullptr; }, kPatience));
    kztest::XInput input;
    ASSERT_TRUE(input.Usable()) << "the X server's test extension";

    wxWindow* front = nullptr;
    switch (GetParam().front) {
    case Front::OrbEditor: front = g_pOrbisFrame; break;
    case Front::TextWindow: front = textWindow->GetFrame(); break;
    case Front::OtherChart:
    case Front::OtherChartsTree: front = other->m_pChildFrame; break;
    case Front::TheChart: front = chart->m_pChildFrame; break;
    }
    input.MoveTo(TabPoint(front));
    kztest::Settle();
    input.Button(true);
    input.Button(false);
    ASSERT_TRUE(kztest::PumpUntil([&] { return g_pMainFrame->GetActiveChild() == front; }, kPatience));
    kztest::Settle();
    if (GetParam().front == Front::OtherChartsTree) {
        wxTreeCtrl* tree = Tree(other).GetTree();
        ClickAt(tree, wxPoint(20, 10));
        ASSERT_EQ(wxWindow::FindFocus(), tree);
    }

    const bool chartShowed = chart->m_pChartView->m_bShowsText;
    const bool otherShowed = other->m_pChartView->m_bShowsText;
    input.MoveTo(TabPoint(chart->m_pChildFrame));
    kztest::Settle();
    // The manager takes a moment over the click, as a busy one does: the key overtakes it.
    if (wm)
        wm->Pause();
    input.Button(true);
    input.Button(false);
    input.CtrlKey('t');
    if (wm)
        wm->Resume();
    EXPECT_TRUE(kztest::PumpUntil([&] { return bool(chart->m_pChartView->m_bShowsText) != chartShowed; }, kPatience));
    EXPECT_EQ(g_pMainFrame->ActiveChartDoc(), chart);
    // A key gone to the window in front before would have switched the other chart by now.
    kztest::Settle();
    EXPECT_EQ(bool(other->m_pChartView->m_bShowsText), otherShowed);
    if (GetParam().front == Front::OtherChart)
        Shot(std::string("ctrl-t-after-the-tab-") + GetParam().name);
    g_pOrbisFrame->Close(true);
    textWindow->GetFrame()->Close();
    kztest::Settle();
}

INSTANTIATE_TEST_SUITE_P(
    Fronts, CtrlTAfterTabClick,
    testing::Values(TabClick{"OrbEditorUnderOpenbox", Front::OrbEditor, true},
                    TabClick{"TextWindowUnderOpenbox", Front::TextWindow, true},
                    TabClick{"OtherChartUnderOpenbox", Front::OtherChart, true},
                    TabClick{"OtherChartsTreeUnderOpenbox", Front::OtherChartsTree, true},
                    TabClick{"TheChartUnderOpenbox", Front::TheChart, true},
                    TabClick{"TextWindow", Front::TextWindow, false},
                    TabClick{"OtherChart", Front::OtherChart, false}),
    [](const testing::TestParamInfo<TabClick>& info) { return std::string(info.param.name); });

// A key pressed while the mouse button is held on the window manager's title bar has no
// click in the program to wait for: Ctrl+T still switches the chart.
TEST_F(TextWindows, CtrlTWithTheButtonDownOnTheTitleBarSwitchesTheChart)
{
    IE = 0;
    kztest::WindowManager wm;
    ASSERT_TRUE(kztest::PumpUntil([&] { return wm.Manages(g_pMainFrame); }, kPatience))
        << "openbox did not take the main window";
    CKairoscopeDoc* chart = Open();
    ASSERT_NE(chart, nullptr);
    wxPoint titleBar = wxDefaultPosition;
    ASSERT_TRUE(kztest::PumpUntil([&] { return (titleBar = wm.TitleBarPoint(g_pMainFrame)) != wxDefaultPosition; },
                                  kPatience));
    kztest::XInput input;
    ASSERT_TRUE(input.Usable()) << "the X server's test extension";
    const bool showed = chart->m_pChartView->m_bShowsText;
    input.MoveTo(titleBar);
    kztest::Settle();
    input.Button(true);
    input.CtrlKey('t');
    EXPECT_TRUE(kztest::PumpUntil([&] { return bool(chart->m_pChartView->m_bShowsText) != showed; }, kPatience));
    input.Button(false);
    kztest::Settle();
}

}  // namespace
