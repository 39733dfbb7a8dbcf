// The forecast list and its settings as a user works with them, under Xvfb: "Liste" on a
// Prognose shows the coming transits of a person of a persons database made here, the
// chart toolbar's range combo changes their period, a click on a header date moves the
// chart there, and "Einstellungen" (also the planet toolbar's second ring button) opens
// the settings, whose range choice and body list take effect with OK; the dialog shows
// at every moment the period the list then has, and its current day is a day of the
// list. Screenshots of the list for each range at two sizes and of the dialog.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/gauge.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CChartCanvas.h"
#include "CEditDate.h"
#include "CChildFrame.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CListPrognoseView.h"
#include "CMainFrame.h"
#include "COrbisPropertyPage.h"
#include "COrbisWindow.h"
#include "CLongChoice.h"
#include "CRadixBar.h"
#include "CRichEditView.h"
#include "GregorianCalendar.h"
#include "CStatusProgress.h"
#include "CWarningList.h"
#include "CWarningPorgnose.h"
#include "ChartTestSupport.h"
#include "ChartVisibilityCommands.h"
#include "CommandIds.h"
#include "CDateTime.h"
#include "ForecastHeader.h"
#include "KzCommandIds.h"
#include "RadixBarPlanner.h"
#include "RichFileChooser.h"
#include "SettingValues.h"
#include "GifFileChooser.h"
#include "GifTestSupport.h"
#include "MessageCapture.h"
#include "PrintOptions.h"
#include "PrinterSettings.h"
#include "WxTestLoop.h"

namespace {

// A second run at 150 % font size puts its screenshots beside the first ones.
const std::string kShots = std::string(KZ_TEST_OUTPUT_DIR "/forecast/shots") +
                           (std::getenv("KZ_SHOT_SIZE") ? std::string("/") + std::getenv("KZ_SHOT_SIZE") : "");

class ForecastListWindow : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        g_pMainFrame->SetSize(10, 10, 1100, 760);
        kztest::Settle();
    }

    static void TearDownTestSuite() { kztest::CloseProgram(); }
    void TearDown() override { kztest::CloseCharts(); }

    static void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, ToWxId(id));
        g_pMainFrame->GetEventHandler()->ProcessEvent(event);
        kztest::Settle();
    }

    // A Prognose of the person with the list shown.
    static CKairoscopeDoc* OpenList()
    {
        CKairoscopeDoc* doc = kztest::OpenChart(s_ids.firstId);
        if (!doc)
            return nullptr;
        Command(ID_KIND_RADIX + 7);
        Command(ID_FORECAST_LIST);
        return doc;
    }

    // The chart toolbar's range combo set as the user picks an entry.
    static void ChooseRange(int range)
    {
        auto* combo = g_pMainFrame->RadixBar()->Choice();
        ASSERT_NE(combo, nullptr);
        combo->SetSelection(range);
        wxCommandEvent event(wxEVT_CHOICE, combo->GetId());
        event.SetInt(range);
        event.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(event);
        kztest::Settle();
    }

    // "Einstellungen" opened and worked by act, which ends it as a user does.
    static void RunSettings(std::function<void(CWarningPorgnose&)> act)
    {
        kztest::DialogActor settings(wxString::FromUTF8("Einstellungen"), [&](wxDialog* d) {
            auto* dialog = dynamic_cast<CWarningPorgnose*>(d);
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        Command(ID_FORECAST_SETTINGS);
        ASSERT_TRUE(settings.Done());
    }

    static CEditDate* DateField(wxDialog& d, int id) { return dynamic_cast<CEditDate*>(d.FindWindow(id)); }

    // A click that ends the dialog is left to the dialog's own loop: ending it from a
    // nested loop would end only that one.
    static void MouseClick(wxWindow* window, bool endsDialog = false)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(window->ClientToScreen(wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2)));
        kztest::Settle();
        sim.MouseClick();
        if (!endsDialog)
            kztest::Settle();
    }

    static inline kztest::PersonsFixture s_ids;
};

// What the settings dialog shows, read from its three date fields.
struct ShownDates {
    wxString from, to, day;
};

ShownDates DatesShown(wxDialog& d)
{
    const auto field = [&](int id) { return dynamic_cast<CEditDate*>(d.FindWindow(id))->GetValue(); };
    return {field(CWarningPorgnose::IDC_FROM), field(CWarningPorgnose::IDC_TO), field(CWarningPorgnose::IDC_DAY)};
}

wxString DateText(const COleDateTime& t) { return wxString::FromUTF8(CDateTime::DateString(t)); }

// After OK: the list runs from "von:" to "bis:", its last day, and its one marked column
// and the wheel's moment are "Atk. Tag:".
void ExpectListHas(CKairoscopeDoc* doc, const ShownDates& shown)
{
    CListPrognoseView* list = doc->m_pChartView->ForecastList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(DateText(list->Start()), shown.from);
    EXPECT_EQ(DateText(list->Start() + COleDateTimeSpan(0, list->Grid().PeriodHours() - 24, 0, 0)), shown.to);
    EXPECT_EQ(DateText(doc->LastPeriodDay()), shown.to);
    EXPECT_EQ(DateText(doc->m_dtTransitMoment), shown.day);
    const ForecastHeader header(list->Range(), list->Start(), list->Grid());
    const auto cells = header.Cells(doc->m_dtTransitMoment);
    const auto marked = std::count_if(cells.begin(), cells.end(), [](const auto& cell) { return cell.bHighlighted; });
    EXPECT_EQ(marked, 1) << "one column holds the current day";
    // The wheel under the list was computed for that day.
    const MomentRecord& m = doc->m_mrChart;
    EXPECT_EQ(DateText(COleDateTime(m.nYear, m.nMonth, m.nDay, 0, 0, 0)), shown.day);
}

