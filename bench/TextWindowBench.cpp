// An interpretation text of 200 KB, stored as plain text and as RTF, in short and in longer
// paragraphs, opened where the user reads it: in the text window ("TextManager" opens it on
// the Sun's meaning) and in the chart window's text mode (the Sun chosen in the data pane).
// Each iteration ends with the text laid out and drawn, as the user sees it. Target: under
// 300 ms each on an idle machine, so that the window does not stand still.
//
// The user's route, from outside: ClickInTreeToTextDrawn times a long text from the user's
// click on its factor in "Baum" to its text drawn in the chart's text mode, and
// ChooseInTextWindowToTextDrawn from the Return that chooses the factor in the text
// window's body list to its text drawn there, both in the running program's own event
// loop (idle time and the updates of menus and toolbars included; the mouse and keys go
// through the X server). Target: within 1 s on a quiet machine. Needs a display: run
// under xvfb-run.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppBenchSupport.h"
#include "CAstroDataBase.h"
#include "CChildFrame.h"
#include "CommandIds.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CDataPageTree.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CRichEditFrame.h"
#include "CRichDoc.h"
#include "CRichEditView.h"
#include "CRichView.h"
#include "DataStringIds.h"
#include "KzCommandIds.h"
#include "RouteTexts.h"
#include "SettingValues.h"
#include "StringTable.h"
#include "TextSelection.h"

namespace {

using kzbench::App;

kztest::PersonsFixture g_ids;
using kzbench::kMoonId;
using kzbench::kSunId;

// A long interpretation of about 200 KB in paragraphs of perParagraph sentences: as plain
// text, or as RTF with a bold and an italic word in each sentence, as the text window
// saves it.
std::string LongText(bool rtf, int perParagraph)
{
    const std::string sentence =
        rtf ? "Die Sonne im L\\'f6wen bedeutet {\\b W\\'e4rme}, Gro\\'dfz\\'fcgigkeit und {\\i Selbstbewusstsein}, "
              "und sie zeigt, wie ein Mensch sein Licht in die Welt tr\\'e4gt. "
            : "Die Sonne im Löwen bedeutet Wärme, Großzügigkeit und Selbstbewusstsein, und sie zeigt, wie "
              "ein Mensch sein Licht in die Welt trägt. ";
    std::string text = rtf ? "{\\rtf1\\ansi\\ansicpg1252\\uc1{\\fonttbl{\\f1\\fnil\\fcharset0 Times New Roman;}}\r\n"
                           : "";
    while (text.size() < 200 * 1024) {
        if (rtf)
            text += "\\pard\\ql \\plain\\f1\\fs24 ";
        for (int n = 0; n < perParagraph; ++n)
            text += sentence;
        text += rtf ? "\\par\r\n" : "\r\n";
    }
    return rtf ? text + "}" : text;
}

// The text database a person of no group reads: the Sun's meaning as given, the Moon's
// a line.
void StoreSunAndMoon(const std::string& sunTitle, const std::string& sunText)
{
    kzbench::StoreSunAndMoon(CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE)),
                             sunTitle, sunText);
}

// The Sun's meaning 200 KB long.
void StoreTexts(bool rtf, int perParagraph)
{
    StoreSunAndMoon(rtf ? "{\\rtf1\\ansi Die Sonne\\par}" : "Die Sonne", LongText(rtf, perParagraph));
}

CRichEditView* TextWindowView()
{
    for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector())
        if (wxDynamicCast(doc, CRichDoc))
            return wxDynamicCast(doc->GetFirstView(), CRichEditView);
    return nullptr;
}

// Laid out and drawn now, as the next paint would, once the sizes and other events the
// opening left waiting have been handled.
void DrawNow(wxWindow* window)
{
    wxYield();
    window->Refresh(false);
    window->Update();
}

CKairoscopeDoc* OpenChart()
{
    CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(g_ids.firstId));
    kztest::Settle();
    return doc;
}

void CloseAll()
{
    App().DocManager()->CloseDocuments(true);
    kztest::Settle();
}

// The arguments: 0 plain text or 1 RTF; the sentences of a paragraph, 1 (some 1,600
// short paragraphs) or 10 (some 160 paragraphs).
void TextShapes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"rtf", "sentences"})->ArgsProduct({{0, 1}, {1, 10}});
}

