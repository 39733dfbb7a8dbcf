// The roads out of an edited text under Xvfb, in the chart window's text mode and in the
// text window: another entry of the text window's lists or menu, another factor, page or
// mode, closing, ending the program (from the menu, with Ctrl+Q, with the window
// manager's close button), deleting the person, the calendar bar moving the chart, the
// chart toolbar choosing another person, transit date or solar year. Each asks first; the answers are checked where they land: the text
// on screen, the record in the text database, the windows still open, the chart's moment
// and the data pane's rows.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>


#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CDataPageTree.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CEditDate.h"
#include "CEditTime.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CLongChoice.h"
#include "CMainFrame.h"
#include "COpenDialog.h"
#include "CPerson.h"
#include "CRadixBar.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "CRichView.h"
#include "CUserKalenderBar.h"
#include "CWarningSaveMdb.h"
#include "ChartKind.h"
#include "ChartPartner.h"
#include "ChartStepping.h"
#include "CommandIds.h"
#include "FactorTreeModel.h"
#include "KalenderBarModel.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "RichFileChooser.h"
#include "SettingValues.h"
#include "StatisticGrid.h"
#include "StatisticHitList.h"
#include "StatisticView.h"
#include "TextSelection.h"
#include "TextWindowsTestSupport.h"
#include "WindowManagerTestSupport.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;
using kztest::DialogActor;
using kztest::TextWindows;

// "Horoskop öffnen" from the menu, the chart's person chosen there with the keys and
// deleted with the Delete key; the dialog then cancelled.
void DeleteShownPerson()
{
    DialogActor open(wxString::FromUTF8("Horoskop öffnen"), [](wxDialog* d) {
        kztest::SelectRowAndPressDelete(static_cast<COpenDialog*>(d), TextWindows::s_ids.firstId);
        kztest::Settle();
        if (d->IsModal())
            d->EndModal(wxID_CANCEL);
    });
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    EXPECT_TRUE(open.Done());
}

CUserKalenderBar* CalendarBar() { return dynamic_cast<CUserKalenderBar*>(g_pMainFrame->GetCalendarBar()); }

// "Timer" from the menu: the calendar bar shows the chart's moment.
void ShowCalendarBar()
{
    kztest::ChooseFromMenu(ID_TIMER_BAR);
    kztest::PumpUntil([] { return CalendarBar()->IsBarShown(); }, TextWindows::kPatience);
    kztest::Settle();
}

void ClickCalendarTool(int command)
{
    wxAuiToolBar* tools = CalendarBar()->StepButtons();
    wxGetTopLevelParent(tools)->Raise();
    kztest::Settle();
    const wxRect r = tools->GetToolRect(ToWxId(command));
    TextWindows::ClickAt(tools, r.GetPosition() + r.GetSize() / 2);
}

// The calendar bar shows that moment's day.
bool CalendarShows(const COleDateTime& moment)
{
    const wxDateTime shown = CalendarBar()->MonthCalendar()->GetDate();
    return shown.GetYear() == moment.GetYear() && shown.GetMonth() + 1 == moment.GetMonth() &&
           shown.GetDay() == moment.GetDay();
}

CStatistik& StatisticsBar() { return *g_pMainFrame->Statistik(); }