TEST_F(ForecastListWindow, RangesRowsAndHeaderClick)
{
    CKairoscopeDoc* doc = OpenList();
    ASSERT_NE(doc, nullptr);
    CListPrognoseView* list = doc->m_pChartView->ForecastList();
    ASSERT_NE(list, nullptr);

    auto* progress = dynamic_cast<CStatusProgress*>(g_pMainFrame->ProgressOfWork());
    ASSERT_NE(progress, nullptr);
    ASSERT_EQ(doc->m_pProgressSink, progress);
    const int shown = progress->ShowCount();
    const char* names[] = {"8-tage", "1-monat", "1-jahr"};
    const int expectedCells[] = {8, -1, 12};
    for (int range = 0; range < 3; ++range) {
        SCOPED_TRACE(names[range]);
        ChooseRange(range);
        ASSERT_EQ(doc->m_pChartView->ForecastList(), list) << "the list stays for another range";
        EXPECT_EQ(list->Range(), range);
        if (expectedCells[range] > 0) {
            EXPECT_EQ(list->Grid().Cells(), expectedCells[range]);
        }
        EXPECT_GT(list->Lines().LineCount(), 0) << "a person's transits give rows";
        // The first bar answers the mouse with its tooltip.
        const auto* line = list->Lines().GetLineAt(0);
        ASSERT_NE(line, nullptr);
        const ForecastHeader header(list->Range(), list->Start(), list->Grid());
        const int y = 30 - list->ScrollPosition();
        const int x = header.XOf(line->front().m_dtFrom, list->GetClientSize().x) + 2;
        EXPECT_NE(list->TooltipAt(wxPoint(x, y)), "");
        kztest::Idle();
        kztest::ShotOfWindow(g_pMainFrame, kShots, std::string("list-") + names[range] + "-1100");
        g_pMainFrame->SetSize(10, 10, 860, 620);
        kztest::PumpUntil([&] { return list->GetSize() == doc->m_pChartView->Canvas()->GetClientSize(); }, 1500);
        kztest::ShotOfWindow(g_pMainFrame, kShots, std::string("list-") + names[range] + "-860");
        g_pMainFrame->SetSize(10, 10, 1100, 760);
        kztest::Settle();
    }

    // Only the year's 180-odd steps take long enough for the status bar's gauge.
    EXPECT_EQ(progress->ShowCount(), shown + 1);
    EXPECT_GT(progress->Upper(), 120);
    EXPECT_FALSE(g_pMainFrame->Progress()->IsShown()) << "hidden again after the work";

    // A click on the fourth month of the year moves the chart to its first day.
    const ForecastHeader header(list->Range(), list->Start(), list->Grid());
    const int width = list->GetClientSize().x;
    const int x = ForecastHeader::kLeftMargin + static_cast<int>(3.5 * header.CellWidth(width));
    kztest::ClickAt(list, wxPoint(x, 10));
    EXPECT_EQ(doc->m_dtTransitMoment, header.ClickMoment(3));
    EXPECT_EQ(doc->m_dtTransitMoment.GetDay(), 1);
    EXPECT_EQ(doc->m_mrChart.nDay, 1) << "the chart was computed for the chosen moment";
    EXPECT_EQ(doc->m_mrChart.nMonth, header.ClickMoment(3).GetMonth());

    // Switching the conjunction off runs the list's range again without it.
    const auto conjunctions = [&] {
        int n = 0;
        for (int i = 0; const auto* line = list->Lines().GetLineAt(i); ++i)
            for (const auto& bar : *line)
                n += bar.m_nAspect == 0 ? 1 : 0;
        return n;
    };
    ASSERT_GT(conjunctions(), 0);
    Command(kAspectCommands[0]);
    ASSERT_EQ(doc->m_pChartView->ForecastList(), list);
    EXPECT_EQ(conjunctions(), 0);
    Command(kAspectCommands[0]);
    EXPECT_GT(conjunctions(), 0);
}

