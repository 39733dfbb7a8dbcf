// The roads out of an edited text under Xvfb, in the chart window's text mode and in the
// text window: another entry of the text window's lists or menu, another factor, page or
// mode, closing, ending the program, deleting the person, the calendar bar moving the
// chart, a new group with its own text database. Each asks first; the answers are
// checked where they land: the text on screen, the record in the text database, the
// windows still open, the chart's moment.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/radiobut.h>
#include <wx/tglbtn.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CDataPageTree.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CEditTime.h"
#include "CGenMDB.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "COpenDialog.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "CRichView.h"
#include "CUserKalenderBar.h"
#include "CWarningSaveMdb.h"
#include "ChartPartner.h"
#include "ChartStepping.h"
#include "CommandIds.h"
#include "GroupTextDatabase.h"
#include "KalenderBarModel.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "RichFileChooser.h"
#include "SettingValues.h"
#include "TextSelection.h"
#include "TextWindowsTestSupport.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;
using kztest::DialogActor;
using kztest::TextWindows;

// The name of the group MakeGroupWithTexts made last.
std::string s_group;

// "Horoskop öffnen" from the menu, the chart's person chosen there with the keys and
// deleted with the Delete key; the dialog then cancelled.
void DeleteShownPerson()
{
    DialogActor open(wxString::FromUTF8("Horoskop öffnen"), [](wxDialog* d) {
        kztest::SelectRowAndPressDelete(static_cast<COpenDialog*>(d), TextWindows::s_ids.firstId);
        kztest::Pump(100);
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
    kztest::Pump(300);
}

void ClickCalendarTool(int command)
{
    wxAuiToolBar* tools = CalendarBar()->StepButtons();
    wxGetTopLevelParent(tools)->Raise();
    kztest::Pump(100);
    const wxRect r = tools->GetToolRect(ToWxId(command));
    TextWindows::ClickAt(tools, r.GetPosition() + r.GetSize() / 2);
}

// The chart view shows the record as stored, unchanged (a text stored as plain text
// keeps its line ends as CR LF).
bool ShowsStored(const CRichView* editor, const std::string& textId)
{
    wxString stored = TextWindows::RecordShown(textId);
    stored.Replace("\r", "");
    return editor->GetValue() == stored && !editor->IsModified();
}

// "Horoskop öffnen" > "Neue Gruppe": a new name, its own text database, OK; the
// dialogs cancelled then, should they still show.
void MakeGroupWithTexts()
{
    static int made = 0;
    // A name of this run: the persons and their groups outlive it.
    s_group = "Deutungen" + std::to_string(getpid()) + "_" + std::to_string(++made);
    std::filesystem::remove(GroupTextDatabase::PathFor(s_group));
    // OK is the group actor's last step, for the dialog's own loop to take; a dialog
    // that stays open after it is cancelled a while later.
    wxTimer stillOpen;
    stillOpen.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<CGenMDB*>(w); d && d->IsModal())
                d->EndModal(wxID_CANCEL);
    });
    DialogActor open("Horoskop öffnen", [&](wxDialog* d) {
        DialogActor group("Neue Gruppe", [&](wxDialog* g) {
            auto* dialog = static_cast<CGenMDB*>(g);
            kztest::TypeInto(dialog->NameEdit(), s_group.c_str(), false);
            wxCheckBox* texts = dialog->TextDbCheck();
            TextWindows::ClickAt(texts, wxPoint(8, texts->GetSize().y / 2));
            wxWindow* ok = g->FindWindow(wxID_OK);
            wxUIActionSimulator click;
            click.MouseMove(ok->ClientToScreen(wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2)));
            click.MouseClick();
            stillOpen.StartOnce(1500);
        });
        wxWindow* button = d->FindWindow(COpenDialog::IDC_NEWGROUP);
        TextWindows::ClickAt(button, wxPoint(button->GetSize().x / 2, button->GetSize().y / 2));
        EXPECT_TRUE(group.Done());
        if (d->IsModal())
            d->EndModal(wxID_CANCEL);
    });
    kztest::ChooseFromMenu(ID_OPEN_CHART);
    EXPECT_TRUE(open.Done());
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
        wxUIActionSimulator sim;
        sim.Char(WXK_HOME, wxMOD_CONTROL);
        sim.Text(text);
        kztest::Pump(200);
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
    kztest::Pump(200);
    SetMessageBoxHandler(old);
    MakeTexts();
}