void ClickStatisticsButton(const char* tip)
{
    wxWindow* button = kztest::ChildWithTip(&StatisticsBar(), tip);
    ASSERT_NE(button, nullptr) << tip;
    TextWindows::ClickAt(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
}

// "Statistiker" from the menu and "Sonne in Skorpion" searched in a new selection: of the
// test's persons only Lucía, born on 2 November 1982, is a hit.
void SearchSunInScorpio()
{
    if (!g_pMainFrame->StatistikShown())
        kztest::ChooseFromMenu(ID_STATISTIK);
    CStatistik& bar = StatisticsBar();
    if (bar.GetMode() != StatisticCriteria::kSign) {
        kztest::PopupChooser chooser(&bar, CStatistik::ID_MODE_SIGN);
        ClickStatisticsButton("Konstellationen");
        kztest::PumpUntil([&] { return chooser.Chosen(); }, TextWindows::kPatience);
    }
    ClickStatisticsButton("Neue Auswahl");
    TextWindows::ClickAt(bar.Grid(), bar.Grid()->CellCentre(8, 0));
    ASSERT_EQ(bar.Criteria().GetSign(0), 7);
    ClickStatisticsButton("Berechnen");
    kztest::PumpUntil([&] { return !bar.IsSearching(); }, TextWindows::kPatience);
    ASSERT_EQ(bar.HitList()->RowOf(TextWindows::s_ids.secondId), 0);
}

void ClickStatisticsHit(long personId)
{
    CStatistikHitList* hits = StatisticsBar().HitList();
    const long row = hits->RowOf(personId);
    ASSERT_GE(row, 0);
    wxRect r;
    ASSERT_TRUE(hits->GetItemRect(row, r));
    TextWindows::ClickAt(hits, r.GetPosition() + wxPoint(30, r.height / 2));
}

// The chart view shows the record as stored, unchanged (a text stored as plain text
// keeps its line ends as CR LF).
bool ShowsStored(const CRichView* editor, const std::string& textId, int textKind = 0)
{
    wxString stored = TextWindows::RecordShown(textId, textKind);
    stored.Replace("\r", "");
    return editor->GetValue() == stored && !editor->IsModified();
}

// The chart toolbar's drop-down clicked open and the entry chosen there with the keys.
void ChooseInChartBar(CLongChoice* list, int entry)
{
    const int from = list->GetSelection();
    g_pMainFrame->Raise();
    TextWindows::ClickAt(list, wxPoint(list->GetSize().x / 2, list->GetSize().y / 2), false);
    ASSERT_TRUE(kztest::PumpUntil([&] { return list->IsPopupShown(); }, TextWindows::kPatience));
    wxUIActionSimulator sim;
    for (int i = 0; i < std::abs(entry - from); ++i) {
        sim.Char(entry > from ? WXK_DOWN : WXK_UP);
        kztest::Settle();
    }
    sim.Char(WXK_RETURN);
    kztest::PumpUntil([&] { return !list->IsPopupShown(); }, TextWindows::kPatience);
}

// Every row of the data pane's tree is the row the chart as it now stands gives: its
// bodies' signs, houses and aspects with their degrees and orbs.
testing::AssertionResult TreeShowsTheChart(CKairoscopeDoc* doc)
{
    const CDataPageTree& page = TextWindows::Tree(doc);
    const wxTreeCtrl* tree = page.GetTree();
    for (const FactorTreeNode& node : FactorTreeModel(*doc).Build()) {
        const wxTreeItemId item = page.FindNode(node.body);
        if (!item.IsOk())
            return testing::AssertionFailure() << "no node of body " << node.body;
        for (const FactorTreeRow& row : node.children) {
            wxTreeItemIdValue cookie;
            wxTreeItemId child = tree->GetFirstChild(item, cookie);
            while (child.IsOk() && page.GetItemCode(child) != row.code)
                child = tree->GetNextChild(item, cookie);
            if (!child.IsOk())
                return testing::AssertionFailure() << "no row \"" << row.text << "\"";
            if (tree->GetItemText(child).utf8_string() != row.text)
                return testing::AssertionFailure() << "the row \"" << tree->GetItemText(child).utf8_string()
                                                   << "\" where the chart gives \"" << row.text << "\"";
        }
    }
    return testing::AssertionSuccess();
}

// A changed text is not dropped unasked: turning to another entry asks whether to save
// it. Abbrechen keeps the text and the list as they were; Ja saves it (in the format
// asked) under its own number and turns; Nein drops the change and turns. Turning back
// shows what was saved.
TEST_F(TextWindows, TurningFromAChangedTextAsksFirst)
{
    CRichEditView* view = OpenTextWindowOnBundledTexts();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    wxChoice* bodies = Frame(view)->List(ID_TEXT_LIST_BODY);
    wxChoice* seconds = Frame(view)->List(ID_TEXT_LIST_SECOND);
    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_SECTION_SIGNS));
    ASSERT_TRUE(ChooseInList(bodies, "Mars"));
    ASSERT_TRUE(ChooseInList(seconds, "Jungfrau"));
    const wxString original = editor->GetValue();
    ASSERT_EQ(original, RecordShown("005019000"));
    const auto storedBefore = Stored("005019000");

    const auto typeAtStart = [&](const char* text) {
        ClickAt(editor, wxPoint(30, 16));
        const wxString was = editor->GetValue();
        wxUIActionSimulator sim;
        sim.Char(WXK_HOME, wxMOD_CONTROL);
        sim.Text(text);
        kztest::PumpUntil([&] { return editor->GetValue() == text + was; }, kPatience);
    };
    std::vector<std::string> asked;
    int answer = IDCANCEL;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        asked.push_back(r.text);
        EXPECT_EQ(r.style & MB_BUTTONS_MASK, MB_YESNOCANCEL);
        return answer;
    });

    typeAtStart("Neu ");
    const wxString edited = editor->GetValue();
    ASSERT_TRUE(view->GetDocument()->IsModified());
    ChooseInList(seconds, "Widder");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("geändert"), std::string::npos) << asked[0];
    EXPECT_NE(asked[0].find("Text-Datenbank"), std::string::npos) << asked[0];
    EXPECT_EQ(editor->GetValue(), edited) << "Abbrechen keeps the text";
    EXPECT_EQ(seconds->GetStringSelection(), "Jungfrau");
    EXPECT_TRUE(view->GetDocument()->IsModified());
    EXPECT_EQ(Stored("005019000"), storedBefore);

    answer = IDYES;
    DialogActor save("Speichern", [](wxDialog* d) {
        auto* dialog = static_cast<CWarningSaveMdb*>(d);
        ClickAt(dialog->TextButton(), wxPoint(8, dialog->TextButton()->GetSize().y / 2));
        d->EndModal(wxID_OK);
    });
    ChooseInList(seconds, "Widder");
    EXPECT_TRUE(save.Done());
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(seconds->GetStringSelection(), "Widder");
    EXPECT_EQ(editor->GetValue(), RecordShown("005014000"));
    const auto saved = Stored("005019000");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->first, "Neu Mars in der Jungfrau");
    EXPECT_EQ(saved->second, storedBefore->second);
    EXPECT_FALSE(Stored("005014000")->first.starts_with("Neu")) << "saved under its own number";

    ASSERT_TRUE(ChooseInList(seconds, "Jungfrau"));
    EXPECT_EQ(asked.size(), 2u) << "an unchanged text turns without a question";
    EXPECT_EQ(editor->GetValue(), edited);
    EXPECT_FALSE(view->GetDocument()->IsModified());

    answer = IDNO;
    typeAtStart("Weg ");
    ChooseInList(seconds, "Widder");
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(editor->GetValue(), RecordShown("005014000"));
    EXPECT_EQ(Stored("005019000"), saved) << "Nein drops the change";
    ASSERT_TRUE(ChooseInList(seconds, "Jungfrau"));
    EXPECT_EQ(editor->GetValue(), edited);

    // The menu asks the same way.
    answer = IDCANCEL;
    typeAtStart("Auch ");
    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_SECTION_PLANETS));
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_TRUE(MenuChecked(ID_TEXT_SECTION_SIGNS)) << "Abbrechen stays in Zodiak";
    EXPECT_TRUE(editor->GetValue().StartsWith("Auch Neu"));
    SetMessageBoxHandler(old);

    SetMessageBoxHandler([](const MessageBoxRequest&) { return IDNO; });
    view->GetFrame()->Close();
    kztest::Settle();
    SetMessageBoxHandler(old);
    MakeTexts();
}