// "TextManager": the window opens on the Sun's meaning.
void OpenInTextWindow(benchmark::State& state)
{
    StoreTexts(state.range(0) != 0, static_cast<int>(state.range(1)));
    CRichEditView::Selection() = TextSelection();
    if (!OpenChart()) {
        state.SkipWithError("the chart did not open");
        return;
    }
    for (auto _ : state) {
        wxCommandEvent open(wxEVT_MENU, ToWxId(ID_RICH_TEXT));
        g_pMainFrame->GetEventHandler()->ProcessEvent(open);
        CRichEditView* view = TextWindowView();
        if (!view || view->Editor()->TextId() != kSunId) {
            state.SkipWithError("the text window did not open on the Sun");
            break;
        }
        DrawNow(view->Editor());
        state.PauseTiming();
        state.counters["characters"] = static_cast<double>(view->Editor()->GetLastPosition());
        view->GetDocument()->Modify(false);
        view->GetFrame()->Close(true);
        kztest::Settle();
        state.ResumeTiming();
    }
    CloseAll();
}
BENCHMARK(OpenInTextWindow)->Apply(TextShapes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The chart window's text mode: the Sun chosen after the Moon.
void OpenInChartTextMode(benchmark::State& state)
{
    StoreTexts(state.range(0) != 0, static_cast<int>(state.range(1)));
    IE = 0;
    CKairoscopeDoc* doc = OpenChart();
    if (!doc) {
        state.SkipWithError("the chart did not open");
        return;
    }
    wxCommandEvent textMode(wxEVT_MENU, ToWxId(ID_TEXT_GRAPHIC_MODE));
    doc->m_pChildFrame->GetEventHandler()->ProcessEvent(textMode);
    kztest::Settle();
    CKairoscopeView* view = doc->m_pChartView;
    if (!view->RichView()) {
        state.SkipWithError("the chart view shows no rich text");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        view->ShowFactorText(0, {2, 0, 0});
        DrawNow(view->RichView());
        state.ResumeTiming();
        view->ShowFactorText(0, {1, 0, 0});
        DrawNow(view->RichView());
        if (view->RichView()->TextId() != kSunId) {
            state.SkipWithError("the Sun's text was not shown");
            break;
        }
    }
    CloseAll();
}
BENCHMARK(OpenInChartTextMode)->Apply(TextShapes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The user's route, with the long texts as the user met them (RouteText).
void StoreRouteTexts(int shape) { StoreSunAndMoon("Die Sonne", kzbench::RouteText(shape)); }

void RouteShapes(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("text")->Arg(0)->Arg(1)->Arg(2);
}

// Notes the paint of a rich-text view while it shows the text of that number.
class TextPaintSeen : public wxEventFilter {
public:
    explicit TextPaintSeen(CRichView* view) : m_view(view) { wxEvtHandler::AddFilter(this); }
    ~TextPaintSeen() override { wxEvtHandler::RemoveFilter(this); }
    TextPaintSeen(const TextPaintSeen&) = delete;
    TextPaintSeen& operator=(const TextPaintSeen&) = delete;

    void Expect(const std::string& textId)
    {
        m_textId = textId;
        m_seen = false;
    }
    bool Seen() const { return m_seen; }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == m_view && m_view->TextId() == m_textId)
            m_seen = true;
        return Event_Skip;
    }

private:
    CRichView* m_view;
    std::string m_textId;
    bool m_seen = false;
};

// The program's own loop, as it runs for the user: every waiting event, then the idle
// time (the menus' and toolbars' updates), until the condition holds after an event was
// handled whole, or the time is up.
bool RunUntil(const std::function<bool()>& condition, int milliseconds)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (loop.Pending()) {
            loop.Dispatch();
        } else {
            wxTheApp->ProcessPendingEvents();
            if (!wxTheApp->ProcessIdle() && !loop.Pending())
                wxMilliSleep(1);
        }
        if (condition())
            return true;
    }
    return condition();
}