// The full-screen presentation shows the list in the picture's place; afterwards the
// list covers the chart view again.
TEST_F(ForecastListWindow, FullScreenShowsTheList)
{
    CKairoscopeDoc* doc = OpenList();
    ASSERT_NE(doc, nullptr);
    CListPrognoseView* list = doc->m_pChartView->ForecastList();
    ASSERT_NE(list, nullptr);
    const wxString title = doc->m_pChildFrame->GetTitle();
    // The tooltip of the first line's last bar, which begins well into the period, before
    // and after the presentation drew the list at the screen's size.
    const auto* line = list->Lines().GetLineAt(0);
    ASSERT_NE(line, nullptr);
    const auto& last = *std::max_element(line->begin(), line->end(),
                                         [](const auto& a, const auto& b) { return a.m_dtFrom < b.m_dtFrom; });
    ASSERT_GT((last.m_dtFrom - list->Start()).GetTotalDays(), 2.0);
    const ForecastHeader bars(list->Range(), list->Start(), list->Grid());
    const wxPoint firstBar(bars.XOf(last.m_dtFrom, list->GetClientSize().x) + 2, 30 - list->ScrollPosition());
    kztest::Idle();
    const std::string tip = list->TooltipAt(firstBar);
    ASSERT_NE(tip, "");
    std::string tipDuring;
    wxColour header;
    kztest::DialogActor presentation(title, [&](wxDialog* d) {
        kztest::ShotOfWindow(d, kShots, "fullscreen-list");
        // Where the window's own picture stays on the screen (a compositing desktop) it is
        // not painted again afterwards: its tooltips must not have moved meanwhile.
        tipDuring = list->TooltipAt(firstBar);
        // The list's header band stands at the top of the presentation.
        wxClientDC dc(d->GetChildren().front());
        dc.GetPixel(5, 5, &header);
        d->EndModal(wxID_OK);
    });
    Command(ID_FULL_SCREEN);
    ASSERT_TRUE(presentation.Done());
    EXPECT_EQ(header, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    ASSERT_EQ(doc->m_pChartView->ForecastList(), list);
    EXPECT_EQ(list->GetSize(), doc->m_pChartView->Canvas()->GetClientSize());
    EXPECT_EQ(tipDuring, tip);
    EXPECT_EQ(list->TooltipAt(firstBar), tip);

    // A touch-pad's third of a notch scrolls a third of a notch's three lines.
    g_pMainFrame->SetSize(10, 10, 860, 360);
    kztest::PumpUntil([&] { return list->GetSize() == doc->m_pChartView->Canvas()->GetClientSize(); }, 1500);
    ASSERT_GT(list->Lines().ContentHeight(), list->GetClientSize().y + 30) << "the list scrolls";
    for (int i = 0; i < 3; ++i) {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = -40;
        wheel.m_wheelDelta = 120;
        wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        list->GetEventHandler()->ProcessEvent(wheel);
        EXPECT_EQ(list->ScrollPosition(), 10 * (i + 1));
    }
    g_pMainFrame->SetSize(10, 10, 1100, 760);
    kztest::Settle();
}

TEST_F(ForecastListWindow, SettingsChangeRangeAndBodies)
{
    CKairoscopeDoc* doc = OpenList();
    ASSERT_NE(doc, nullptr);
    ChooseRange(1);
    std::copy(std::begin(kDefaultUserPlSettings), std::end(kDefaultUserPlSettings), UserPlSettings);

    // "Einstellungen": the year chosen, the Moon double-clicked, OK.
    kztest::DialogActor settings(wxString::FromUTF8("Einstellungen"), [](wxDialog* d) {
        auto* dialog = dynamic_cast<CWarningPorgnose*>(d);
        ASSERT_NE(dialog, nullptr);
        kztest::ShotOfWindow(d, kShots, "settings-dialog");
        // "von:" typed with Enter: "bis:" follows by the month, the current day goes along.
        auto* from = dynamic_cast<CEditDate*>(d->FindWindow(CWarningPorgnose::IDC_FROM));
        auto* to = dynamic_cast<CEditDate*>(d->FindWindow(CWarningPorgnose::IDC_TO));
        auto* day = dynamic_cast<CEditDate*>(d->FindWindow(CWarningPorgnose::IDC_DAY));
        ASSERT_TRUE(from && to && day);
        kztest::TypeInto(from, "01022024");
        EXPECT_EQ(to->GetValue(), "29.02.2024");
        EXPECT_EQ(day->GetValue(), "01.02.2024");
        kztest::TypeInto(day, "15052024");
        EXPECT_EQ(day->GetValue(), "29.02.2024") << "the current day stays a day of the list";
        auto* range = dynamic_cast<wxChoice*>(d->FindWindow(CWarningPorgnose::IDC_RANGE));
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->GetSelection(), 1);
        range->SetSelection(2);
        wxCommandEvent chosen(wxEVT_CHOICE, range->GetId());
        chosen.SetInt(2);
        chosen.SetEventObject(range);
        range->GetEventHandler()->ProcessEvent(chosen);
        CWarningList* bodies = dialog->BodyList();
        const wxRect moonRow = bodies->GetItemRect(1);
        wxGetTopLevelParent(bodies)->Raise();
        kztest::Settle();
        wxUIActionSimulator sim;
        sim.MouseMove(bodies->ClientToScreen(moonRow.GetPosition() + wxPoint(60, moonRow.height / 2)));
        kztest::Settle();
        sim.MouseDblClick();
        kztest::WaitUntil([&] { return dialog->Settings().IsSelected(2, 1); }, "the double click to add the Moon");
        kztest::Settle();
        EXPECT_TRUE(dialog->Settings().IsSelected(2, 1)) << "the Moon joins the year";
        kztest::ShotOfWindow(d, kShots, "settings-dialog-year");
        // The click is left to the dialog's own loop: ending it from a nested loop
        // would end only that one.
        wxWindow* ok = d->FindWindow(wxID_OK);
        sim.MouseMove(ok->ClientToScreen(wxPoint(ok->GetClientSize().x / 2, ok->GetClientSize().y / 2)));
        kztest::Settle();
        sim.MouseClick();
    });
    Command(ID_FORECAST_SETTINGS);
    ASSERT_TRUE(settings.Done());
    EXPECT_EQ(UserPlSettings[2], 8160 | 2);
    EXPECT_EQ(UserPlSettings[1], 8189);
    CListPrognoseView* list = doc->m_pChartView->ForecastList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Range(), 2) << "the list shows the year chosen";
    EXPECT_EQ(g_pMainFrame->RadixBar()->GetChoiceSelection(), 2);
    EXPECT_EQ(doc->m_dtTransitMoment.GetHour(), 0);

    // The planet toolbar's second ring button opens the settings on a Prognose; Cancel
    // keeps the bodies.
    kztest::DialogActor cancel(wxString::FromUTF8("Einstellungen"), [](wxDialog* d) { d->EndModal(wxID_CANCEL); });
    Command(ID_PLANETS_OUTER);
    EXPECT_TRUE(cancel.Done());
    EXPECT_EQ(UserPlSettings[2], 8160 | 2);
    std::copy(std::begin(kDefaultUserPlSettings), std::end(kDefaultUserPlSettings), UserPlSettings);
}

