// An interpretation text of 200 KB, stored as plain text and as RTF, in short and in longer
// paragraphs, opened where the user reads it: in the text window ("TextManager" opens it on
// the Sun's meaning) and in the chart window's text mode (the Sun chosen in the data pane).
// Each iteration ends with the text laid out and drawn, as the user sees it. Target: under
// 300 ms each on an idle machine, so that the window does not stand still. Needs a
// display: run under xvfb-run.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "AppBenchSupport.h"
#include "CAstroDataBase.h"
#include "CDaoDatabase.h"
#include "CChildFrame.h"
#include "CDaoTransaction.h"
#include "CommandIds.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CRichDoc.h"
#include "CRichEditView.h"
#include "CRichView.h"
#include "DataStringIds.h"
#include "KzCommandIds.h"
#include "SettingValues.h"
#include "StringTable.h"
#include "TextSelection.h"

namespace {

using kzbench::App;

kztest::PersonsFixture g_ids;
constexpr const char* kSunId = "001000000";
constexpr const char* kMoonId = "002000000";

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

// The text database a person of no group reads: the Sun's meaning 200 KB long, the Moon's
// a line.
void StoreTexts(bool rtf, int perParagraph)
{
    const std::string path = CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE));
    std::filesystem::remove(path);
    CAstroDataBase creator;
    creator.m_strFilePath = path;
    creator.CreateTextTables();
    CDaoDatabase db;
    db.Open(path);
    CDaoTransaction transaction(db);
    const std::string title = rtf ? "{\\rtf1\\ansi Die Sonne\\par}" : "Die Sonne";
    db.Execute("INSERT INTO [AstroTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
               {COleVariant(std::string(kSunId)), COleVariant(title), COleVariant(LongText(rtf, perParagraph))});
    db.Execute("INSERT INTO [AstroTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
               {COleVariant(std::string(kMoonId)), COleVariant("Der Mond"), COleVariant("Eine Zeile.")});
    transaction.Commit();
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
    kztest::Pump(200);
    return doc;
}

void CloseAll()
{
    App().DocManager()->CloseDocuments(true);
    kztest::Pump(50);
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
        kztest::Pump(50);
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
    kztest::Pump(200);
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

}  // namespace

int main(int argc, char** argv)
{
    return kzbench::RunInProgram(argc, argv, std::filesystem::temp_directory_path() / "kz-textwin-bench",
                                 "kz_text_window_bench", [](const kztest::PersonsFixture& ids) {
                                     g_ids = ids;
                                     return true;
                                 });
}