// What a road meets and leaves: the chart whose text is edited, the text window, the
// editor, a second chart, the moment before the road.
struct Scene {
    CKairoscopeDoc* doc = nullptr;
    CRichEditView* window = nullptr;  // the text window, on text window roads
    CRichView* editor = nullptr;
    CKairoscopeDoc* other = nullptr;  // a second chart window
    COleDateTime moment;              // the edited chart's moment before the road
    int solarYear = 0;                // the Solar chart's year before the road
    std::unique_ptr<kztest::WindowManager> wm;
};

// A road out of the edited text: how it is taken and how to see that it was.
struct Road {
    const char* id;    // the test's name
    bool inChart;      // the chart view's text mode; else the text window
    std::function<void(Scene&)> leave;
    std::function<bool(Scene&)> left;        // the road was taken
    const char* confirmed = nullptr;        // a question of the road's own before the text's, answered Ja
    bool textStays = false;                 // Ja and Nein leave the same text on screen
    std::function<void(Scene&)> before = {};  // before the edited chart opens
    std::function<void(Scene&)> opened = {};  // once it opened, before its text mode
    std::function<void(Scene&)> edited = {};  // once the text is changed, before the road
    // After Abbrechen: the control the road was taken from shows the chart's own again.
    std::function<bool(Scene&)> showsChart = {};
    bool movesChart = false;  // the road moves the chart: the data pane follows it
    int textKind = 0;         // the text table of the chart's kind
};

const std::string kMarsId = "005000000", kSunId = "001000000";

// The program is ended: its main window goes at idle time.
bool ProgramEnded()
{
    kztest::Idle();
    return g_pMainFrame == nullptr;
}

bool NoChartOpen() { return wxDocManager::GetDocumentManager()->GetDocumentsVector().empty(); }

void OpenSecondChart(Scene& s)
{
    s.other = App().OpenChartOfId(std::to_string(TextWindows::s_ids.secondId));
    kztest::Settle();
}

