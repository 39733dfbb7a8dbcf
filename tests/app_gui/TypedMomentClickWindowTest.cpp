// A date or time typed into the floating "Timer" without Enter, a changed text in the
// chart view's text mode and a click in the data pane (a factor of the tree, the "Chart
// Daten" tab, a row of its list) are one road: the program asks about the text once, and carries the answer
// out once: "Ja" stores the text and "Nein" drops it, and either way the chart takes the
// typed moment and the pane shows what was clicked; "Abbrechen" keeps the text, the chart
// and the pane as they were, and the Timer shows the chart's moment again. Clicked with
// the X server's test extension, under openbox (held at the click, as a busy window
// manager holds it) and without a window manager; the question waits for its answer while
// the program goes on, as its window does; the record is read back with SQL. A row of the
// "Chart Daten" list is also clicked while the question that Enter in the field asked is
// open: it is carried out after "Ja" or "Nein", as a tab or a tree row is.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <wx/radiobut.h>
#include <wx/tglbtn.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CChartDaten.h"
#include "CChartList.h"
#include "CDataPageTree.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CEditDate.h"
#include "CEditTime.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "CRichView.h"
#include "CUserKalenderBar.h"
#include "CWarningSaveMdb.h"
#include "ChartDataRows.h"
#include "KalenderBarModel.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "SettingValues.h"
#include "TextWindowsTestSupport.h"
#include "WindowManagerTestSupport.h"
#include "WxTestLoop.h"
#include "XInputTestSupport.h"

namespace {

using kztest::TextWindows;

const std::string kMarsId = "005000000", kSunId = "001000000";

CUserKalenderBar* CalendarBar() { return dynamic_cast<CUserKalenderBar*>(g_pMainFrame->GetCalendarBar()); }

// Where the click lands: the Sun's row of the tree, the "Chart Daten" tab, or the Sun's
// row of the "Chart Daten" list (at the body's glyph, for the body's own text).
enum class Where { TreeSun, ChartDatenTab, ListSun };

// The typed moment and the click that follows it.
struct Click {
    const char* name;
    bool date;          // typed into the date field, else the time field
    const char* typed;  // "ddmmyyyy" or "hhmm"
    Where where;
    // Enter pressed in the field, and the click made while the question it asked is open;
    // else the click leaves the field, and whichever road comes first asks.
    bool duringQuestion = false;
};

const Click kClicks[] = {{"DateThenSun", true, "07071907", Where::TreeSun},
                         {"TimeThenChartDaten", false, "1345", Where::ChartDatenTab},
                         {"DateThenSunRow", true, "07071907", Where::ListSun},
                         {"DateEnterThenSunRowDuringTheQuestion", true, "07071907", Where::ListSun, true},
                         {"TimeEnterThenSunRowDuringTheQuestion", false, "1345", Where::ListSun, true}};

// The chart's moment is the typed one.
bool TakesTyped(const Click& c, const COleDateTime& now, const COleDateTime& before)
{
    if (c.date)
        return now.GetDay() == 7 && now.GetMonth() == 7 && now.GetYear() == 1907 && now.GetHour() == before.GetHour() &&
               now.GetMinute() == before.GetMinute();
    return now.GetHour() == 13 && now.GetMinute() == 45 && now.GetDay() == before.GetDay() &&
           now.GetYear() == before.GetYear();
}

using OneRoadCase = std::tuple<size_t, bool, int>;  // the click, under openbox, the answer

std::string AnswerName(int answer) { return answer == IDYES ? "Ja" : answer == IDNO ? "Nein" : "Abbrechen"; }

class TypedMomentAndClick : public TextWindows, public testing::WithParamInterface<OneRoadCase> {
protected:
    void SetUp() override
    {
        TextWindows::SetUp();
        IE = 0;  // the texts as rich text, which the user edits
    }
    void TearDown() override { TearDownDroppingChanges(); }

    static CChartList* PersonList(CKairoscopeDoc* doc)
    {
        return static_cast<CChartDaten*>(Sheet(doc).GetPage(1))->GetPersonList();
    }

    // The middle of the body's row of the "Chart Daten" list, at its glyph, on the screen.
    static wxPoint RowOf(CKairoscopeDoc* doc, int body)
    {
        CChartList* list = PersonList(doc);
        const int row = ChartDataRows::RowOfBody(list->GetRows(), body);
        if (row <= 0)
            return wxDefaultPosition;
        list->ScrollToRow(static_cast<size_t>(row));
        kztest::Settle();
        const wxRect r = list->GetItemRect(static_cast<size_t>(row));
        return list->ClientToScreen(wxPoint(r.x + 10, r.y + r.height / 2));
    }