// Every road out of an edited text, in the chart view's text mode and in the text window,
// asks "Der Text wurde geändert. Soll er in der Text-Datenbank gespeichert werden?".
// Abbrechen keeps the text, its caret, the chosen factor, page, mode and window, the
// chart's moment and text database, every other window (and the program running); Ja
// stores the text under its number (read back with SQL) and goes on; Nein goes on and
// leaves the record as it was.
TEST_F(TextWindows, EveryRoadOutOfAnEditedTextAsksFirst)
{
    const std::string marsId = "005000000", sunId = "001000000";
    struct Scene {
        CKairoscopeDoc* doc = nullptr;
        CRichEditView* window = nullptr;  // the text window, on text window roads
        CRichView* editor = nullptr;
        CKairoscopeDoc* first = nullptr;  // a chart opened before the edited one
        COleDateTime moment;              // the edited chart's moment before the road
    };
    const struct Road {
        const char* name;
        bool inChart;
        std::function<void(Scene&)> leave;
        std::function<bool(Scene&)> left;  // the road was taken
        const char* confirmed = nullptr;  // a question of the road's own before the text's, answered Ja
        bool textStays = false;           // Ja and Nein leave the same text on screen
        std::function<void(Scene&)> before = {};  // before the edited chart opens
        std::function<void(Scene&)> opened = {};  // once it opened, before its text mode
    } roads[] = {
        {"Diagramm: anderer Faktor", true, [](Scene& s) { ClickTreeNode(s.doc, kSun); },
         [&](Scene& s) { return s.editor->TextId() == sunId; }},
        {"Diagramm: andere Seite", true, [](Scene& s) { ClickTab(s.doc, 1); },
         [](Scene& s) { return s.doc->m_pDataView->GetActivePage() == 1; }},
        {"Diagramm: Strg+T", true, [](Scene&) { PressCtrlT(); },
         [](Scene& s) { return !s.doc->m_pChartView->m_bShowsText; }},
        {"Diagramm: Fenster > Schließen", true, [](Scene&) { kztest::ChooseFromMenu(wxID_CLOSE); },
         [](Scene&) { return wxDocManager::GetDocumentManager()->GetDocumentsVector().empty(); }},
        {"Diagramm: Programm beenden", true, [](Scene&) { kztest::ChooseFromMenu(wxID_EXIT); },
         [](Scene&) {
             kztest::Idle();  // a closed main window goes at idle time
             return g_pMainFrame == nullptr;
         }},
        {"Textfenster: anderer Text", false,
         [](Scene& s) { ChooseInList(Frame(s.window)->List(ID_TEXT_LIST_BODY), "Mond"); },
         [&](Scene& s) { return s.editor->TextId() == "002000000"; }},
        {"Textfenster: Fenster > Schließen", false, [](Scene&) { kztest::ChooseFromMenu(wxID_CLOSE); },
         [](Scene&) { return TextWindow() == nullptr; }},
        {"Diagramm: Aspektarium", true, [](Scene& s) { ClickTab(s.doc, 2); },
         [](Scene& s) { return s.doc->m_pDataView->GetActivePage() == 2; }, nullptr, true},
        {"Diagramm: Gewichtungen", true, [](Scene& s) { ClickTab(s.doc, 3); },
         [](Scene& s) { return s.doc->m_pDataView->GetActivePage() == 3; }, nullptr, true},
        {"Horoskop öffnen: die Person löschen", true, [](Scene&) { DeleteShownPerson(); },
         [](Scene&) { return wxDocManager::GetDocumentManager()->GetDocumentsVector().empty() && !IsPersonId(s_ids.firstId); },
         "gelöscht werden?"},
        {"Textfenster: Export, dann anderer Text", false,
         [](Scene& s) {
             // A copy in a file is no save: turning away still asks.
             const std::filesystem::path file = std::filesystem::path(kShots) / "entwurf.rtf";
             std::filesystem::remove(file);
             const RichFileChooser chooser = SetRichFileChooser(
                 [&](wxWindow*, bool) { return std::optional<RichFile>(RichFile{file.string(), false}); });
             ClickTool(s.window, CRichEditView::kExport);
             SetRichFileChooser(chooser);
             EXPECT_TRUE(std::filesystem::exists(file));
             ChooseInList(Frame(s.window)->List(ID_TEXT_LIST_BODY), "Mond");
         },
         [&](Scene& s) { return s.editor->TextId() == "002000000"; }},
        // The calendar bar moves the chart, which then shows the text as stored.
        {"Kalender: Tag im Monatskalender", true,
         [](Scene&) {
             wxCalendarCtrl* month = CalendarBar()->MonthCalendar();
             wxGetTopLevelParent(month)->Raise();
             ClickAt(month, wxPoint(month->GetSize().x / 2, month->GetSize().y * 3 / 4));
         },
         [&](Scene& s) {
             const COleDateTime now = KalenderBarModel::MomentOf(*s.doc);
             const wxDateTime shown = CalendarBar()->MonthCalendar()->GetDate();
             return now != s.moment && now.GetDay() == shown.GetDay() && ShowsStored(s.editor, marsId);
         },
         nullptr, false, {}, [](Scene&) { ShowCalendarBar(); }},
        {"Kalender: Uhrzeit mit Enter", true, [](Scene&) { kztest::TypeInto(CalendarBar()->TimePicker(), "1345"); },
         [&](Scene& s) {
             const COleDateTime now = KalenderBarModel::MomentOf(*s.doc);
             return now.GetHour() == 13 && now.GetMinute() == 45 && ShowsStored(s.editor, marsId);
         },
         nullptr, false, {}, [](Scene&) { ShowCalendarBar(); }},
        {"Kalender: Vor", true,
         [](Scene&) {
             ClickCalendarTool(ID_STEP_FORWARD);
             kztest::Pump(1200);  // one tick of the stepping
         },
         [&](Scene& s) {
             const bool stepped = g_pMainFrame->StepMode() == ChartStepping::kForward &&
                                  KalenderBarModel::MomentOf(*s.doc) > s.moment;
             g_pMainFrame->StopStepping();
             return stepped && ShowsStored(s.editor, marsId);
         },
         nullptr, false, {}, [](Scene&) { ShowCalendarBar(); }},
        // A new group with its own text database, made from "Horoskop öffnen": the chart
        // then reads that database, which has no text of Mars yet.
        {"Neue Gruppe mit Text-Datenbank", true, [](Scene&) { MakeGroupWithTexts(); },
         [&](Scene& s) {
             return s.doc->m_strTxtDb.ends_with("/" + s_group + ".mdb") &&
                    s.editor->GetValue().empty() && !s.editor->IsModified();
         }},
        {"Beenden, zwei Horoskope", true, [](Scene&) { kztest::ChooseFromMenu(wxID_EXIT); },
         [](Scene&) {
             kztest::Idle();
             return g_pMainFrame == nullptr ||
                    wxDocManager::GetDocumentManager()->GetDocumentsVector().size() < 2;
         },
         nullptr, false,
         [](Scene& s) {
             s.first = App().OpenChartOfId(std::to_string(s_ids.secondId));
             kztest::Pump(300);
         }},
    };
    for (const Road& road : roads) {
        for (const int answer : {IDCANCEL, IDYES, IDNO}) {
            SCOPED_TRACE(std::string(road.name) + (answer == IDYES ? ", Ja" : answer == IDNO ? ", Nein" : ", Abbrechen"));
            MakeTexts();
            Scene s;
            IE = 0;
            if (road.before)
                road.before(s);
            s.doc = Open();
            ASSERT_NE(s.doc, nullptr);
            if (road.opened)
                road.opened(s);
            std::string textId = sunId;
            if (road.inChart) {
                PressCtrlT();
                s.editor = s.doc->m_pChartView->RichView();
                ASSERT_NE(s.editor, nullptr);
                ClickTreeNode(s.doc, kMars);
                textId = marsId;
            } else {
                CRichEditView::Selection() = TextSelection();  // on the Sun's meaning again
                s.window = OpenTextWindow();
                ASSERT_NE(s.window, nullptr);
                s.editor = s.window->Editor();
            }
            ASSERT_EQ(s.editor->TextId(), textId);
            const auto before = Stored(textId);
            ASSERT_TRUE(before);
            ClickAt(s.editor, wxPoint(40, 16));
            wxUIActionSimulator sim;
            sim.Char(WXK_HOME, wxMOD_CONTROL);
            sim.Text("Entwurf ");
            kztest::Pump(200);
            const wxString edited = s.editor->GetValue();
            ASSERT_TRUE(edited.StartsWith("Entwurf "));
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
                ClickAt(dialog->TextButton(), wxPoint(8, dialog->TextButton()->GetSize().y / 2));
                d->EndModal(wxID_OK);
            });
            road.leave(s);
            kztest::Pump(300);
            SetMessageBoxHandler(old);

            ASSERT_EQ(asked.size(), 1u) << (asked.empty() ? std::string() : asked.back());
            EXPECT_EQ(asked[0], "Der Text wurde geändert.\nSoll er in der Text-Datenbank gespeichert werden?");
            EXPECT_EQ(confirmed.size(), road.confirmed ? 1u : 0u);
            EXPECT_EQ(format.Done(), answer == IDYES);
            const auto after = Stored(textId);
            ASSERT_TRUE(after);
            if (answer == IDYES)
                EXPECT_EQ(after->first, "Entwurf " + before->first);
            else
                EXPECT_EQ(after, before);
            if (answer != IDCANCEL) {
                EXPECT_TRUE(road.left(s));
                if (road.textStays) {
                    // The saved words stay on screen; the dropped ones give way to the stored text.
                    EXPECT_EQ(s.editor->GetValue(), answer == IDYES ? edited : RecordShown(textId));
                    EXPECT_FALSE(s.editor->IsModified());
                    EXPECT_EQ(s.editor->TextId(), textId);
                }
            } else {
                EXPECT_FALSE(road.left(s));
                EXPECT_EQ(s.editor->GetValue(), edited);
                EXPECT_EQ(s.editor->GetInsertionPoint(), caret);
                EXPECT_TRUE(s.editor->IsModified());
                EXPECT_EQ(s.editor->TextId(), textId);
                if (road.inChart) {
                    EXPECT_EQ(KalenderBarModel::MomentOf(*s.doc), s.moment);
                    EXPECT_EQ(s.doc->m_strTxtDb, textDatabase);
                    if (s.first) {
                        EXPECT_EQ(wxDocManager::GetDocumentManager()->GetDocumentsVector().size(), 2u)
                            << "the other chart stays open";
                    }
                    EXPECT_TRUE(s.doc->m_pChartView->m_bShowsText);
                    EXPECT_TRUE(s.doc->m_bTextMode);
                    EXPECT_EQ(s.doc->m_pDataView->GetActivePage(), 0);
                    EXPECT_FALSE(Sheet(s.doc).GetTab(1)->GetValue());
                    EXPECT_EQ(Tree(s.doc).GetTree()->GetSelection(), Tree(s.doc).FindNode(kMars));
                } else {
                    EXPECT_EQ(Frame(s.window)->List(ID_TEXT_LIST_BODY)->GetStringSelection(), "Sonne");
                }
                // Left without a question once the change is dropped.
                s.editor->MarkSaved();
                if (s.window)
                    s.window->GetDocument()->Modify(false);
            }
            // A new start reads the shared folder's persons; the roads go on with the test's own.
            if (!g_pMainFrame) {
                ASSERT_TRUE(kztest::StartWithFreshSettings());
                kztest::SizeChartArea(1000, 640);
                s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
            }
            kztest::CloseCharts();
            if (!IsPersonId(s_ids.firstId))
                s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        }
    }
    MakeTexts();
}

}  // namespace