// The click as the user clicks: the mouse moved there first, the click timed from the
// moment it goes to the X server until the text of that number is painted.
double ClickedToPainted(wxWindow* window, const wxPoint& client, TextPaintSeen& painted, const std::string& textId)
{
    wxUIActionSimulator sim;
    sim.MouseMove(window->ClientToScreen(client));
    RunUntil([] { return false; }, 150);
    painted.Expect(textId);
    const auto start = std::chrono::steady_clock::now();
    sim.MouseClick();
    if (!RunUntil([&] { return painted.Seen(); }, 30000))
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

wxPoint NodeCentre(wxTreeCtrl* tree, const wxTreeItemId& node)
{
    tree->ScrollTo(node);
    wxRect rect;
    tree->GetBoundingRect(node, rect, true);
    return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
}

// "Baum" on the data pane, the chart window in text mode: the Moon's short text shown,
// then the Sun clicked. Timed: from the click on the Sun's node to the Sun's text painted
// in the chart view, with all the click sets off on the way (the tree's selection, the
// text read from the text database and its RTF read, the view filled, laid out and
// painted, the pane's chart picture and the chart window redrawn, the idle updates).
void ClickInTreeToTextDrawn(benchmark::State& state)
{
    StoreRouteTexts(static_cast<int>(state.range(0)));
    IE = 0;
    CKairoscopeDoc* doc = OpenChart();
    if (!doc) {
        state.SkipWithError("the chart did not open");
        return;
    }
    g_pMainFrame->Raise();
    wxCommandEvent textMode(wxEVT_MENU, ToWxId(ID_TEXT_GRAPHIC_MODE));
    doc->m_pChildFrame->GetEventHandler()->ProcessEvent(textMode);
    RunUntil([] { return false; }, 300);
    CKairoscopeView* view = doc->m_pChartView;
    auto* tree = static_cast<CDataPageTree*>(doc->m_pDataView->GetSheet()->GetPage(0));
    if (!view->RichView() || !tree) {
        state.SkipWithError("the chart view shows no rich text");
        return;
    }
    TextPaintSeen painted(view->RichView());
    for (auto _ : state) {
        const wxTreeItemId moon = tree->FindNode(1);
        const wxTreeItemId sun = tree->FindNode(0);
        if (ClickedToPainted(tree->GetTree(), NodeCentre(tree->GetTree(), moon), painted, kMoonId) < 0) {
            state.SkipWithError("the Moon's text was not drawn");
            break;
        }
        RunUntil([] { return false; }, 200);
        const double seconds = ClickedToPainted(tree->GetTree(), NodeCentre(tree->GetTree(), sun), painted, kSunId);
        if (seconds < 0) {
            state.SkipWithError("the Sun's text was not drawn");
            break;
        }
        state.SetIterationTime(seconds);
        state.counters["characters"] = static_cast<double>(view->RichView()->GetLastPosition());
    }
    CloseAll();
}
BENCHMARK(ClickInTreeToTextDrawn)->Apply(RouteShapes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The text window ("TextManager") open on the Moon: the Sun chosen in its body list as
// the user chooses it, the list clicked open, "Sonne" one step up with the arrow key and
// chosen with Return. Timed: from the Return to the Sun's text painted in the window.
void ChooseInTextWindowToTextDrawn(benchmark::State& state)
{
    StoreRouteTexts(static_cast<int>(state.range(0)));
    CRichEditView::Selection() = TextSelection();
    CRichEditView::Selection().ChooseBody(1);  // the window opens on the Moon
    if (!OpenChart()) {
        state.SkipWithError("the chart did not open");
        return;
    }
    wxCommandEvent open(wxEVT_MENU, ToWxId(ID_RICH_TEXT));
    g_pMainFrame->GetEventHandler()->ProcessEvent(open);
    RunUntil([] { return false; }, 300);
    CRichEditView* view = TextWindowView();
    auto* frame = view ? wxDynamicCast(view->GetFrame(), CRichEditFrame) : nullptr;
    wxChoice* bodies = frame ? frame->List(ID_TEXT_LIST_BODY) : nullptr;
    if (!bodies || view->Editor()->TextId() != kMoonId) {
        state.SkipWithError("the text window did not open on the Moon");
        return;
    }
    TextPaintSeen painted(view->Editor());
    wxUIActionSimulator sim;
    for (auto _ : state) {
        // The Moon again, by the keys, untimed.
        bodies->SetFocus();
        bodies->SetSelection(1);
        wxCommandEvent chosen(wxEVT_CHOICE, ID_TEXT_LIST_BODY);
        chosen.SetEventObject(bodies);
        chosen.SetInt(1);
        painted.Expect(kMoonId);
        bodies->GetEventHandler()->ProcessEvent(chosen);
        RunUntil([&] { return painted.Seen(); }, 10000);
        RunUntil([] { return false; }, 200);
        // The list dropped down with a click, "Sonne" one step up, chosen with Enter.
        sim.MouseMove(bodies->ClientToScreen(wxPoint(bodies->GetSize().x / 2, bodies->GetSize().y / 2)));
        RunUntil([] { return false; }, 100);
        sim.MouseClick();
        RunUntil([] { return false; }, 400);
        sim.Char(WXK_UP);
        RunUntil([] { return false; }, 100);
        painted.Expect(kSunId);
        const auto start = std::chrono::steady_clock::now();
        sim.Char(WXK_RETURN);
        if (!RunUntil([&] { return painted.Seen(); }, 30000)) {
            state.SkipWithError("the Sun's text was not drawn");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["characters"] = static_cast<double>(view->Editor()->GetLastPosition());
    }
    view->GetDocument()->Modify(false);
    CloseAll();
}
BENCHMARK(ChooseInTextWindowToTextDrawn)->Apply(RouteShapes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    return kzbench::RunInProgram(argc, argv, std::filesystem::temp_directory_path() / "kz-textwin-bench",
                                 "kz_text_window_bench", [](const kztest::PersonsFixture& ids) {
                                     g_ids = ids;
                                     return true;
                                 });
}