// The dates typed take effect however the field is left: by Tab, by a click elsewhere,
// or by OK straight away. The document's period and the list's first and last cells are
// what was typed, "bis:" the last day; the other dates follow by the range.
TEST_F(ForecastListWindow, SettingsDatesCoupleWhenTheFieldIsLeft)
{
    CKairoscopeDoc* doc = OpenList();
    ASSERT_NE(doc, nullptr);
    struct Case {
        const char* what;
        int range;
        int field;        // the field typed into
        const char* typed;
        const char* leave;  // "tab", "click" or "ok"
        COleDateTime from, lastDay;  // "von:" and "bis:", the list's first and last cells
    } const cases[] = {
        {"von: and Tab, 1 Monat", 1, CWarningPorgnose::IDC_FROM, "01032027", "tab", COleDateTime(2027, 3, 1, 0, 0, 0),
         COleDateTime(2027, 3, 31, 0, 0, 0)},
        {"bis: and a click on Atk. Tag, 8 Tage", 0, CWarningPorgnose::IDC_TO, "10032027", "click",
         COleDateTime(2027, 3, 3, 0, 0, 0), COleDateTime(2027, 3, 10, 0, 0, 0)},
        {"bis: and Tab, 1 Monat", 1, CWarningPorgnose::IDC_TO, "31052027", "tab", COleDateTime(2027, 5, 1, 0, 0, 0),
         COleDateTime(2027, 5, 31, 0, 0, 0)},
        {"von: and OK, 1 Monat", 1, CWarningPorgnose::IDC_FROM, "05052027", "ok", COleDateTime(2027, 5, 5, 0, 0, 0),
         COleDateTime(2027, 6, 4, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChooseRange(c.range);
        wxString shownTo;
        RunSettings([&](CWarningPorgnose& d) {
            CEditDate* field = DateField(d, c.field);
            kztest::TypeInto(field, c.typed, false);  // typed over, without Enter
            const std::string leave = c.leave;
            if (leave == "tab") {
                wxUIActionSimulator sim;
                sim.Char(WXK_TAB);
                kztest::WaitUntil([&] { return wxWindow::FindFocus() != field; }, "Tab to leave the field");
                kztest::Settle();
            } else if (leave == "click") {
                MouseClick(DateField(d, CWarningPorgnose::IDC_DAY));
            }
            shownTo = DateField(d, CWarningPorgnose::IDC_TO)->GetValue();
            MouseClick(d.FindWindow(wxID_OK), true);
        });
        EXPECT_EQ(DateOnly(doc->m_dtPeriodStart), c.from);
        EXPECT_EQ(doc->LastPeriodDay(), c.lastDay);
        if (std::string(c.leave) != "ok") {
            EXPECT_EQ(shownTo, wxString::FromUTF8(CDateTime::DateString(c.lastDay))) << "bis: followed on leaving";
        }
        CListPrognoseView* list = doc->m_pChartView->ForecastList();
        ASSERT_NE(list, nullptr);
        const auto cells = ForecastHeader(list->Range(), list->Start(), list->Grid()).Cells(doc->m_dtTransitMoment);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front().dtDate, c.from);
        EXPECT_EQ(cells.back().dtDate, c.lastDay);
    }

    // "Aktuelles Datum" starts the period today; Cancel after another range keeps the new
    // period, as a range chosen takes effect at once, and the list shows it, but not an
    // edited body.
    ChooseRange(1);
    PrActualDay = 0;
    const COleDateTime today = DateOnly(COleDateTime::GetCurrentTime());
    const int yearMask = UserPlSettings[2];
    ShownDates shown;
    RunSettings([&](CWarningPorgnose& d) {
        MouseClick(d.FindWindow(CWarningPorgnose::IDC_ACTUAL_DAY));
        EXPECT_EQ(PrActualDay, 1);
        EXPECT_EQ(DateField(d, CWarningPorgnose::IDC_FROM)->GetValue(),
                  wxString::FromUTF8(CDateTime::DateString(today)));
        auto* range = dynamic_cast<wxChoice*>(d.FindWindow(CWarningPorgnose::IDC_RANGE));
        range->SetSelection(2);
        wxCommandEvent chosen(wxEVT_CHOICE, range->GetId());
        chosen.SetInt(2);
        chosen.SetEventObject(range);
        range->GetEventHandler()->ProcessEvent(chosen);
        d.BodyList()->SetSelection(1);
        wxCommandEvent twice(wxEVT_LISTBOX_DCLICK, d.BodyList()->GetId());
        twice.SetInt(1);
        twice.SetEventObject(d.BodyList());
        d.BodyList()->GetEventHandler()->ProcessEvent(twice);
        shown = DatesShown(d);
        MouseClick(d.FindWindow(wxID_CANCEL), true);
    });
    // The list follows the period kept, its current day marked.
    ExpectListHas(doc, shown);
    EXPECT_EQ(g_pMainFrame->RadixBar()->GetChoiceSelection(), kForecastYear);
    const int year = today.GetYear();
    const int yearDays = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 366 : 365;
    EXPECT_EQ(DateOnly(doc->m_dtPeriodEnd), today + COleDateTimeSpan(yearDays, 0, 0, 0)) << "the year's period stays";
    EXPECT_EQ(UserPlSettings[2], yearMask) << "the bodies are not taken over";
    PrActualDay = 0;

    // The chart toolbar's tool of the dialog names it.
    EXPECT_EQ(g_pMainFrame->RadixBar()->GetToolShortHelp(ToWxId(ID_FORECAST_SETTINGS)), "Einstellungen");
    // The window's tab names the chart kind shown.
    EXPECT_NE(doc->m_pChildFrame->GetTitle().Find("Prognose:"), wxNOT_FOUND) << doc->m_pChildFrame->GetTitle();
    kztest::ShotOfWindow(g_pMainFrame, kShots, "prognose-tab-title");
}

// Each choice of "Darstellung", taken with the arrow keys, starts its period at once and
// shows it whole: "von:" by "Aktuelles Datum", "bis:" the list's last day, the current day
// one of its days. OK applies exactly that.
struct RangeChoice {
    const char* name;
    int range;
    bool fromToday;  // "Aktuelles Datum"
};

class ForecastRangeChoice : public ForecastListWindow, public testing::WithParamInterface<RangeChoice> {};

TEST_P(ForecastRangeChoice, ShowsThePeriodOkApplies)
{
    const RangeChoice& c = GetParam();
    CKairoscopeDoc* doc = OpenList();
    ASSERT_NE(doc, nullptr);
    // Another range, and "von:" moved away from today, as the user had them.
    const int before = (c.range + 1) % 3;
    ChooseRange(before);
    PrActualDay = c.fromToday ? 1 : 0;
    ShownDates shown;
    RunSettings([&](CWarningPorgnose& d) {
        kztest::TypeInto(DateField(d, CWarningPorgnose::IDC_FROM), "01052027");
        auto* range = dynamic_cast<wxChoice*>(d.FindWindow(CWarningPorgnose::IDC_RANGE));
        ASSERT_EQ(range->GetSelection(), before);
        range->SetFocus();
        kztest::Settle();
        wxUIActionSimulator sim;
        for (int i = before; i != c.range; i += c.range > before ? 1 : -1)
            sim.Char(c.range > before ? WXK_DOWN : WXK_UP);
        ASSERT_TRUE(kztest::PumpUntil([&] { return range->GetSelection() == c.range; }, 2000));
        kztest::Settle();
        shown = DatesShown(d);
        kztest::ShotOfWindow(&d, kShots, std::string("settings-range-") + c.name);
        MouseClick(d.FindWindow(wxID_OK), true);
    });
    // The period starts today, or on the first of this month or year.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const COleDateTime today = DateOnly(now);
    const COleDateTime first = c.fromToday ? today
                               : c.range == kForecastYear ? COleDateTime(now.GetYear(), 1, 1, 0, 0, 0)
                                                          : COleDateTime(now.GetYear(), now.GetMonth(), 1, 0, 0, 0);
    EXPECT_EQ(shown.from, DateText(first));
    ExpectListHas(doc, shown);
    EXPECT_EQ(g_pMainFrame->RadixBar()->GetChoiceSelection(), c.range);
    PrActualDay = 0;
}

INSTANTIATE_TEST_SUITE_P(Darstellung, ForecastRangeChoice,
                         testing::Values(RangeChoice{"EightDays", kForecastEightDays, false},
                                         RangeChoice{"Month", kForecastMonth, false},
                                         RangeChoice{"Year", kForecastYear, false},
                                         RangeChoice{"YearFromToday", kForecastYear, true}),
                         [](const testing::TestParamInfo<RangeChoice>& info) { return std::string(info.param.name); });

// A "bis:" typed and left by Tab is the list's last day: "von:" follows, and the current
// day becomes that day; after OK it is the list's last and marked column and the wheel's.
struct TypedEnd {
    const char* name;
    int range;
    const char* typed;
    COleDateTime from, lastDay;
};

class ForecastTypedEnd : public ForecastListWindow, public testing::WithParamInterface<TypedEnd> {};

TEST_P(ForecastTypedEnd, IsMarkedInTheList)
{
    const TypedEnd& c = GetParam();
    CKairoscopeDoc* doc = OpenList();
    ASSERT_NE(doc, nullptr);
    ChooseRange(c.range);
    ShownDates shown;
    RunSettings([&](CWarningPorgnose& d) {
        kztest::TypeInto(DateField(d, CWarningPorgnose::IDC_TO), c.typed, false);
        wxUIActionSimulator().Char(WXK_TAB);
        kztest::WaitUntil([&] { return wxWindow::FindFocus() != DateField(d, CWarningPorgnose::IDC_TO); }, "Tab to leave \"bis:\"");
        kztest::Settle();
        shown = DatesShown(d);
        MouseClick(d.FindWindow(wxID_OK), true);
    });
    EXPECT_EQ(shown.from, DateText(c.from));
    EXPECT_EQ(shown.day, DateText(c.lastDay));
    ExpectListHas(doc, shown);
    kztest::Idle();
    kztest::ShotOfWindow(g_pMainFrame, kShots, std::string("list-bis-") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Bis, ForecastTypedEnd,
    testing::Values(TypedEnd{"EightDays", kForecastEightDays, "31052027", COleDateTime(2027, 5, 24, 0, 0, 0),
                             COleDateTime(2027, 5, 31, 0, 0, 0)},
                    TypedEnd{"Month", kForecastMonth, "31052027", COleDateTime(2027, 5, 1, 0, 0, 0),
                             COleDateTime(2027, 5, 31, 0, 0, 0)},
                    TypedEnd{"Year", kForecastYear, "31052027", COleDateTime(2026, 6, 1, 0, 0, 0),
                             COleDateTime(2027, 5, 31, 0, 0, 0)}),
    [](const testing::TestParamInfo<TypedEnd>& info) { return std::string(info.param.name); });

// The raw red, green and blue of a picture file as ImageMagick decodes it, at its size.
std::string DecodedRgb(const std::string& path)
{
    std::string out;
    EXPECT_EQ(std::system(("convert '" + path + "' -alpha off '" + path + ".rgb'").c_str()), 0) << path;
    std::ifstream in(path + ".rgb", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The dark pixels (text and lines) of a band of rows of a raw picture of that width.
std::vector<bool> DarkPixels(const std::string& rgb, int width, int rows)
{
    std::vector<bool> dark;
    for (int i = 0; i < width * rows && 3 * static_cast<size_t>(i) + 2 < rgb.size(); ++i) {
        const int sum = static_cast<unsigned char>(rgb[3 * i]) + static_cast<unsigned char>(rgb[3 * i + 1]) +
                        static_cast<unsigned char>(rgb[3 * i + 2]);
        dark.push_back(sum < 300);
    }
    return dark;
}

// "Export Graphik" of a Prognose showing its list writes the list: decoded by ImageMagick,
// the GIF holds the whole list and its header band the dates the screen shows there.
TEST_F(ForecastListWindow, TheExportedGifShowsTheList)
{
    CKairoscopeDoc* doc = OpenList();
    ASSERT_NE(doc, nullptr);
    ChooseRange(0);
    CListPrognoseView* list = doc->m_pChartView->ForecastList();
    ASSERT_NE(list, nullptr);
    const std::string folder = kztest::MakeTempDir("forecast-gif");
    SetGifFileAsker([&](wxWindow*, const std::string&) -> std::optional<std::string> { return folder + "/prognose"; });
    kztest::ChooseFromMenu(ID_EXPORT_GRAPHIC);
    SetGifFileAsker({});
    const std::string gif = folder + "/prognose.gif";
    ASSERT_TRUE(std::filesystem::exists(gif));
    std::filesystem::copy_file(gif, kShots + "/prognose-list-export.gif", std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(std::system(("convert '" + gif + "' '" + kShots + "/prognose-list-export.png'").c_str()), 0);

    // At least as wide as the list shows (wider when its labels need more room, as with
    // larger fonts) and as high as all its lines.
    const wxSize size = list->GetClientSize();
    const int height = std::max(size.y, list->Lines().ContentHeight() + ForecastHeader::kHeight + 10);
    std::string identified;
    ASSERT_TRUE(kztest::RunCapture("identify -format '%w %h' '" + gif + "'", identified));
    int gifWidth = 0, gifHeight = 0;
    ASSERT_EQ(std::sscanf(identified.c_str(), "%d %d", &gifWidth, &gifHeight), 2) << identified;
    EXPECT_GE(gifWidth, size.x);
    EXPECT_EQ(gifHeight, height);
    if (gifWidth != size.x) {
        const std::vector<bool> header = DarkPixels(DecodedRgb(gif), gifWidth, ForecastHeader::kHeight);
        EXPECT_GT(std::count(header.begin(), header.end(), true), 150) << "the header's dates are drawn";
        return;
    }

    // The list on the screen, its header band compared with the file's.
    wxGetTopLevelParent(list)->Raise();
    list->Refresh();
    list->Update();
    kztest::Settle();
    const wxPoint at = list->GetScreenPosition();
    const std::string screen = kShots + "/prognose-list-screen.png";
    ASSERT_TRUE(kztest::ScreenShot(at.x, at.y, size.x, size.y, screen));
    const std::vector<bool> shown = DarkPixels(DecodedRgb(screen), size.x, ForecastHeader::kHeight);
    const std::vector<bool> written = DarkPixels(DecodedRgb(gif), size.x, ForecastHeader::kHeight);
    ASSERT_EQ(shown.size(), written.size());
    // A dark pixel agrees when the other picture has one at most a pixel away: the GIF's
    // few colours put the edges of the letters a little differently.
    const auto darkNear = [&](const std::vector<bool>& dark, int i) {
        const int x = i % size.x, y = i / size.x;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && nx < size.x && ny >= 0 && ny < ForecastHeader::kHeight && dark[ny * size.x + nx])
                    return true;
            }
        return false;
    };
    int both = 0, either = 0;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        if (!shown[i] && !written[i])
            continue;
        ++either;
        both += shown[i] ? darkNear(written, i) : darkNear(shown, i);
    }
    RecordProperty("header_dark_pixels", either);
    EXPECT_GT(both, 150) << "the header's dates are drawn";
    EXPECT_GE(both * 10, either * 9) << both << " of " << either << " dark pixels of the header agree";
}

// "Fenster > Nebeneinander" with four windows (a Synastrie, a Radix, the forecast list and
// the orb editor), in the window as it is and in a smaller one: the orb editor's buttons
// are on its page or reached with its scroll bar, and the forecast's GIF export is the
// list's own size, not the narrow column's. Screenshots of both sizes beside the test.
TEST_F(ForecastListWindow, FourWindowsSideBySide)
{
    CKairoscopeDoc* synastrie = kztest::OpenChartAsKind(s_ids.firstId, kChartSynastrie, s_ids.secondId);
    ASSERT_NE(synastrie, nullptr);
    ASSERT_NE(kztest::OpenChart(s_ids.secondId), nullptr);
    CKairoscopeDoc* forecast = OpenList();
    ASSERT_NE(forecast, nullptr);
    CListPrognoseView* list = forecast->m_pChartView->ForecastList();
    ASSERT_NE(list, nullptr);
    Command(ID_ORBS);
    ASSERT_NE(g_pOrbisFrame, nullptr);
    kztest::ChooseFromMenu(ID_TILE);
    for (const wxSize frame : {wxSize(1100, 760), wxSize(800, 600)}) {
        const std::string size = std::to_string(frame.x) + "x" + std::to_string(frame.y);
        SCOPED_TRACE(size);
        g_pMainFrame->SetSize(10, 10, frame.x, frame.y);
        kztest::PumpUntil([&] { return g_pMainFrame->GetSize() == frame; }, 3000);
        kztest::Settle();
        // Each button of the orb page lies within the page's scrolled area, and a button
        // beyond its window is reached with the page's scroll bar.
        auto* sheet = dynamic_cast<wxNotebook*>(g_pOrbisFrame->GetChildren().GetFirst()->GetData());
        ASSERT_NE(sheet, nullptr);
        auto* page = dynamic_cast<COrbisPropertyPage*>(sheet->GetCurrentPage());
        ASSERT_NE(page, nullptr);
        const wxSize visible = page->GetClientSize();
        for (const int id : {COrbisPropertyPage::ID_OK, COrbisPropertyPage::ID_CANCEL, COrbisPropertyPage::ID_APPLY}) {
            wxWindow* button = page->FindWindow(id);
            ASSERT_NE(button, nullptr);
            const wxRect r = button->GetRect();
            const bool shown = r.GetRight() <= visible.x && r.GetBottom() <= visible.y;
            const bool reachable = (r.GetRight() <= visible.x || page->HasScrollbar(wxHORIZONTAL)) &&
                                   (r.GetBottom() <= visible.y || page->HasScrollbar(wxVERTICAL));
            EXPECT_TRUE(shown || reachable) << id << " at " << r.x << "," << r.y << " in " << visible.x << "x"
                                            << visible.y;
        }
        kztest::ShotOfWindow(g_pMainFrame, kShots, "nebeneinander-" + size);

        // The narrow column's forecast exported at the list's own width.
        const std::string folder = kztest::MakeTempDir("forecast-tile-gif");
        SetGifFileAsker([&](wxWindow*, const std::string&) -> std::optional<std::string> { return folder + "/prognose"; });
        forecast->m_pChildFrame->Activate();
        kztest::PumpUntil([&] { return g_pMainFrame->ActiveChartDoc() == forecast; }, 2000);
        kztest::ChooseFromMenu(ID_EXPORT_GRAPHIC);
        SetGifFileAsker({});
        std::string identified;
        ASSERT_TRUE(kztest::RunCapture("identify -format '%w %h' '" + folder + "/prognose.gif'", identified));
        int width = 0, height = 0;
        ASSERT_EQ(std::sscanf(identified.c_str(), "%d %d", &width, &height), 2) << identified;
        EXPECT_GT(width, list->GetClientSize().x) << "the column is " << list->GetClientSize().x << " wide";
        EXPECT_GE(width, 400);
        std::filesystem::copy_file(folder + "/prognose.gif", kShots + "/nebeneinander-prognose-" + size + ".gif",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    g_pMainFrame->SetSize(10, 10, 1100, 760);
    kztest::CloseOrbEditor();
}

// "von:" typed, Tab, "bis:" typed and OK at once, before anything was coupled: the field
// typed last wins, and the other way round.
TEST_F(ForecastListWindow, TheDateTypedLastWins)
{
    CKairoscopeDoc* doc = OpenList();
    ASSERT_NE(doc, nullptr);
    ChooseRange(1);
    const struct {
        const char* what;
        int first, second;
        const char *firstTyped, *secondTyped;
        COleDateTime from, lastDay;
    } cases[] = {
        {"von: then bis:", CWarningPorgnose::IDC_FROM, CWarningPorgnose::IDC_TO, "10062027", "31052027",
         COleDateTime(2027, 5, 1, 0, 0, 0), COleDateTime(2027, 5, 31, 0, 0, 0)},
        {"bis: then von:", CWarningPorgnose::IDC_TO, CWarningPorgnose::IDC_FROM, "31052027", "10062027",
         COleDateTime(2027, 6, 10, 0, 0, 0), COleDateTime(2027, 7, 9, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunSettings([&](CWarningPorgnose& d) {
            kztest::TypeInto(DateField(d, c.first), c.firstTyped, false);
            // Tab (Shift+Tab back to "von:"), the second date typed and OK clicked in one go.
            wxUIActionSimulator sim;
            sim.Char(WXK_TAB, c.second == CWarningPorgnose::IDC_TO ? wxMOD_NONE : wxMOD_SHIFT);
            sim.Char(WXK_HOME);
            sim.Text(c.secondTyped);
            MouseClick(d.FindWindow(wxID_OK), true);
        });
        EXPECT_EQ(DateOnly(doc->m_dtPeriodStart), c.from);
        EXPECT_EQ(doc->LastPeriodDay(), c.lastDay);
    }
}

// The settings opened on a chart whose period another range left: its list shows one
// range, and the range chosen last, in another chart window, is another. The dialog
// shows that range from the period's start with "bis:" the last day of its list, and OK
// applies it; the list, the printed cover and the printed chart page's heading then end
// with that day.
struct StoredPeriod {
    const char* name;
    int listed;  // the range of the chart's list
    int chosen;  // the range chosen in the other chart
};
void PrintTo(const StoredPeriod& c, std::ostream* out) { *out << c.name; }

class ForecastStoredPeriod : public ForecastListWindow, public testing::WithParamInterface<StoredPeriod> {};

TEST_P(ForecastStoredPeriod, BisIsTheLastDayEverywhere)
{
    const StoredPeriod& c = GetParam();
    CKairoscopeDoc* doc = OpenList();
    ASSERT_NE(doc, nullptr);
    ChooseRange(c.listed);
    CKairoscopeDoc* other = kztest::OpenChart(s_ids.secondId);
    ASSERT_NE(other, nullptr);
    Command(ID_KIND_RADIX + 7);
    Command(ID_FORECAST_LIST);
    ChooseRange(c.chosen);
    doc->m_pChildFrame->Activate();
    kztest::WaitUntil([&] { return g_pMainFrame->ActiveChartDoc() == doc; }, "the first chart active");
    ASSERT_EQ(g_pMainFrame->ActiveChartDoc(), doc);

    // The period's start, and the last day of the chosen range's list from it.
    const COleDateTime start = DateOnly(doc->m_dtPeriodStart);
    const int year = start.GetYear();
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days = c.chosen == kForecastEightDays ? 8
                     : c.chosen == kForecastMonth   ? DaysInMonth(start.GetMonth(), year)
                                                    : (leap ? 366 : 365);
    const COleDateTime last = start + COleDateTimeSpan(days - 1, 0, 0, 0);
    ASSERT_NE(doc->LastPeriodDay(), last) << "the chart's period is another range's";

    ShownDates shown;
    RunSettings([&](CWarningPorgnose& d) {
        shown = DatesShown(d);
        kztest::ShotOfWindow(&d, kShots, std::string("settings-stored-") + c.name);
        MouseClick(d.FindWindow(wxID_OK), true);
    });
    EXPECT_EQ(shown.from, DateText(start));
    EXPECT_EQ(shown.to, DateText(last));
    ExpectListHas(doc, shown);
    EXPECT_EQ(doc->m_pChartView->ForecastList()->Range(), c.chosen);

    SetPrintOptions(PrintOption::kDefault);
    const std::string pdf = kShots + "/bis-" + c.name + ".pdf";
    std::string error;
    ASSERT_TRUE(doc->m_pChartView->PrintToPdf(pdf, error)) << error;
    const std::string cover = kztest::ToolOutput("pdftotext -f 1 -l 1 -layout '" + pdf + "' -");
    const std::string to = shown.to.utf8_string();
    EXPECT_NE(cover.find("bis " + to), std::string::npos) << cover;
    EXPECT_EQ(cover.find("bis " + DateText(last + COleDateTimeSpan(1, 0, 0, 0)).utf8_string()), std::string::npos)
        << cover;
    const std::string chartPage = kztest::ToolOutput("pdftotext -f 2 -l 2 -layout '" + pdf + "' -");
    EXPECT_NE(chartPage.find(shown.from.utf8_string() + " - " + to), std::string::npos) << chartPage;
    kztest::ToolOutput("pdftoppm -r 40 -png -f 1 -l 2 '" + pdf + "' '" + kShots + "/bis-" + c.name + "'");
}

INSTANTIATE_TEST_SUITE_P(Darstellung, ForecastStoredPeriod,
                         testing::Values(StoredPeriod{"EightDaysOnAYear", kForecastYear, kForecastEightDays},
                                         StoredPeriod{"MonthOnEightDays", kForecastEightDays, kForecastMonth},
                                         StoredPeriod{"YearOnAMonth", kForecastMonth, kForecastYear}),
                         [](const testing::TestParamInfo<StoredPeriod>& info) { return std::string(info.param.name); });

// The dates of a text in the form the lists write them, in order.
std::vector<std::string> DatesIn(const std::string& text)
{
    static const std::regex date(R"(\d\d\.\d\d\.\d\d\d\d)");
    std::vector<std::string> dates;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), date); it != std::sregex_iterator(); ++it)
        dates.push_back(it->str());
    return dates;
}

COleDateTime DateOf(const std::string& text)
{
    return COleDateTime(std::stoi(text.substr(6)), std::stoi(text.substr(3, 2)), std::stoi(text.substr(0, 2)), 0, 0, 0);
}

// The rows of the list pages of a printed PDF file as "vom - bis", every grid's; the
// headings (" 01.12.2026 - 30.11.2027") are the period, no row.
std::multiset<std::string> PrintedRows(const std::string& pdf)
{
    std::multiset<std::string> rows;
    std::istringstream text(kztest::ToolOutput("pdftotext -layout '" + pdf + "' -"));
    for (std::string line; std::getline(text, line);) {
        if (line.find(" - ") != std::string::npos)
            continue;
        const std::vector<std::string> dates = DatesIn(line);
        for (size_t i = 0; i + 1 < dates.size(); i += 2)
            rows.insert(dates[i] + " - " + dates[i + 1]);
    }
    return rows;
}

// How the list's period is set: a range from the toolbar, or a "bis:" typed in the
// settings over a range.
struct ListedPeriod {
    const char* name;
    int range;
    const char* typedEnd;  // null: the range as the toolbar chose it
};
void PrintTo(const ListedPeriod& c, std::ostream* out) { *out << c.name; }

class ForecastPrintedList : public ForecastListWindow, public testing::WithParamInterface<ListedPeriod> {
protected:
    // The list's rows as its tooltips give them, "vom - bis" by day; how often a transit
    // comes back within the period, at most.
    static std::multiset<std::string> ScreenRows(CListPrognoseView& list, int& passes)
    {
        std::multiset<std::string> rows;
        std::map<std::tuple<int, int, int>, int> count;
        const ForecastHeader header(list.Range(), list.Start(), list.Grid());
        for (int i = 0; const auto* line = list.Lines().GetLineAt(i); ++i)
            for (const auto& bar : *line) {
                const std::vector<std::string> dates = DatesIn(header.Tooltip(bar));
                EXPECT_EQ(dates.size(), 2u) << header.Tooltip(bar);
                if (dates.size() == 2)
                    rows.insert(dates[0] + " - " + dates[1]);
                passes = std::max(passes, ++count[{bar.m_nBody, bar.m_nSecond, bar.m_nAspect}]);
            }
        return rows;
    }

    // "Export Text" with every section, from the text window into a text file: the rows
    // of the file's list of transits ("Transit Mars in Quadrat mit Radix Sonne vom … bis
    // …"), "vom - bis".
    static std::multiset<std::string> ExportedRows(CKairoscopeDoc* doc, const std::string& stem)
    {
        ExportOptions = 127;
        kztest::DialogActor sections(wxString::FromUTF8("Export: " + doc->GetChartKindName()),
                                     [](wxDialog* d) { d->EndModal(wxID_OK); });
        kztest::ChooseFromMenu(ID_EXPORT_TEXT);
        kztest::PumpUntil([&] { return sections.Done() && kztest::TextWindow(); }, 8000);
        CRichEditView* view = kztest::TextWindow();
        EXPECT_NE(view, nullptr) << "no export";
        if (!view)
            return {};
        std::filesystem::remove(stem + ".txt");
        const RichFileChooser chooser =
            SetRichFileChooser([&](wxWindow*, bool) { return std::optional<RichFile>(RichFile{stem, true}); });
        kztest::ClickTextTool(view, CRichEditView::kExport);
        kztest::PumpUntil([&] { return std::filesystem::exists(stem + ".txt"); }, 5000);
        SetRichFileChooser(chooser);
        {
            kztest::MessageCapture keepNothing(IDNO);
            view->GetFrame()->Close();
            kztest::WaitUntil([] { return kztest::TextWindow() == nullptr; }, "the text window closed");
            kztest::Settle();
        }
        std::multiset<std::string> rows;
        std::ifstream file(stem + ".txt");
        for (std::string line; std::getline(file, line);) {
            const std::vector<std::string> dates = DatesIn(line);
            if (line.rfind("Transit ", 0) == 0 && line.find(" mit Radix ") != std::string::npos && dates.size() == 2)
                rows.insert(dates[0] + " - " + dates[1]);
        }
        return rows;
    }
};

// Every row of the list on the screen is a row of the printed transit list with the same
// dates, a transit that comes back once per pass; and no printed "bis", of the transits
// or of the house stays, lies after the period's last day the cover names: what runs on
// to the end is printed with that day. The exported text's list of transits has the
// same rows.
TEST_P(ForecastPrintedList, ShowsEveryRowOfTheScreenWithinThePeriod)
{
    const ListedPeriod& c = GetParam();
    CKairoscopeDoc* doc = OpenList();
    ASSERT_NE(doc, nullptr);
    ChooseRange(c.range);
    if (c.typedEnd) {
        RunSettings([&](CWarningPorgnose& d) {
            kztest::TypeInto(DateField(d, CWarningPorgnose::IDC_TO), c.typedEnd, false);
            wxUIActionSimulator().Char(WXK_TAB);
            kztest::WaitUntil([&] { return wxWindow::FindFocus() != DateField(d, CWarningPorgnose::IDC_TO); }, "Tab to leave \"bis:\"");
            kztest::Settle();
            MouseClick(d.FindWindow(wxID_OK), true);
        });
    }
    CListPrognoseView* list = doc->m_pChartView->ForecastList();
    ASSERT_NE(list, nullptr);
    int passes = 0;
    const std::multiset<std::string> screen = ScreenRows(*list, passes);
    ASSERT_FALSE(screen.empty());
    if (c.range == kForecastYear) {
        EXPECT_GE(passes, 2) << "within a year some transit comes back";
    }

    const std::string stem = kShots + "/liste-" + c.name;
    // The export's list of transits has the screen's rows, each pass with its dates.
    EXPECT_EQ(ExportedRows(doc, stem + "-export"), screen);
    SetPrintOptions(PrintOption::kDataSheet | PrintOption::kFrame | 0x640000);
    std::string error;
    ASSERT_TRUE(doc->m_pChartView->PrintToPdf(stem + ".pdf", error)) << error;
    EXPECT_EQ(PrintedRows(stem + ".pdf"), screen);

    // Cover, chart page, house stays and transits: every date within the period.
    SetPrintOptions(PrintOption::kDefault | PrintOption::kPlanetInHouse);
    ASSERT_TRUE(doc->m_pChartView->PrintToPdf(stem + "-alles.pdf", error)) << error;
    const COleDateTime first = DateOnly(doc->m_dtPeriodStart), last = doc->LastPeriodDay();
    const std::string cover = kztest::ToolOutput("pdftotext -f 1 -l 1 -layout '" + stem + "-alles.pdf' -");
    EXPECT_NE(cover.find("bis " + CDateTime::DateString(last)), std::string::npos) << cover;
    const std::multiset<std::string> printed = PrintedRows(stem + "-alles.pdf");
    EXPECT_GT(printed.size(), screen.size()) << "the house stays are printed too";
    int atTheEnd = 0;
    for (const std::string& row : printed) {
        const std::vector<std::string> dates = DatesIn(row);
        EXPECT_GE(DateOf(dates[0]), first) << row;
        EXPECT_LE(DateOf(dates[1]), last) << row << " ends after the period";
        atTheEnd += DateOf(dates[1]) == last;
    }
    EXPECT_GT(atTheEnd, 0) << "the slow bodies run on to the period's end";
    kztest::ToolOutput("pdftoppm -r 50 -png -f 3 -l 3 '" + stem + "-alles.pdf' '" + stem + "'");
}

INSTANTIATE_TEST_SUITE_P(Drucken, ForecastPrintedList,
                         testing::Values(ListedPeriod{"EightDays", kForecastEightDays, nullptr},
                                         ListedPeriod{"Month", kForecastMonth, nullptr},
                                         ListedPeriod{"Year", kForecastYear, nullptr},
                                         ListedPeriod{"TypedMonth", kForecastMonth, "17032027"},
                                         ListedPeriod{"TypedYear", kForecastYear, "31052027"}),
                         [](const testing::TestParamInfo<ListedPeriod>& info) { return std::string(info.param.name); });

}  // namespace