// A second chart opened once the text is changed: the edited chart is no longer the active one.
void OpenSecondChartInFront(Scene& s)
{
    OpenSecondChart(s);
    ASSERT_NE(s.other, nullptr);
    ASSERT_EQ(g_pMainFrame->ActiveChartDoc(), s.other);
}

void PressCtrlQ()
{
    g_pMainFrame->Raise();
    kztest::Settle();
    wxUIActionSimulator().Char('q', wxMOD_CONTROL);
}

// The chart switched to a kind before its text mode, the bars laid out for it.
void SwitchKind(Scene& s, UINT kind)
{
    s.doc->RunKindCommand(kind);
    kztest::PumpUntil([&] { return s.doc->ChartKind == kind; }, TextWindows::kPatience);
    kztest::Settle();
}

// The chart moved a year and a half from the birth moment with the calendar bar.
void MoveAwayFromBirth(Scene& s)
{
    ShowCalendarBar();
    const COleDateTime birth = s.doc->m_pPerson->m_dtBirth;
    const COleDateTime later = birth + COleDateTimeSpan(550, 0, 0, 0);
    kztest::TypeInto(CalendarBar()->DatePicker(), later.Format("%d%m%Y").c_str());
    kztest::PumpUntil([&] { return KalenderBarModel::MomentOf(*s.doc).GetYear() == later.GetYear(); },
                      TextWindows::kPatience);
}