    // Mars's text in the chart view, chosen where the click will be.
    static void ChooseMars(CKairoscopeDoc* doc, const Click& c)
    {
        if (c.where != Where::ListSun) {
            ClickTreeNode(doc, kMars);
            return;
        }
        ClickTab(doc, 1);
        const wxPoint mars = RowOf(doc, kMars);
        ASSERT_NE(mars, wxDefaultPosition);
        ClickAt(PersonList(doc), PersonList(doc)->ScreenToClient(mars));
    }

    // The row marked in the "Chart Daten" list is the body's.
    static bool RowMarked(CKairoscopeDoc* doc, int body)
    {
        CChartList* list = PersonList(doc);
        return list->GetSelection() >= 0 && list->GetItemData(list->GetSelection()) == kRowBody + body;
    }

    // Where the click lands, on the screen.
    static wxPoint Target(CKairoscopeDoc* doc, const Click& c)
    {
        if (c.where == Where::ListSun)
            return RowOf(doc, kSun);
        if (c.where == Where::ChartDatenTab) {
            wxToggleButton* tab = Sheet(doc).GetTab(1);
            return tab->ClientToScreen(wxPoint(tab->GetSize().x / 2, tab->GetSize().y / 2));
        }
        wxTreeCtrl* tree = Tree(doc).GetTree();
        const wxTreeItemId node = Tree(doc).FindNode(kSun);
        tree->ScrollTo(node);
        kztest::Settle();
        wxRect rect;
        if (!node.IsOk() || !tree->GetBoundingRect(node, rect, true))
            return wxDefaultPosition;
        return tree->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }

    // What the click chose shows: the Sun's text, or the "Chart Daten" page.
    static bool Clicked(CKairoscopeDoc* doc, const Click& c, const CRichView* editor)
    {
        if (c.where == Where::ListSun)
            return editor->TextId() == kSunId && RowMarked(doc, kSun) && doc->m_nSelectedPlanet == kSun;
        if (c.where == Where::ChartDatenTab)
            return doc->m_pDataView->GetActivePage() == 1 && Sheet(doc).GetTab(1)->GetValue();
        return editor->TextId() == kSunId && Tree(doc).GetTree()->GetSelection() == Tree(doc).FindNode(kSun);
    }
};

TEST_P(TypedMomentAndClick, AsksOnceAndCarriesTheAnswerOutOnce)
{
    const Click& c = kClicks[std::get<0>(GetParam())];
    const bool underOpenbox = std::get<1>(GetParam());
    const int answer = std::get<2>(GetParam());
    std::unique_ptr<kztest::WindowManager> wm;
    if (underOpenbox) {
        wm = std::make_unique<kztest::WindowManager>();
        ASSERT_TRUE(kztest::PumpUntil([&] { return wm->Manages(g_pMainFrame); }, kPatience))
            << "openbox did not take the main window";
    }
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    kztest::ChooseFromMenu(ID_TIMER_BAR);
    ASSERT_TRUE(kztest::PumpUntil([] { return CalendarBar()->IsBarShown(); }, kPatience));
    PressCtrlT();
    CRichView* editor = doc->m_pChartView->RichView();
    ASSERT_NE(editor, nullptr);
    ChooseMars(doc, c);
    ASSERT_TRUE(kztest::PumpUntil([&] { return editor->TextId() == kMarsId; }, kPatience)) << editor->TextId();
    const int page = doc->m_pDataView->GetActivePage();
    const auto before = Stored(kMarsId);
    ASSERT_TRUE(before);
    ClickAt(editor, wxPoint(40, 16));
    wxUIActionSimulator sim;
    sim.Char(WXK_HOME, wxMOD_CONTROL);
    sim.Text("Entwurf ");
    ASSERT_TRUE(kztest::PumpUntil([&] { return editor->GetValue().StartsWith("Entwurf "); }, kPatience));
    const wxString edited = editor->GetValue();
    const COleDateTime moment = KalenderBarModel::MomentOf(*doc);

    wxTextCtrl* field = c.date ? static_cast<wxTextCtrl*>(CalendarBar()->DatePicker()) : CalendarBar()->TimePicker();
    const wxString shown = field->GetValue();
    kztest::TypeInto(field, c.typed, false);
    ASSERT_NE(field->GetValue(), shown);
    ASSERT_EQ(KalenderBarModel::MomentOf(*doc), moment) << "nothing taken before the click";

    // The question stays on screen a while before it is answered; the program goes on
    // meanwhile and takes the focus change and the click as they come.
    kztest::XInput input;
    ASSERT_TRUE(input.Usable()) << "the X server's test extension";
    const wxPoint target = Target(doc, c);
    ASSERT_NE(target, wxDefaultPosition);
    const auto click = [&] {
        input.MoveTo(target);
        kztest::Settle();
        if (wm)
            wm->Pause();
        input.Button(true);
        input.Button(false);
        if (wm)
            wm->Resume();
    };
    std::vector<std::string> asked;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        asked.push_back(r.text);
        if (c.duringQuestion && asked.size() == 1)
            click();
        // A while, not a state: the program must take the click, and what its own timers
        // do after a click (keys held up to 300 ms), while the user still reads.
        kztest::Pump(400);
        return asked.size() == 1 ? answer : IDCANCEL;
    });
    kztest::DialogActor format("Speichern", [](wxDialog* d) {
        auto* dialog = static_cast<CWarningSaveMdb*>(d);
        d->Raise();
        dialog->TextButton()->SetFocus();
        kztest::Pump(400);  // the user reads the dialog: a while, as above
        ClickAt(dialog->TextButton(), wxPoint(8, dialog->TextButton()->GetSize().y / 2));
        d->EndModal(wxID_OK);
    });
    if (c.duringQuestion)
        wxUIActionSimulator().Char(WXK_RETURN);
    else
        click();
    kztest::PumpUntil([&] { return !asked.empty(); }, kPatience);
    if (answer != IDCANCEL)
        kztest::PumpUntil(
            [&] { return Clicked(doc, c, editor) && TakesTyped(c, KalenderBarModel::MomentOf(*doc), moment); },
            kPatience);
    // Time enough for a second question: one would come from a timer of the program's
    // (the longest holds keys for 300 ms), so no state tells that none comes.
    kztest::Pump(600);
    SetMessageBoxHandler(old);

    ASSERT_EQ(asked.size(), 1u) << asked.back();
    EXPECT_EQ(asked[0], "Der Text wurde geändert.\nSoll er in der Text-Datenbank gespeichert werden?");
    EXPECT_EQ(format.Done(), answer == IDYES);
    const auto after = Stored(kMarsId);
    ASSERT_TRUE(after);
    const COleDateTime now = KalenderBarModel::MomentOf(*doc);
    if (answer != IDCANCEL) {
        EXPECT_EQ(after->first, answer == IDYES ? "Entwurf " + before->first : before->first);
        wxString text = wxString::FromUTF8(after->second);
        text.Replace("\r\n", "\n");  // stored as the save writes plain text
        EXPECT_EQ(text.utf8_string(), before->second);
        EXPECT_TRUE(TakesTyped(c, now, moment)) << now.Format("%d.%m.%Y %H:%M");
        EXPECT_TRUE(Clicked(doc, c, editor)) << "the click is carried out after the answer";
        EXPECT_FALSE(editor->IsModified());
    } else {
        EXPECT_EQ(after, before);
        EXPECT_EQ(now, moment) << now.Format("%d.%m.%Y %H:%M");
        EXPECT_EQ(editor->GetValue(), edited);
        EXPECT_TRUE(editor->IsModified());
        EXPECT_EQ(editor->TextId(), kMarsId);
        EXPECT_EQ(doc->m_pDataView->GetActivePage(), page);
        if (c.where == Where::ListSun) {
            EXPECT_TRUE(RowMarked(doc, kMars));
            EXPECT_EQ(doc->m_nSelectedPlanet, kMars);
        } else {
            EXPECT_FALSE(Sheet(doc).GetTab(1)->GetValue());
            EXPECT_EQ(Tree(doc).GetTree()->GetSelection(), Tree(doc).FindNode(kMars));
        }
        editor->MarkSaved();
    }
    // The Timer shows the chart's moment, not the text typed.
    EXPECT_EQ(CalendarBar()->DatePicker()->GetValue(), now.Format("%d.%m.%Y"));
    EXPECT_EQ(CalendarBar()->TimePicker()->GetValue(), now.Format("%H:%M"));
    if (!underOpenbox && c.where == Where::TreeSun) {
        Shot("typed-moment-and-click-" + AnswerName(answer));
        kztest::ShotOfWindow(wxGetTopLevelParent(CalendarBar()), kShots, "typed-moment-and-click-timer-" + AnswerName(answer));
    }
    if (!underOpenbox && c.date && c.duringQuestion)
        for (const wxSize size : {wxSize(1100, 760), wxSize(800, 600)}) {
            g_pMainFrame->SetSize(size);
            kztest::PumpUntil([&] { return g_pMainFrame->GetSize() == size; }, kPatience);
            Shot("typed-moment-and-row-" + AnswerName(answer) + "-" + std::to_string(size.x));
        }
}

INSTANTIATE_TEST_SUITE_P(Roads, TypedMomentAndClick,
                         testing::Combine(testing::Range<size_t>(0, std::size(kClicks)), testing::Bool(),
                                          testing::Values(IDYES, IDNO, IDCANCEL)),
                         [](const testing::TestParamInfo<OneRoadCase>& info) {
                             return std::string(kClicks[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) ? "_UnderOpenbox_" : "_NoWindowManager_") +
                                    AnswerName(std::get<2>(info.param));
                         });

}  // namespace