const std::vector<Road>& Roads()
{
    static const std::vector<Road> roads = {
        {.id = "ChartOtherFactor", .inChart = true,
         .leave = [](Scene& s) { TextWindows::ClickTreeNode(s.doc, TextWindows::kSun); },
         .left = [](Scene& s) { return s.editor->TextId() == kSunId; }},
        {.id = "ChartOtherPage", .inChart = true, .leave = [](Scene& s) { TextWindows::ClickTab(s.doc, 1); },
         .left = [](Scene& s) { return s.doc->m_pDataView->GetActivePage() == 1; }},
        {.id = "ChartCtrlT", .inChart = true, .leave = [](Scene&) { TextWindows::PressCtrlT(); },
         .left = [](Scene& s) { return !s.doc->m_pChartView->m_bShowsText; }},
        {.id = "ChartWindowClose", .inChart = true, .leave = [](Scene&) { kztest::ChooseFromMenu(wxID_CLOSE); },
         .left = [](Scene&) { return NoChartOpen(); }},
        {.id = "ChartEndProgram", .inChart = true,
         .leave = [](Scene&) { ASSERT_TRUE(TextWindows::ClickInMenu("Horoskop", wxID_EXIT)); },
         .left = [](Scene&) { return ProgramEnded(); }},
        {.id = "TextWindowOtherText", .inChart = false,
         .leave = [](Scene& s) { TextWindows::ChooseInList(TextWindows::Frame(s.window)->List(ID_TEXT_LIST_BODY), "Mond"); },
         .left = [](Scene& s) { return s.editor->TextId() == "002000000"; }},
        {.id = "TextWindowClose", .inChart = false, .leave = [](Scene&) { kztest::ChooseFromMenu(wxID_CLOSE); },
         .left = [](Scene&) { return TextWindows::TextWindow() == nullptr; }},
        {.id = "ChartAspectarium", .inChart = true, .leave = [](Scene& s) { TextWindows::ClickTab(s.doc, 2); },
         .left = [](Scene& s) { return s.doc->m_pDataView->GetActivePage() == 2; }, .textStays = true},
        {.id = "ChartWeightings", .inChart = true, .leave = [](Scene& s) { TextWindows::ClickTab(s.doc, 3); },
         .left = [](Scene& s) { return s.doc->m_pDataView->GetActivePage() == 3; }, .textStays = true},
        {.id = "DeletePerson", .inChart = true, .leave = [](Scene&) { DeleteShownPerson(); },
         .left = [](Scene&) { return NoChartOpen() && !IsPersonId(TextWindows::s_ids.firstId); },
         .confirmed = "gelöscht werden?"},
        {.id = "TextWindowExportThenOtherText", .inChart = false,
         .leave =
             [](Scene& s) {
                 // A copy in a file is no save: turning away still asks. The cases of the
                 // three answers run side by side, each with a file of its own: a file of
                 // another case would bring the question whether to replace it.
                 const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
                 const std::filesystem::path file = std::filesystem::path(TextWindows::kShots) /
                                                    ("entwurf-" + test.substr(test.rfind('/') + 1) + ".rtf");
                 std::filesystem::remove(file);
                 const RichFileChooser chooser = SetRichFileChooser(
                     [&](wxWindow*, bool) { return std::optional<RichFile>(RichFile{file.string(), false}); });
                 TextWindows::ClickTool(s.window, CRichEditView::kExport);
                 SetRichFileChooser(chooser);
                 EXPECT_TRUE(std::filesystem::exists(file));
                 TextWindows::ChooseInList(TextWindows::Frame(s.window)->List(ID_TEXT_LIST_BODY), "Mond");
             },
         .left = [](Scene& s) { return s.editor->TextId() == "002000000"; }},
        // The calendar bar moves the chart, which then shows the text as stored.
        {.id = "CalendarDay", .inChart = true,
         .leave =
             [](Scene&) {
                 wxCalendarCtrl* month = CalendarBar()->MonthCalendar();
                 wxGetTopLevelParent(month)->Raise();
                 TextWindows::ClickAt(month, wxPoint(month->GetSize().x / 2, month->GetSize().y * 3 / 4), false);
             },
         .left =
             [](Scene& s) {
                 const COleDateTime now = KalenderBarModel::MomentOf(*s.doc);
                 return now != s.moment && CalendarShows(now) && ShowsStored(s.editor, kMarsId);
             },
         .opened = [](Scene&) { ShowCalendarBar(); },
         .showsChart = [](Scene& s) { return CalendarShows(s.moment); }, .movesChart = true},
        {.id = "CalendarTimeWithEnter", .inChart = true,
         .leave = [](Scene&) { kztest::TypeInto(CalendarBar()->TimePicker(), "1345"); },
         .left =
             [](Scene& s) {
                 const COleDateTime now = KalenderBarModel::MomentOf(*s.doc);
                 return now.GetHour() == 13 && now.GetMinute() == 45 && ShowsStored(s.editor, kMarsId);
             },
         .opened = [](Scene&) { ShowCalendarBar(); },
         .showsChart =
             [](Scene& s) {
                 return CalendarBar()->TimePicker()->GetHour() == s.moment.GetHour() &&
                        CalendarBar()->TimePicker()->GetMinute() == s.moment.GetMinute();
             },
         .movesChart = true},
        {.id = "CalendarForward", .inChart = true,
         .leave = [](Scene&) { ClickCalendarTool(ID_STEP_FORWARD); },
         .left =
             [](Scene& s) {
                 return g_pMainFrame->StepMode() == ChartStepping::kForward &&
                        KalenderBarModel::MomentOf(*s.doc) > s.moment && ShowsStored(s.editor, kMarsId);
             },
         .opened = [](Scene&) { ShowCalendarBar(); }, .movesChart = true},
        // A date or time typed without Enter, then a step button: the chart steps from
        // the moment typed.
        {.id = "CalendarDateTypedThenBack", .inChart = true,
         .leave =
             [](Scene&) {
                 kztest::TypeInto(CalendarBar()->DatePicker(), "25121700", false);
                 ClickCalendarTool(ID_STEP_BACK);
             },
         .left =
             [](Scene& s) {
                 const COleDateTime now = KalenderBarModel::MomentOf(*s.doc);
                 return g_pMainFrame->StepMode() == ChartStepping::kBack && now.GetYear() == 1700 &&
                        now.GetMonth() == 12 && now.GetDay() >= 20 && ShowsStored(s.editor, kMarsId);
             },
         .opened = [](Scene&) { ShowCalendarBar(); },
         .showsChart = [](Scene& s) { return CalendarShows(s.moment) && g_pMainFrame->StepMode() == 0; },
         .movesChart = true},
        {.id = "CalendarTimeTypedThenForward", .inChart = true,
         .leave =
             [](Scene&) {
                 kztest::TypeInto(CalendarBar()->TimePicker(), "2359", false);
                 ClickCalendarTool(ID_STEP_FORWARD);
             },
         .left =
             [](Scene& s) {
                 const COleDateTime now = KalenderBarModel::MomentOf(*s.doc);
                 return g_pMainFrame->StepMode() == ChartStepping::kForward && now.GetHour() == 23 &&
                        now.GetMinute() == 59 && ShowsStored(s.editor, kMarsId);
             },
         .opened = [](Scene&) { ShowCalendarBar(); },
         .showsChart =
             [](Scene& s) {
                 return CalendarBar()->TimePicker()->GetHour() == s.moment.GetHour() &&
                        CalendarBar()->TimePicker()->GetMinute() == s.moment.GetMinute() &&
                        g_pMainFrame->StepMode() == 0;
             },
         .movesChart = true},
        // "Stop" takes the chart, moved away from the birth, back to it.
        {.id = "CalendarStop", .inChart = true, .leave = [](Scene&) { ClickCalendarTool(ID_CALENDAR_STOP); },
         .left =
             [](Scene& s) {
                 return KalenderBarModel::MomentOf(*s.doc) == s.doc->m_pPerson->m_dtBirth &&
                        CalendarShows(s.doc->m_pPerson->m_dtBirth) && ShowsStored(s.editor, kMarsId);
             },
         .opened = [](Scene& s) { MoveAwayFromBirth(s); }, .showsChart = [](Scene& s) { return CalendarShows(s.moment); },
         .movesChart = true},
        // Two charts open, the edited one in front.
        {.id = "EndProgramTwoCharts", .inChart = true, .leave = [](Scene&) { kztest::ChooseFromMenu(wxID_EXIT); },
         .left = [](Scene&) { return ProgramEnded(); }, .before = [](Scene& s) { OpenSecondChart(s); }},
        // Two charts open, the other one in front: the program is ended from there.
        {.id = "EndProgramFromTheOtherChart", .inChart = true,
         .leave = [](Scene&) { ASSERT_TRUE(TextWindows::ClickInMenu("Horoskop", wxID_EXIT)); },
         .left = [](Scene&) { return ProgramEnded(); }, .edited = OpenSecondChartInFront},
        {.id = "CtrlQFromTheOtherChart", .inChart = true, .leave = [](Scene&) { PressCtrlQ(); },
         .left = [](Scene&) { return ProgramEnded(); }, .edited = OpenSecondChartInFront},
        {.id = "WindowManagerCloseFromTheOtherChart", .inChart = true,
         .leave = [](Scene& s) { s.wm->Close(g_pMainFrame); }, .left = [](Scene&) { return ProgramEnded(); },
         .edited =
             [](Scene& s) {
                 OpenSecondChartInFront(s);
                 // From here on under a window manager, which takes the windows as they are.
                 s.wm = std::make_unique<kztest::WindowManager>();
                 ASSERT_TRUE(kztest::PumpUntil([&] { return s.wm->Manages(g_pMainFrame); }, TextWindows::kPatience))
                     << "openbox did not take the main window";
             }},
        // The chart toolbar: another person for the Radix, another date for the Transit,
        // another year for the Solar chart.
        {.id = "ChartBarOtherPerson", .inChart = true,
         .leave =
             [](Scene&) {
                 CRadixBar* bar = g_pMainFrame->RadixBar();
                 ChooseInChartBar(bar->Choice(), static_cast<int>(bar->FindChoicePerson(TextWindows::s_ids.secondId)));
             },
         .left =
             [](Scene& s) {
                 return s.doc->m_pPerson->m_nID == TextWindows::s_ids.secondId && ShowsStored(s.editor, kMarsId);
             },
         .showsChart =
             [](Scene&) {
                 CRadixBar* bar = g_pMainFrame->RadixBar();
                 return bar->GetChoicePersonId() == TextWindows::s_ids.firstId;
             },
         .movesChart = true},
        // A hit of the statistics search clicked: the chart window the search began from
        // shows the hit's Radix, its rows, and the text of the Sun searched for. The bar
        // takes no clicks while the active chart shows texts: the edited chart is behind
        // another one.
        {.id = "StatisticsHitFromTheOtherChart", .inChart = true,
         .leave = [](Scene&) { ClickStatisticsHit(TextWindows::s_ids.secondId); },
         .left =
             [](Scene& s) {
                 const CDataPageTree& tree = TextWindows::Tree(s.doc);
                 return s.doc->m_pPerson->m_nID == TextWindows::s_ids.secondId && TreeShowsTheChart(s.doc) &&
                        tree.GetTree()->GetSelection() == tree.FindNode(TextWindows::kSun) &&
                        ShowsStored(s.editor, kSunId);
             },
         .opened = [](Scene&) { SearchSunInScorpio(); }, .edited = OpenSecondChartInFront},
        {.id = "ChartBarTransitDate", .inChart = true,
         .leave = [](Scene&) { kztest::TypeInto(g_pMainFrame->RadixBar()->DateEdit(), "05062031"); },
         .left =
             [](Scene& s) {
                 const COleDateTime now = s.doc->m_dtTransitMoment;
                 return now.GetYear() == 2031 && now.GetMonth() == 6 && now.GetDay() == 5 &&
                        ShowsStored(s.editor, kMarsId, 3);
             },
         .before = [](Scene&) { TextWindows::AddText(3, kMarsId.c_str(), "Transit-Mars", "Eine Zeit der Tat."); },
         .opened = [](Scene& s) { SwitchKind(s, kChartTransit); },
         .showsChart =
             [](Scene& s) { return g_pMainFrame->RadixBar()->DateEdit()->GetValue() == s.moment.Format("%d.%m.%Y"); },
         .movesChart = true, .textKind = 3},
        {.id = "ChartBarSolarYear", .inChart = true,
         .leave =
             [](Scene&) {
                 CLongChoice* years = g_pMainFrame->RadixBar()->Choice();
                 ChooseInChartBar(years, years->GetSelection() - 2);
             },
         .left =
             [](Scene& s) { return s.doc->m_nSolarYear == s.solarYear - 2 && ShowsStored(s.editor, kMarsId, 1); },
         .before = [](Scene&) { TextWindows::AddText(1, kMarsId.c_str(), "Solar-Mars", "Ein Jahr der Tat."); },
         .opened =
             [](Scene& s) {
                 SwitchKind(s, kChartSolar);
                 s.solarYear = s.doc->m_nSolarYear;
             },
         .showsChart =
             [](Scene& s) {
                 CLongChoice* years = g_pMainFrame->RadixBar()->Choice();
                 return years->GetStringSelection() == std::to_string(s.doc->m_nSolarYear);
             },
         .movesChart = true, .textKind = 1},
    };
    return roads;
}

// One road, one answer.
using RoadCase = std::tuple<size_t, int>;

std::string AnswerName(int answer) { return answer == IDYES ? "Ja" : answer == IDNO ? "Nein" : "Abbrechen"; }

// Each road with each answer, on a chart (or text window) of its own, the program started
// afresh when a road before it ended it.
class TextRoadOut : public TextWindows, public testing::WithParamInterface<RoadCase> {
protected:
    void SetUp() override
    {
        TextWindows::SetUp();
        if (!g_pMainFrame) {
            // A new start reads the shared folder's persons; the roads go on with the test's own.
            ASSERT_TRUE(kztest::StartWithFreshSettings());
            kztest::SizeChartArea(1000, 640);
            s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        }
        if (!IsPersonId(s_ids.firstId))
            s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        MakeTexts();
        IE = 0;
    }
    // A road that failed may leave a changed text: it is dropped with the windows.
    void TearDown() override { TearDownDroppingChanges(); }
};

// Every road out of an edited text, in the chart view's text mode and in the text window,
// asks "Der Text wurde geändert. Soll er in der Text-Datenbank gespeichert werden?",
// once. Abbrechen keeps the text, its caret, the chosen factor, page, mode and window, the
// chart's moment and text database, every other window (and the program running); Ja
// stores the text under its number (read back with SQL) and goes on; Nein goes on and
// leaves the record as it was. A road that moves the chart leaves the data pane showing
// the chart's rows.
TEST_P(TextRoadOut, AsksOnceAndFollowsTheAnswer)
{
    const Road& road = Roads()[std::get<0>(GetParam())];
    const int answer = std::get<1>(GetParam());
    Scene s;
    if (road.before)
        road.before(s);
    s.doc = Open();
    ASSERT_NE(s.doc, nullptr);
    if (road.opened)
        road.opened(s);
    std::string textId = kSunId;
    if (road.inChart) {
        PressCtrlT();
        s.editor = s.doc->m_pChartView->RichView();
        ASSERT_NE(s.editor, nullptr);
        ClickTreeNode(s.doc, kMars);
        textId = kMarsId;
    } else {
        CRichEditView::Selection() = TextSelection();  // on the Sun's meaning again
        s.window = OpenTextWindow();
        ASSERT_NE(s.window, nullptr);
        s.editor = s.window->Editor();
    }
    ASSERT_TRUE(kztest::PumpUntil([&] { return s.editor->TextId() == textId; }, kPatience)) << s.editor->TextId();
    const auto before = Stored(textId, road.textKind);
    ASSERT_TRUE(before);
    ClickAt(s.editor, wxPoint(40, 16));
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME, wxMOD_CONTROL);
    sim.Text("Entwurf ");
    ASSERT_TRUE(kztest::PumpUntil([&] { return s.editor->GetValue().StartsWith("Entwurf "); }, kPatience));
    kztest::Settle();
    const wxString edited = s.editor->GetValue();
    const long caret = s.editor->GetInsertionPoint();
    s.moment = KalenderBarModel::MomentOf(*s.doc);
    const std::string textDatabase = s.doc->m_strTxtDb;

    std::vector<std::string> asked, confirmed;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        if (road.confirmed && r.text.find(road.confirmed) != std::string::npos) {
            confirmed.push_back(r.text);
            return IDYES;
        }
        asked.push_back(r.text);
        return asked.size() == 1 ? answer : IDOK;
    });
    DialogActor format("Speichern", [](wxDialog* d) {
        auto* dialog = static_cast<CWarningSaveMdb*>(d);
        // The user reads the dialog first: the program idles with the focus in it, its
        // own timers ending meanwhile (a while, not a state, is what is tried here).
        d->Raise();
        dialog->TextButton()->SetFocus();
        kztest::Pump(300);
        ClickAt(dialog->TextButton(), wxPoint(8, dialog->TextButton()->GetSize().y / 2));
        d->EndModal(wxID_OK);
    });
    if (road.edited)
        road.edited(s);
    road.leave(s);
    kztest::PumpUntil([&] { return !asked.empty(); }, kPatience);
    if (answer != IDCANCEL)
        kztest::PumpUntil([&] { return road.left(s); }, kPatience);
    // Time enough for a second question: one would come from a timer of the program's,
    // so no state tells that none comes.
    kztest::Pump(300);
    SetMessageBoxHandler(old);

    ASSERT_EQ(asked.size(), 1u) << (asked.empty() ? std::string() : asked.back());
    EXPECT_EQ(asked[0], "Der Text wurde geändert.\nSoll er in der Text-Datenbank gespeichert werden?");
    EXPECT_EQ(confirmed.size(), road.confirmed ? 1u : 0u);
    EXPECT_EQ(format.Done(), answer == IDYES);
    const auto after = Stored(textId, road.textKind);
    ASSERT_TRUE(after);
    if (answer == IDYES)
        EXPECT_EQ(after->first, "Entwurf " + before->first);
    else
        EXPECT_EQ(after, before);
    EXPECT_EQ(road.left(s), answer != IDCANCEL);
    if (g_pMainFrame)
        g_pMainFrame->StopStepping();  // the pane is read at one moment
    if (answer != IDCANCEL) {
        if (road.textStays) {
            // The saved words stay on screen; the dropped ones give way to the stored text.
            EXPECT_EQ(s.editor->GetValue(), answer == IDYES ? edited : RecordShown(textId));
            EXPECT_FALSE(s.editor->IsModified());
            EXPECT_EQ(s.editor->TextId(), textId);
        }
        if (road.movesChart) {
            // The row of the text shown stays chosen, among the rows of the chart moved.
            EXPECT_TRUE(TreeShowsTheChart(s.doc));
            EXPECT_EQ(Tree(s.doc).GetTree()->GetSelection(), Tree(s.doc).FindNode(kMars));
        }
        return;
    }
    ASSERT_NE(g_pMainFrame, nullptr) << "Abbrechen keeps the program";
    EXPECT_EQ(s.editor->GetValue(), edited);
    EXPECT_EQ(s.editor->GetInsertionPoint(), caret);
    EXPECT_TRUE(s.editor->IsModified());
    EXPECT_EQ(s.editor->TextId(), textId);
    if (road.showsChart) {
        EXPECT_TRUE(road.showsChart(s));
    }
    if (road.inChart) {
        EXPECT_EQ(KalenderBarModel::MomentOf(*s.doc), s.moment);
        EXPECT_EQ(s.doc->m_strTxtDb, textDatabase);
        if (s.other) {
            EXPECT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().size(), 2u)
                << "the other chart stays open";
        }
        EXPECT_TRUE(s.doc->m_pChartView->m_bShowsText);
        EXPECT_TRUE(s.doc->m_bTextMode);
        EXPECT_EQ(s.doc->m_pDataView->GetActivePage(), 0);
        EXPECT_FALSE(Sheet(s.doc).GetTab(1)->GetValue());
        EXPECT_EQ(Tree(s.doc).GetTree()->GetSelection(), Tree(s.doc).FindNode(kMars));
        if (road.movesChart) {
            EXPECT_TRUE(TreeShowsTheChart(s.doc));
        }
    } else {
        EXPECT_EQ(Frame(s.window)->List(ID_TEXT_LIST_BODY)->GetStringSelection(), "Sonne");
    }
    // Left without a question once the change is dropped.
    s.editor->MarkSaved();
    if (s.window)
        s.window->GetDocument()->Modify(false);
}

INSTANTIATE_TEST_SUITE_P(Roads, TextRoadOut,
                         testing::Combine(testing::Range<size_t>(0, Roads().size()),
                                          testing::Values(IDCANCEL, IDYES, IDNO)),
                         [](const testing::TestParamInfo<RoadCase>& info) {
                             return std::string(Roads()[std::get<0>(info.param)].id) + "_" +
                                    AnswerName(std::get<1>(info.param));
                         });

}  // namespace
