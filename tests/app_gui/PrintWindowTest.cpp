// Printing from the main window, as the user does it: the option dialog of each printed
// chart kind driven with the mouse, its choices reaching the printout, "Drucken" into a
// PDF file whose pages look as the preview draws them, and the PDF files of the five
// chart kinds read back with the PDF tools.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "AppTestSupport.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CChartCanvas.h"
#include "CKairoscopeView.h"
#include "CListPrognoseView.h"
#include "CMainFrame.h"
#include "CMath.h"
#include "ChartObjectKinds.h"
#include "CPagePrintout.h"
#include "CPrintDialogTemplate.h"
#include "CPrintOptionsModel.h"
#include "ChartKind.h"
#include "CSettingsStore.h"
#include "GtkDialogProbe.h"
#include "ChartPartner.h"
#include "CommandIds.h"
#include "GifTestSupport.h"
#include "KzCommandIds.h"
#include "PrintOptions.h"
#include "PrintRoute.h"
#include "PrintSetupDialogs.h"
#include "PrinterSettings.h"
#include "PageImageCompare.h"
#include "PrintDialogMouse.h"
#include "WxTestLoop.h"

namespace {

namespace fs = std::filesystem;
using kztest::DialogActor;
using Id = CPrintDialogTemplate::Id;

const std::string kShots = KZ_SHOTS "/printgui";

// Persons of the bundled persons database.
constexpr long kEinstein = 3;
constexpr long kMozart = 5;

using kztest::ToolOutput;

int PdfPages(const std::string& pdf) { return kztest::PdfInfoPages(ToolOutput("pdfinfo '" + pdf + "'")); }

void MouseClick(wxWindow* dialog, int id, bool closing = false)
{
    ASSERT_TRUE(kztest::MouseClickIn(dialog, id, closing)) << id;
}

// The page of a printout as grey levels in blocks of 6 x 6 pixels of a 420 x 594 picture:
// fine enough to see every table and the wheel, coarse enough for two renderers' edges.
std::vector<double> Blocks(const wxImage& image)
{
    const wxImage page = image.Scale(420, 594, wxIMAGE_QUALITY_HIGH);
    std::vector<double> blocks;
    for (int by = 0; by < 594 / 6; ++by)
        for (int bx = 0; bx < 420 / 6; ++bx) {
            double sum = 0;
            for (int y = by * 6; y < by * 6 + 6; ++y)
                for (int x = bx * 6; x < bx * 6 + 6; ++x)
                    sum += (page.GetRed(x, y) + page.GetGreen(x, y) + page.GetBlue(x, y)) / 3.0;
            blocks.push_back(sum / 36);
        }
    return blocks;
}

// A page of a PDF file rendered at 144 pixels to the inch: two pixels a point.
constexpr double kPixelsPerPoint = 2.0;
wxImage RenderPage(const std::string& pdf, int page, const std::string& stem)
{
    ToolOutput("pdftoppm -r 144 -png -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
            pdf + "' '" + stem + "'");
    wxImage image;
    EXPECT_TRUE(image.LoadFile(stem + ".png")) << stem;
    return image;
}

// Pixels whose red, green and blue differ: none on a black-and-white page, whose inks and
// their smoothed edges are all grey.
int ColouredPixels(const wxImage& image)
{
    int coloured = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            coloured += std::max({r, g, b}) - std::min({r, g, b}) > 24;
        }
    return coloured;
}

// The words the PDF tools find on a page, with their boxes in points.
std::vector<kztest::PdfWord> PdfWords(const std::string& pdf, int page)
{
    return kztest::ParsePdfWords(ToolOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                         std::to_string(page) + " '" + pdf + "' -"));
}

// The words that show: ink in the middle of their box on the rendered page.
int InkedWords(const std::vector<kztest::PdfWord>& words, const wxImage& page)
{
    const kztest::RgbImage pixels(page.GetWidth(), page.GetHeight(), page.GetData());
    std::vector<std::string> hidden;
    const int inked = kztest::CountInkedWords(words, pixels, kPixelsPerPoint, &hidden);
    for (const std::string& text : hidden)
        std::cout << "not shown: \"" << text << "\"\n";
    return inked;
}

// "Liste" on the Prognose's tool bar: the forecast list shown over the chart; false when
// it did not show.
bool ShowForecastList(CKairoscopeDoc* doc)
{
    wxCommandEvent list(wxEVT_MENU, ToWxId(ID_FORECAST_LIST));
    g_pMainFrame->GetEventHandler()->ProcessEvent(list);
    const bool shown = kztest::WaitUntil(
        [doc] { return doc->m_pChartView->ForecastList() && doc->m_pChartView->ForecastList()->IsShown(); },
        "the forecast list shown");
    kztest::Settle();
    return shown;
}

// The preview's window closed as its close box closes it, and gone: it is deleted in the
// program's idle time.
void ClosePreview(wxPreviewFrame* frame)
{
    const wxWeakRef<wxPreviewFrame> open(frame);
    frame->Close(true);
    kztest::WaitUntil(
        [&] {
            wxTheApp->ProcessIdle();
            return !open;
        },
        "the preview closed");
}

class PrintWindow : public kztest::MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(kShots);
        wxInitAllImageHandlers();
        ASSERT_TRUE(kztest::StartWithFreshSettings());
    }

    void TearDown() override
    {
        // The next test's dialogs open with the default words again.
        for (const char* value : {"PrintRadixDialogOptions", "PrintSolarDialogOptions", "PrintLunarDialogOptions",
                                  "PrintCombinDialogOptions", "PrintCompositeDialogOptions",
                                  "PrintSynastrieDialogOptions", "PrintTransitPrognoseDialogOptions"})
            CSettingsStore::Get().DeleteValue(kProductKey, value);
        SetPrintRunner(nullptr);
        kztest::MainWindowTest::TearDown();
    }

    // Albert Einstein's chart of that kind; the partner kinds with Mozart.
    static CKairoscopeDoc* OpenKind(UINT kind) { return kztest::OpenChartAsKind(kEinstein, kind, kMozart); }

    // "Drucken" from the menu with the option dialog driven by the script; the number of
    // pages the print run got (-1: none ran).
    static int PrintFromMenu(CKairoscopeDoc* doc, const std::function<void(wxDialog*)>& script,
                             const std::string& pdf = {})
    {
        int pages = -1;
        SetPrintRunner([&](wxWindow*, wxPrintout& printout) {
            auto& pagePrintout = dynamic_cast<CPagePrintout&>(printout);
            pages = pagePrintout.LayOut() ? pagePrintout.PageCount() : 0;
            std::string error;
            return pdf.empty() || PrintToPdf(pagePrintout, pdf, error);
        });
        DialogActor actor(wxString::FromUTF8("Drucken - " + doc->PrintDialogKindName()), script);
        kztest::ChooseFromMenu(ID_PRINT);
        EXPECT_TRUE(actor.WaitGone()) << "no option dialog";
        return pages;
    }

};

// A printed kind: its chart kind, the name of its files, and whether the forecast list is
// shown.
struct InkCase {
    UINT kind;
    const char* file;
    bool list;
};
void PrintTo(const InkCase& c, std::ostream* out) { *out << c.file; }

class PrintInInk : public PrintWindow, public testing::WithParamInterface<InkCase> {};

// The print dialog's "S/W" reaches every page and the chart graphic: no page of the
// file has a coloured pixel, and the chart page shows as many glyphs and words as it
// does in colour, for a one-chart, a two-chart and a forecast printout with its list.
TEST_P(PrintInInk, BlackAndWhitePagesHaveNoColourAndShowEveryGlyph)
{
    const InkCase& c = GetParam();
    CKairoscopeDoc* doc = OpenKind(c.kind);
    ASSERT_NE(doc, nullptr) << c.file;
    if (c.list) {
        ASSERT_TRUE(ShowForecastList(doc)) << c.file;
    }
    std::map<bool, std::string> pdf;
    std::map<bool, int> pages;
    for (const bool colour : {true, false}) {
        pdf[colour] = kShots + "/ink-" + c.file + (colour ? "-farbe" : "-sw") + ".pdf";
        pages[colour] = PrintFromMenu(doc,
                                      [&](wxDialog* d) {
                                          MouseClick(d, colour ? Id::kIdColour : Id::kIdBlackWhite);
                                          if (!static_cast<wxCheckBox*>(d->FindWindow(Id::kIdChartData))->GetValue())
                                              MouseClick(d, Id::kIdChartData);
                                          MouseClick(d, wxID_OK, true);
                                      },
                                      pdf[colour]);
    }
    ASSERT_GE(pages[false], 3) << c.file;
    EXPECT_EQ(pages[false], pages[true]) << c.file;
    for (int page = 1; page <= pages[false]; ++page) {
        const std::string stem = kShots + "/ink-" + c.file + "-sw-" + std::to_string(page);
        EXPECT_EQ(ColouredPixels(RenderPage(pdf[false], page, stem)), 0) << c.file << " page " << page;
    }
    const std::vector<kztest::PdfWord> colourWords = PdfWords(pdf[true], 2);
    const std::vector<kztest::PdfWord> words = PdfWords(pdf[false], 2);
    EXPECT_EQ(words.size(), colourWords.size()) << c.file;
    EXPECT_GT(words.size(), 40u) << c.file;
    EXPECT_EQ(InkedWords(words, RenderPage(pdf[false], 2, kShots + "/ink-" + c.file + "-sw-2")),
              int(colourWords.size()))
        << c.file << ": words drawn that do not show";
    std::cout << "pages: " << kShots << "/ink-" << c.file << "-sw-*.png\n";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrintInInk,
                         testing::Values(InkCase{kChartRadix, "radix", false}, InkCase{kChartSynastrie, "synastrie", false},
                                         InkCase{kChartPrognose, "prognose", true}),
                         [](const testing::TestParamInfo<InkCase>& info) { return std::string(info.param.file); });

// The printout shows the whole chart: a factor highlighted in the window (the Sun's
// glyph clicked) changes no pixel of the printed chart page, and the window keeps its
// highlight.
TEST_F(PrintWindow, AHighlightedFactorChangesNoPixelOfThePrintedChart)
{
    CKairoscopeDoc* doc = OpenKind(kChartRadix);
    ASSERT_NE(doc, nullptr);
    SetPrintOptions(PrintOption::kDefault);
    std::string error;
    const std::string plain = kShots + "/ohne-auswahl.pdf", chosen = kShots + "/mit-auswahl.pdf";
    ASSERT_TRUE(doc->m_pChartView->PrintToPdf(plain, error)) << error;
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    const int sun = canvas->FindElementByTag(CMath::MakeTag(kKindBodyGlyph, 0, 0, 0));
    ASSERT_GE(sun, 0);
    const CVElement& glyph = *canvas->GetElementAt(sun);
    const CVScreenMap map = canvas->WindowMap();
    const wxPoint at(map.ToScreenX((glyph.m_dBoxX1 + glyph.m_dBoxX2) / 2), map.ToScreenY((glyph.m_dBoxY1 + glyph.m_dBoxY2) / 2));
    ASSERT_EQ(canvas->HitTest(at.x, at.y), sun);
    kztest::PointerTo(canvas->ClientToScreen(at));
    kztest::EventSeen released(
        [canvas](wxEvent& e) { return e.GetEventType() == wxEVT_LEFT_UP && e.GetEventObject() == canvas; });
    wxUIActionSimulator().MouseClick();
    kztest::WaitUntil([&] { return released.Seen(); }, "the click on the Sun taken");
    kztest::Settle();
    const std::size_t highlighted = canvas->GetHighlightList().size();
    ASSERT_GT(highlighted, 0u) << "nothing chosen";
    ASSERT_TRUE(doc->m_pChartView->PrintToPdf(chosen, error)) << error;
    const wxImage a = RenderPage(plain, 2, kShots + "/ohne-auswahl-2");
    const wxImage b = RenderPage(chosen, 2, kShots + "/mit-auswahl-2");
    ASSERT_EQ(a.GetSize(), b.GetSize());
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            differing += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                         a.GetBlue(x, y) != b.GetBlue(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(canvas->GetHighlightList().size(), highlighted);
    kztest::CloseCharts();
}

// A way of ticking "Chartdaten" in the option dialog: its name and the clicks.
struct ChartDataCase {
    const char* name;
    std::function<void(wxDialog*)> clicks;
};
void PrintTo(const ChartDataCase& c, std::ostream* out) { *out << c.name; }

class ChartDataTicked : public PrintWindow, public testing::WithParamInterface<ChartDataCase> {};

// "Chartdaten" prints what its box shows, after "&Alles" and after "&Horoskopgrafik" was
// unticked and ticked again, and the dialog keeps it with its other choices: the next
// dialog opens with it, and the word the command line's print takes carries it.
TEST_P(ChartDataTicked, ChartDataPrintsWhatItsBoxShowsAndIsKept)
{
    CKairoscopeDoc* doc = OpenKind(kChartRadix);
    ASSERT_NE(doc, nullptr);
    auto box = [](wxDialog* d, int id) { return static_cast<wxCheckBox*>(d->FindWindow(id))->GetValue(); };
    const ChartDataCase& ticked = GetParam();
    const ChartDataCase again{"wieder", [](wxDialog*) {}};  // the next dialog, confirmed as it opens
    for (const ChartDataCase* c : {&ticked, &again}) {
        bool shown = false;
        const std::string pdf = kShots + "/chartdaten-" + ticked.name + (c == &again ? "-wieder" : "") + ".pdf";
        EXPECT_GT(PrintFromMenu(doc,
                                [&](wxDialog* d) {
                                    c->clicks(d);
                                    shown = box(d, Id::kIdChartData) && box(d, Id::kIdChart);
                                    MouseClick(d, wxID_OK, true);
                                },
                                pdf),
                  0)
            << c->name;
        EXPECT_TRUE(shown) << c->name;
        const std::string text = ToolOutput("pdftotext -f 2 -l 2 -layout '" + pdf + "' -");
        for (const char* wanted : {"Länge:", "Breite:", "Zeit:", "Sternzeit:", "Kardinal:"})
            EXPECT_NE(text.find(wanted), std::string::npos) << c->name << ": " << wanted << "\n" << text;
    }
    EXPECT_NE(StoredPrintOptions(kChartRadix) & PrintOption::kChartData, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ChartDataTicked,
    testing::Values(ChartDataCase{"alles",
                                  [](wxDialog* d) {
                                      if (static_cast<wxCheckBox*>(d->FindWindow(Id::kIdAll))->GetValue())
                                          MouseClick(d, Id::kIdAll);
                                      MouseClick(d, Id::kIdAll);
                                  }},
                    ChartDataCase{"horoskopgrafik",
                                  [](wxDialog* d) {
                                      MouseClick(d, Id::kIdChart);
                                      MouseClick(d, Id::kIdChart);
                                  }}),
    [](const testing::TestParamInfo<ChartDataCase>& info) { return std::string(info.param.name); });

// A chart kind and the pages its option dialog's defaults give.
struct DialogCase {
    const char* name;
    UINT kind;
    int pages;
};
void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.name; }

class KindsOptionDialog : public PrintWindow, public testing::WithParamInterface<DialogCase> {};

// Each kind's dialog by mouse: the defaults give cover (not for a lunar return), chart
// page and data sheet; leaving the data sheet out gives one page less; "Abbrechen"
// prints nothing.
TEST_P(KindsOptionDialog, ShapesThePrintout)
{
    const DialogCase& c = GetParam();
    CKairoscopeDoc* doc = OpenKind(c.kind);
    ASSERT_NE(doc, nullptr) << c.kind;
    EXPECT_EQ(PrintFromMenu(doc, [](wxDialog* d) { MouseClick(d, wxID_OK, true); }), c.pages) << c.kind;
    EXPECT_EQ(PrintFromMenu(doc,
                            [&](wxDialog* d) {
                                if (c.kind == kChartRadix)
                                    kztest::ShotOfWindow(d, kShots, "options-radix-menu");
                                MouseClick(d, Id::kIdDataSheet);
                                MouseClick(d, wxID_OK, true);
                            }),
              c.pages - 1)
        << c.kind;
    // The choice is kept: the next dialog opens with it.
    EXPECT_EQ(PrintFromMenu(doc, [](wxDialog* d) { MouseClick(d, wxID_OK, true); }), c.pages - 1) << c.kind;
    EXPECT_EQ(PrintFromMenu(doc, [](wxDialog* d) { MouseClick(d, wxID_CANCEL, true); }), -1) << c.kind;
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindsOptionDialog,
                         testing::Values(DialogCase{"radix", kChartRadix, 3}, DialogCase{"solar", kChartSolar, 3},
                                         DialogCase{"lunar", kChartLunar, 2}, DialogCase{"kombin", kChartKombin, 3},
                                         DialogCase{"komposit", kChartKomposit, 3}),
                         [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

// "Drucken" through the system's print dialog, "In Datei drucken" chosen there, and
// "Seitenansicht" give the same pages: the file's pages as the PDF tools render them and
// the preview's pages agree block by block.
TEST_F(PrintWindow, PrintDialogIntoAFileShowsThePagesOfThePreview)
{
    CKairoscopeDoc* doc = OpenKind(kChartRadix);
    ASSERT_NE(doc, nullptr);
    // The print dialog writes into the working folder.
    const fs::path folder = fs::path(kShots) / "drucken";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const wxString before = wxGetCwd();
    wxSetWorkingDirectory(folder.string());
    bool chosen = false, looked = false;
    const auto shownDialog = [] { return kztest::FindGtkDialog("GtkPrintUnixDialog"); };
    // A double click on the only printer, "In Datei drucken", prints. Its two clicks are
    // a double click only when the second comes within the double-click time of the
    // first: on a busy machine it may come later and only choose the printer, and the
    // dialog stays. The watchdog double-clicks again while it stays.
    kztest::WindowWatchdog printDialog("the print dialog", [&] { return shownDialog().has_value(); }, [&] {
        const std::optional<kztest::GtkDialogSeen> dialog = shownDialog();
        if (!dialog)
            return;
        if (!looked) {
            looked = true;
            chosen = dialog->Shows("Drucken") && dialog->Shows("Abbrechen");
            kztest::ScreenShot(dialog->rect.x, dialog->rect.y, dialog->rect.width, dialog->rect.height,
                               kShots + "/print-dialog.png");
        }
        kztest::PointerTo(wxPoint(dialog->rect.x + 100, dialog->rect.y + 86));
        wxUIActionSimulator().MouseDblClick();
    });
    DialogActor options(wxString::FromUTF8("Drucken - Radix"), [](wxDialog* d) {
        if (!static_cast<wxCheckBox*>(d->FindWindow(Id::kIdDataSheet))->GetValue())
            MouseClick(d, Id::kIdDataSheet);  // back to the defaults after the test above
        MouseClick(d, wxID_OK, true);
    });
    kztest::ChooseFromMenu(ID_PRINT);
    printDialog.WaitGone();
    const fs::path pdf = kztest::PrintedPdfIn(folder.string());
    wxSetWorkingDirectory(before);
    EXPECT_TRUE(chosen) << "no German print dialog";
    ASSERT_FALSE(pdf.empty()) << "the print dialog wrote no file";
    ASSERT_EQ(PdfPages(pdf.string()), 3);

    DialogActor ok(wxString::FromUTF8("Seitenansicht - Radix"), [](wxDialog* d) { MouseClick(d, wxID_OK, true); });
    kztest::ChooseFromMenu(ID_PRINT_PREVIEW);
    wxPreviewFrame* frame = kztest::ShownPreviewFrame();
    ASSERT_NE(frame, nullptr);
    frame->SetSize(900, 1000);
    wxPrintPreviewBase* preview = kztest::PreviewOf(frame);
    ASSERT_NE(preview, nullptr);
    // The preview lays out and draws its page in the program's idle time.
    for (int i = 0; i < 50 && preview->GetMaxPage() != 3; ++i)
        kztest::Idle();
    kztest::Idle();
    kztest::ShotOfWindow(frame, kShots, "preview-radix");
    auto* shown = dynamic_cast<CPagePrintout*>(preview->GetPrintout());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(preview->GetMaxPage(), 3);

    ToolOutput("pdftoppm -r 72 -png '" + pdf.string() + "' '" + kShots + "/drucken-radix'");
    for (int page = 1; page <= 3; ++page) {
        wxBitmap bitmap(595, 842, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            shown->DrawPage(dc, page, wxRect(0, 0, 595, 842));
        }
        bitmap.SaveFile(kShots + "/preview-radix-" + std::to_string(page) + ".png", wxBITMAP_TYPE_PNG);
        wxImage printed;
        ASSERT_TRUE(printed.LoadFile(kShots + "/drucken-radix-" + std::to_string(page) + ".png"));
        const std::vector<double> a = Blocks(printed);
        const std::vector<double> b = Blocks(bitmap.ConvertToImage());
        double difference = 0;
        int ink = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            difference += std::abs(a[i] - b[i]);
            ink += a[i] < 200;
        }
        EXPECT_GT(ink, 100) << "page " << page << " is nearly empty";
        EXPECT_LT(difference / a.size(), 6.0) << "page " << page << " differs from the preview";
        std::cout << "page " << page << ": mean difference " << difference / a.size() << "\n";
    }
    ClosePreview(frame);
    EXPECT_FALSE(doc->m_pChartView->IsPrinting());
}

// A chart kind's PDF file: its pages and texts it must hold.
struct PdfCase {
    UINT kind;
    const char* file;
    int pages;
    std::vector<std::string> texts;
};
void PrintTo(const PdfCase& c, std::ostream* out) { *out << c.file; }

class PdfFileOfKind : public PrintWindow, public testing::WithParamInterface<PdfCase> {};

// Every kind through the route "/pt" takes, read back with the PDF tools: pages,
// names, birth data, the bodies as the chart shows them; each page rendered for a look.
TEST_P(PdfFileOfKind, HoldsItsPagesAndTexts)
{
    const PdfCase& c = GetParam();
    CKairoscopeDoc* doc = OpenKind(c.kind);
    ASSERT_NE(doc, nullptr) << c.file;
    SetPrintOptions(PrintOption::kDefault & ~(c.kind == kChartLunar ? PrintOption::kCover : 0));
    const std::string pdf = kShots + "/" + c.file + ".pdf";
    std::string error;
    ASSERT_TRUE(doc->m_pChartView->PrintToPdf(pdf, error)) << error;
    EXPECT_EQ(PdfPages(pdf), c.pages) << c.file;
    const std::string text = ToolOutput("pdftotext -layout '" + pdf + "' -");
    for (const std::string& wanted : c.texts)
        EXPECT_NE(text.find(wanted), std::string::npos) << c.file << ": " << wanted << "\n" << text;
    ToolOutput("pdftoppm -r 40 -png '" + pdf + "' '" + kShots + "/" + c.file + "'");
    std::cout << "pages: " << kShots << "/" << c.file << "-*.png\n";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PdfFileOfKind,
    testing::Values(
        PdfCase{kChartRadix, "radix", 3,
                {"Geburts-Horoskopdeutung", "Albert Einstein", "14.03.1879", "Ulm", "Sonne", "23°30'27''"}},
        PdfCase{kChartSolar, "solar", 3, {"Albert Einstein", "Ulm", "Sonne", "23°30'"}},
        PdfCase{kChartLunar, "lunar", 2, {"Albert Einstein", "Mond", "14°31'"}},
        PdfCase{kChartKombin, "kombin", 3, {"Albert Einstein", "Wolfgang Amadeus Mozart", "Sonne"}},
        PdfCase{kChartKomposit, "komposit", 3, {"Albert Einstein", "Wolfgang Amadeus Mozart", "Sonne"}},
        PdfCase{kChartSynastrie, "synastrie", 3,
                {"Partnerschaftsdeutung - Synastrie", "Albert Einstein", "Wolfgang Amadeus Mozart",
                 "Synastrie-Horoskopdaten", "in den Häusern von Wolfgang Amadeus Mozart", "Aspektarium",
                 "links: Albert Einstein"}},
        PdfCase{kChartTransit, "transit", 3,
                {"Tageshoroskopdeutung", "Albert Einstein", "Transit-Planeten in Zeichen und Häusern", "Aspektarium",
                 "Radix", "Gewichtungen"}},
        PdfCase{kChartSekDirektion, "sekdirektion", 3,
                {"Sekundär-Direktionen", "Albert Einstein", "Dirigierte Planeten", "Aspektarium", "Radix"}},
        PdfCase{kChartPrognose, "prognose", 3,
                {"Transitdeutung", "Albert Einstein", "Planetenverlauf für Albert Einstein", "Transit-Aspekte am",
                 "Transitliste für Albert Einstein"}}),
    [](const testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.file); });

// A Prognose whose forecast list is shown ("Liste" on its toolbar) prints the list's
// graphic on its chart page, under the overview's heading, instead of the wheel.
TEST_F(PrintWindow, APrognoseWithItsListShownPrintsTheList)
{
    CKairoscopeDoc* doc = OpenKind(kChartPrognose);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(ShowForecastList(doc));
    SetPrintOptions(PrintOption::kDefault);
    const std::string pdf = kShots + "/prognose-liste.pdf";
    std::string error;
    ASSERT_TRUE(doc->m_pChartView->PrintToPdf(pdf, error)) << error;
    const std::string text = ToolOutput("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Transitübersicht für Albert Einstein"), std::string::npos) << text;
    EXPECT_EQ(text.find("Planetenverlauf für"), std::string::npos) << text;
    ToolOutput("pdftoppm -r 40 -png '" + pdf + "' '" + kShots + "/prognose-liste'");
    kztest::CloseCharts();
}

// "Seite einrichten..." and "Druckerschrift ändern..." open their dialogs from the menu,
// in German; cancelled, they change nothing.
TEST_F(PrintWindow, SetupCommandsOpenTheirDialogs)
{
    const auto shownModal = []() -> wxDialog* {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->IsShown())
                return d;
        return nullptr;
    };
    wxString pageSetup;
    kztest::WindowWatchdog setup("the page setup", [&] { return shownModal() != nullptr; }, [&] {
        wxDialog* d = shownModal();
        pageSetup = d->GetTitle();
        kztest::ShotOfWindow(d, kShots, "page-setup");
        d->EndModal(wxID_CANCEL);
    });
    kztest::ChooseFromMenu(ID_PAGE_SETUP);
    EXPECT_TRUE(setup.WaitGone());
    EXPECT_EQ(pageSetup, "Seite einrichten");

    std::optional<kztest::GtkDialogSeen> font;
    kztest::GtkDialogActor actor("GtkFontChooserDialog", [&](const kztest::GtkDialogSeen& dialog) {
        font = dialog;
        kztest::Settle();
        kztest::ScreenShot(dialog.rect.x, dialog.rect.y, dialog.rect.width, dialog.rect.height,
                           kShots + "/printer-font.png");
        kztest::PressKeyIn(dialog, WXK_ESCAPE);
    });
    kztest::ChooseFromMenu(ID_PRINTER_FONT);
    EXPECT_TRUE(actor.WaitGone());
    ASSERT_TRUE(font);
    EXPECT_EQ(font->title, "Druckerschrift ändern");
    EXPECT_TRUE(font->Shows("Abbrechen"));
    EXPECT_FALSE(CSettingsStore::Get().ValueExists(kProductKey, "PaperMargins"));
    EXPECT_FALSE(CSettingsStore::Get().ValueExists(kProductKey, "PrinterFont"));
}

// Printing on the paper, orientation, size and colour the user chose, through the print
// command as the user gives it: the option dialog confirmed, the print dialog's paper and
// orientation kept, the pages printed into a PDF file by a printer of that paper, and the
// same chart's "Seitenansicht" afterwards.
const std::string kPaperShots = kShots + "/papier";
// The resolution the pages are compared at: every table and the wheel show, and 36 cases
// of three pages or more stay quick.
constexpr int kDpi = 36;
constexpr int kPreviewScale = 2;

struct Paper {
    const char* name;
    wxPaperSize id;
    wxPrintOrientation orientation;
};
const Paper kPapers[] = {
    {"a4", wxPAPER_A4, wxPORTRAIT},
    {"a4quer", wxPAPER_A4, wxLANDSCAPE},
    {"letter", wxPAPER_LETTER, wxPORTRAIT},
};

struct Kind {
    const char* name;
    UINT kind;
    const char* dialogValue;
};
const Kind kKinds[] = {
    {"radix", kChartRadix, "PrintRadixDialogOptions"},
    {"synastrie", kChartSynastrie, "PrintSynastrieDialogOptions"},
    {"prognose", kChartPrognose, "PrintTransitPrognoseDialogOptions"},
};

// The paper of the print data as it lies, in tenths of a millimetre.
wxSize PaperTenths(const wxPrintData& data)
{
    const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId());
    const wxSize size = type ? type->GetSize() : data.GetPaperSize() * 10;
    return data.GetOrientation() == wxLANDSCAPE ? wxSize(size.y, size.x) : size;
}

// Grey levels in blocks of 4 x 4 pixels: fine enough to see each table and the wheel,
// coarse enough for two renderers' edges.
std::vector<double> SmallBlocks(const wxImage& image)
{
    std::vector<double> blocks;
    for (int by = 0; by + 4 <= image.GetHeight(); by += 4)
        for (int bx = 0; bx + 4 <= image.GetWidth(); bx += 4) {
            double sum = 0;
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x)
                    sum += (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3.0;
            blocks.push_back(sum / 16);
        }
    return blocks;
}

// Pixels with ink (darker than light grey) outside the rectangle, in pixels.
int InkOutside(const wxImage& image, const wxRect& area)
{
    int ink = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!area.Contains(x, y) && image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 200)
                ++ink;
    return ink;
}

// A page of the preview drawn kPreviewScale times as large as the size, then brought to
// the size.
wxImage PreviewPage(CPagePrintout& shown, int page, const wxSize& size)
{
    wxBitmap bitmap(size.x * kPreviewScale, size.y * kPreviewScale, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        shown.DrawPage(dc, page, wxRect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()));
    }
    return bitmap.ConvertToImage().Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
}

// One print on paper: the kind, the ink, the paper and the size.
struct PaperCase {
    const Kind* kind;
    bool colour;
    const Paper* paper;
    int percent;
    std::string Name() const
    {
        return std::string(kind->name) + "_" + (colour ? "farbe" : "sw") + "_" + paper->name + "_" +
               std::to_string(percent);
    }
};
void PrintTo(const PaperCase& c, std::ostream* out) { *out << c.Name(); }

// {colour, black and white} x {A4, A4 landscape, Letter} x {100 %, 60 %} x {Radix,
// Synastrie, Prognose with its list}.
std::vector<PaperCase> PaperCases()
{
    std::vector<PaperCase> cases;
    for (const Kind& k : kKinds)
        for (const bool colour : {true, false})
            for (const Paper& paper : kPapers)
                for (const int percent : {100, 60})
                    cases.push_back({&k, colour, &paper, percent});
    return cases;
}

class PaperPrintWindow : public PrintWindow {
protected:
    void TearDown() override
    {
        // Later prints in this run go to A4 portrait again.
        wxPrintData a4;
        a4.SetPaperId(wxPAPER_A4);
        KeepPrintDialogChoice(a4);
        PrintWindow::TearDown();
    }

    // Albert Einstein's chart of the kind, the Prognose with its forecast list shown.
    static CKairoscopeDoc* OpenPrintedKind(UINT kind)
    {
        CKairoscopeDoc* doc = OpenKind(kind);
        if (doc && kind == kChartPrognose) {
            EXPECT_TRUE(ShowForecastList(doc));
        }
        return doc;
    }

    // The option dialog of the command confirmed as it opens with the stored word.
    static void ConfirmOptions(CKairoscopeDoc* doc, const std::string& prefix, int command)
    {
        kztest::DialogActor actor(wxString::FromUTF8(prefix + doc->PrintDialogKindName()),
                                  [](wxDialog* d) { EXPECT_TRUE(kztest::MouseClickIn(d, wxID_OK, true)); });
        kztest::ChooseFromMenu(command);
        EXPECT_TRUE(actor.WaitGone()) << "no option dialog for " << prefix;
    }

    // "Drucken": the printer of the print dialog's paper writes the file, as the printer
    // loop drives it: its paper first, then the pages. The pages it printed.
    static int PrintOnChosenPaper(CKairoscopeDoc* doc, const std::string& pdf)
    {
        int pages = -1;
        SetPrintRunner([&](wxWindow*, wxPrintout& printout) {
            auto& page = dynamic_cast<CPagePrintout&>(printout);
            const wxSize tenths = PaperTenths(ApplicationPrintData());
            page.SetPPIPrinter(72, 72);
            page.SetPaperRectPixels(wxRect(0, 0, tenths.x * 72 / 254, tenths.y * 72 / 254));
            page.OnPreparePrinting();
            pages = page.PageCount();
            std::string error;
            const bool printed = PrintToPdf(page, pdf, error);
            EXPECT_TRUE(printed) << error;
            return printed;
        });
        ConfirmOptions(doc, "Drucken - ", ID_PRINT);
        SetPrintRunner(nullptr);
        return pages;
    }

    // "Seitenansicht" of the chart; the preview's frame, its printout laid out.
    static wxPreviewFrame* OpenPreview(CKairoscopeDoc* doc, wxPrintPreviewBase*& preview)
    {
        ConfirmOptions(doc, "Seitenansicht - ", ID_PRINT_PREVIEW);
        wxPreviewFrame* frame = kztest::ShownPreviewFrame();
        preview = frame ? kztest::PreviewOf(frame) : nullptr;
        // The preview lays out and draws its first page in the program's idle time.
        for (int i = 0; i < 10 && preview; ++i)
            kztest::Idle();
        return frame;
    }
};

class PrintOnPaper : public PaperPrintWindow, public testing::WithParamInterface<PaperCase> {};

// A print in its ink on its paper at its size: the printed file has the preview's page
// count, each page rendered looks as the preview draws it, and no page prints outside
// the printable area of its paper.
TEST_P(PrintOnPaper, PrintsThePagesOfThePreview)
{
    const PaperCase& c = GetParam();
    const Kind& k = *c.kind;
    const Paper& paper = *c.paper;
    const std::string name = std::string(k.name) + "-" + (c.colour ? "farbe" : "sw") + "-" + paper.name + "-" +
                             std::to_string(c.percent);
    fs::create_directories(kPaperShots);
    g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};
    ASSERT_TRUE(SavePrinterSettings());
    CKairoscopeDoc* doc = OpenPrintedKind(k.kind);
    ASSERT_NE(doc, nullptr) << k.name;
    // What the user chose: the options in the option dialog, the paper and orientation in
    // the print dialog of an earlier print.
    const DWORD options = (static_cast<DWORD>(c.percent) << 16) |
                          (PrintOption::kDefault & 0xFFFF & ~PrintOption::kColour) | PrintOption::kChartData |
                          (c.colour ? PrintOption::kColour : 0);
    ASSERT_TRUE(SavePrintDialogOptions(k.dialogValue, options));
    wxPrintData chosen;
    chosen.SetPaperId(paper.id);
    chosen.SetOrientation(paper.orientation);
    KeepPrintDialogChoice(chosen);

    const std::string pdf = kPaperShots + "/" + name + ".pdf";
    fs::remove(pdf);
    const int printed = PrintOnChosenPaper(doc, pdf);
    EXPECT_EQ(GetPrintOptions() >> 16, static_cast<DWORD>(c.percent));
    EXPECT_EQ((GetPrintOptions() & PrintOption::kColour) != 0, c.colour);
    ASSERT_GT(printed, 0);
    ASSERT_EQ(PdfPages(pdf), printed);

    wxPrintPreviewBase* preview = nullptr;
    wxPreviewFrame* frame = OpenPreview(doc, preview);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetMaxPage(), printed);
    auto* shown = dynamic_cast<CPagePrintout*>(preview->GetPrintout());
    ASSERT_NE(shown, nullptr);

    ToolOutput("pdftoppm -r " + std::to_string(kDpi) + " -png '" + pdf + "' '" + kPaperShots + "/" + name + "'");
    const wxSize paperTenths = PaperTenths(ApplicationPrintData());
    // The printable area inside the margins; the page frame may reach half a unit (under
    // 2 mm) into them.
    const int slack = 20;
    const auto px = [](int tenths) { return tenths * kDpi / 254; };
    const int margin = g_rcPaperMargins.left / 10 - slack;
    const wxRect printable(px(margin), px(margin), px(paperTenths.x - 2 * margin), px(paperTenths.y - 2 * margin));
    for (int page = 1; page <= printed; ++page) {
        wxImage file;
        const std::string png = kPaperShots + "/" + name + "-" + std::to_string(page) + ".png";
        ASSERT_TRUE(file.LoadFile(png)) << png;
        // The file's page is the paper as it lies.
        EXPECT_NEAR(file.GetWidth(), px(paperTenths.x), 2) << "page " << page;
        EXPECT_NEAR(file.GetHeight(), px(paperTenths.y), 2) << "page " << page;
        // The preview's page drawn as large as a screen shows it, then brought to the
        // file's size: a font of a pixel or two is drawn larger than asked by the
        // screen's fonts.
        const wxImage drawn = PreviewPage(*shown, page, file.GetSize());
        const std::vector<double> a = SmallBlocks(file), b = SmallBlocks(drawn);
        // A page cut, moved or drawn at another size leaves whole blocks dark on one side
        // and white on the other; two renderers differ only in the weight of their lines
        // and letters.
        int ink = 0, unlike = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            ink += a[i] < 200;
            unlike += std::abs(a[i] - b[i]) > 96;
        }
        EXPECT_GT(ink, 20) << "page " << page << " is nearly empty";
        EXPECT_LT(unlike, static_cast<int>(a.size()) / 50) << "page " << page << " differs from the preview";
        std::cout << name << " page " << page << ": " << unlike << " of " << a.size() << " blocks unlike the preview\n";
        EXPECT_EQ(InkOutside(file, printable), 0) << "page " << page << " prints into the margin";
        drawn.SaveFile(kPaperShots + "/" + name + "-vorschau-" + std::to_string(page) + ".png", wxBITMAP_TYPE_PNG);
    }
    ClosePreview(frame);
    std::cout << "pages: " << kPaperShots << "/" << name << "*.png\n";
}

INSTANTIATE_TEST_SUITE_P(Prints, PrintOnPaper, testing::ValuesIn(PaperCases()),
                         [](const testing::TestParamInfo<PaperCase>& info) { return info.param.Name(); });

class PrintOnStoredPaper : public PrintOnPaper {
protected:
    void TearDown() override
    {
        // Later prints go to A4 portrait as the printer set-up keeps it.
        wxPrintData a4;
        a4.SetPaperId(wxPAPER_A4);
        KeepPrinterSetup(a4);
        PrintOnPaper::TearDown();
    }

    // The chart of the kind printed with margins all round of that many hundredths of a
    // millimetre.
    static CKairoscopeDoc* OpenWithMargins(UINT kind, int margin)
    {
        fs::create_directories(kPaperShots);
        g_rcPaperMargins = PageRect{margin, margin, margin, margin};
        EXPECT_TRUE(SavePrinterSettings());
        return OpenPrintedKind(kind);
    }

    // Blocks of a page that differ from another's by more than two renderers' edges do.
    static int UnlikeBlocks(const wxImage& a, const wxImage& b)
    {
        const std::vector<double> x = SmallBlocks(a), y = SmallBlocks(b);
        int unlike = 0;
        for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
            unlike += std::abs(x[i] - y[i]) > 96;
        return unlike;
    }
};

// "Kopfstehendes Querformat" kept by "Druckereinrichtung..." is kept as such beside the
// landscape orientation, and the printed file's pages and the preview's are the landscape
// pages turned half round.
TEST_F(PrintOnStoredPaper, PrintsAndPreviewsTheLandscapePageTurned)
{
    CKairoscopeDoc* doc = OpenWithMargins(kChartRadix, 1500);
    ASSERT_NE(doc, nullptr);
    wxPrintData setup;
    setup.SetPaperId(wxPAPER_A4);
    setup.SetOrientation(wxLANDSCAPE);
    ASSERT_TRUE(KeepPrinterSetup(setup));
    const std::string upright = kPaperShots + "/quer.pdf", turned = kPaperShots + "/kopfstehend.pdf";
    const int pages = PrintOnChosenPaper(doc, upright);
    ASSERT_GT(pages, 0);

    setup.SetOrientationReversed(true);
    ASSERT_TRUE(KeepPrinterSetup(setup));
    long orientation = 0, upsideDown = 0;
    ASSERT_TRUE(CSettingsStore::Get().ReadNumber(kProductKey, "PaperOrientation", orientation));
    ASSERT_TRUE(CSettingsStore::Get().ReadNumber(kProductKey, "PaperUpsideDown", upsideDown));
    EXPECT_EQ(orientation, 2);
    EXPECT_EQ(upsideDown, 1);
    EXPECT_TRUE(ApplicationPrintData().IsOrientationReversed()) << "the print dialog opens upside down";
    ASSERT_EQ(PrintOnChosenPaper(doc, turned), pages);

    wxPrintPreviewBase* preview = nullptr;
    wxPreviewFrame* frame = OpenPreview(doc, preview);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(preview, nullptr);
    auto* shown = dynamic_cast<CPagePrintout*>(preview->GetPrintout());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->UpsideDown());
    for (const std::string& pdf : {upright, turned})
        ToolOutput("pdftoppm -r " + std::to_string(kDpi) + " -png '" + pdf + "' '" + pdf.substr(0, pdf.size() - 4) + "'");
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        wxImage asItLies, printed;
        ASSERT_TRUE(asItLies.LoadFile(kPaperShots + "/quer-" + std::to_string(page) + ".png"));
        ASSERT_TRUE(printed.LoadFile(kPaperShots + "/kopfstehend-" + std::to_string(page) + ".png"));
        ASSERT_EQ(printed.GetSize(), asItLies.GetSize());
        EXPECT_GT(printed.GetWidth(), printed.GetHeight()) << "the paper lies across";
        const int blocks = static_cast<int>(SmallBlocks(printed).size());
        EXPECT_LT(UnlikeBlocks(printed, asItLies.Rotate180()), blocks / 50) << "not the landscape page turned";
        EXPECT_GT(UnlikeBlocks(printed, asItLies), blocks / 40) << "printed upright";
        // The preview's page, drawn larger and brought to the file's size.
        const wxImage drawn = PreviewPage(*shown, page, printed.GetSize());
        drawn.SaveFile(kPaperShots + "/kopfstehend-vorschau-" + std::to_string(page) + ".png", wxBITMAP_TYPE_PNG);
        EXPECT_LT(UnlikeBlocks(printed, drawn), blocks / 50) << "the preview is not the printed page";
    }
    kztest::ShotOfWindow(frame, kShots, "vorschau-kopfstehend");
    ClosePreview(frame);
}

// The Komposit cover on A5 at 40 %: its title stands in the middle between the page
// frame's lines, as the file shows it (the words' boxes of the PDF tools, the frame's
// lines in the rendered page's pixels).
TEST_F(PrintOnStoredPaper, TheCoverTitleStandsInTheMiddleOfTheFrame)
{
    CKairoscopeDoc* doc = OpenWithMargins(kChartKomposit, 1000);
    ASSERT_NE(doc, nullptr);
    wxPrintData a5;
    a5.SetPaperId(wxPAPER_A5);
    KeepPrintDialogChoice(a5);
    SetPrintOptions(PrintOption::kCover | PrintOption::kFrame | (40u << 16));
    const std::string pdf = kPaperShots + "/komposit-a5-40.pdf";
    std::string error;
    ASSERT_TRUE(doc->m_pChartView->PrintToPdf(pdf, error)) << error;
    double left = 1e9, right = 0, top = 0, bottom = 0;
    for (const kztest::PdfWord& w : PdfWords(pdf, 1))
        if (w.text == "Partnerschaftsdeutung" || w.text == "Komposit") {
            left = std::min(left, w.x0);
            right = std::max(right, w.x1);
            top = w.y0;
            bottom = w.y1;
        }
    ASSERT_LT(left, right) << "no title on the cover";
    const wxImage page = RenderPage(pdf, 1, kPaperShots + "/komposit-a5-40");
    const int rowTop = static_cast<int>(top * kPixelsPerPoint), rowBottom = static_cast<int>(bottom * kPixelsPerPoint);
    const auto dark = [&](int x, int y) {
        return page.GetRed(x, y) + page.GetGreen(x, y) + page.GetBlue(x, y) < 3 * 160;
    };
    const auto column = [&](int x) {
        for (int y = rowTop; y <= rowBottom; ++y)
            if (dark(x, y))
                return true;
        return false;
    };
    // From the title's middle outwards: the title's ink ends, a gap, then the frame's
    // inner line.
    const int middle = static_cast<int>((left + right) / 2 * kPixelsPerPoint);
    int inkLeft = static_cast<int>(left * kPixelsPerPoint), inkRight = static_cast<int>(right * kPixelsPerPoint);
    while (inkLeft > 0 && !(column(inkLeft - 1) == false && column(inkLeft - 2) == false && column(inkLeft - 3) == false))
        --inkLeft;
    while (inkRight + 3 < page.GetWidth() && (column(inkRight + 1) || column(inkRight + 2) || column(inkRight + 3)))
        ++inkRight;
    int frameLeft = inkLeft - 1, frameRight = inkRight + 1;
    while (frameLeft > 0 && !column(frameLeft))
        --frameLeft;
    while (frameRight + 1 < page.GetWidth() && !column(frameRight))
        ++frameRight;
    ASSERT_GT(frameLeft, 0);
    ASSERT_LT(frameRight + 1, page.GetWidth());
    ASSERT_LT(inkLeft, middle);
    const double mm = 25.4 / 72 / kPixelsPerPoint;
    const double gapLeft = (inkLeft - frameLeft - 1) * mm, gapRight = (frameRight - inkRight - 1) * mm;
    std::cout << "title " << gapLeft << " mm from the left line, " << gapRight << " mm from the right\n";
    EXPECT_GT(gapRight, 0.5) << "the title nearly touches the right line";
    // Within two pixels of 0,18 mm.
    EXPECT_NEAR(gapLeft, gapRight, 0.36);
}

// Text pages in "Seitenansicht" at a small zoom: each page's bitmap as the preview draws it
// and as its window shows it, beside the printed file's page rendered at the same pixels.
struct TextZoomCase {
    const char* name;
    wxPaperSize paper;
    int zoom;     // the preview's zoom, in percent
    int percent;  // the print's size
};
void PrintTo(const TextZoomCase& c, std::ostream* out) { *out << c.name; }

class TextPagesInThePreview : public PaperPrintWindow, public testing::WithParamInterface<TextZoomCase> {
protected:
    void TearDown() override
    {
        wxPrintData a4;
        a4.SetPaperId(wxPAPER_A4);
        KeepPrinterSetup(a4);
        PaperPrintWindow::TearDown();
    }

    // The page as the preview's window gets it: rendered at the zoom, then painted where
    // the window puts the paper; cut out of that painting as the white of the paper.
    static wxImage ShownPage(wxPrintPreviewBase& preview, int page, int zoom)
    {
        preview.SetZoom(zoom);
        EXPECT_TRUE(preview.SetCurrentPage(page));
        EXPECT_TRUE(preview.RenderPage(page));
        wxPreviewCanvas* canvas = preview.GetCanvas();
        const wxSize area = canvas->GetVirtualSize();
        wxBitmap painted(area.x + 40, area.y + 40, 24);
        {
            wxMemoryDC dc(painted);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            preview.PaintPage(canvas, dc);
        }
        const wxImage image = painted.ConvertToImage();
        wxRect paper;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255)
                    paper = paper.IsEmpty() ? wxRect(x, y, 1, 1) : paper.Union(wxRect(x, y, 1, 1));
        return paper.IsEmpty() ? wxImage() : image.GetSubImage(paper);
    }

    // Blank columns inside the words of a page: a column of a word's box with hardly any
    // of the ink its columns hold on average, between its first and last inked column.
    // Letters a pixel apart in a word ("Asp ekte") leave such columns where the paper
    // has none.
    static int GapsInWords(const wxImage& image, const std::vector<kztest::PdfWord>& words, double pixelsPerPoint)
    {
        int gaps = 0;
        for (const kztest::PdfWord& w : words) {
            if (w.text.size() < 5)
                continue;
            const int left = int(std::ceil(w.x0 * pixelsPerPoint)), right = int(w.x1 * pixelsPerPoint);
            const int top = int(std::ceil(w.y0 * pixelsPerPoint)), bottom = int(w.y1 * pixelsPerPoint);
            if (right - left < 4 || bottom <= top || right >= image.GetWidth() || bottom >= image.GetHeight())
                continue;
            std::vector<double> ink;
            for (int x = left; x <= right; ++x) {
                double sum = 0;
                for (int y = top; y <= bottom; ++y)
                    sum += 255 - (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3.0;
                ink.push_back(sum);
            }
            double mean = 0;
            for (const double v : ink)
                mean += v / ink.size();
            const auto inked = [&](double v) { return v > 0.15 * mean; };
            const auto first = std::find_if(ink.begin(), ink.end(), inked);
            const auto last = std::find_if(ink.rbegin(), ink.rend(), inked).base();
            for (auto it = first; it < last; ++it)
                gaps += !inked(*it);
        }
        return gaps;
    }
};

// The letters of the preview's words stand together as on the printed page: hardly more
// blank columns inside words than the file's page rendered at the preview's pixels has.
TEST_P(TextPagesInThePreview, KeepTheLettersOfAWordTogether)
{
    const TextZoomCase& c = GetParam();
    fs::create_directories(kPaperShots);
    g_rcPaperMargins = PageRect{1000, 1000, 1000, 1000};
    ASSERT_TRUE(SavePrinterSettings());
    CKairoscopeDoc* doc = OpenPrintedKind(kChartRadix);
    ASSERT_NE(doc, nullptr);
    wxPrintData chosen;
    chosen.SetPaperId(c.paper);
    KeepPrintDialogChoice(chosen);
    const DWORD texts = PrintOption::kPlanetInSign | PrintOption::kPlanetInHouse | PrintOption::kPlanetAspects;
    SetPrintOptions(texts | (static_cast<DWORD>(c.percent) << 16));
    ASSERT_TRUE(SavePrintDialogOptions("PrintRadixDialogOptions", texts | (static_cast<DWORD>(c.percent) << 16)));
    const std::string stem = kPaperShots + "/texte-" + c.name;
    std::string error;
    ASSERT_TRUE(doc->m_pChartView->PrintToPdf(stem + ".pdf", error)) << error;
    const int pages = PdfPages(stem + ".pdf");
    ASSERT_GE(pages, 1);

    wxPrintPreviewBase* preview = nullptr;
    wxPreviewFrame* frame = OpenPreview(doc, preview);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetMaxPage(), pages);
    const double paperPoints = PaperTenths(ApplicationPrintData()).x * 72.0 / 254.0;
    int words = 0, previewGaps = 0, fileGaps = 0;
    for (int page = 1; page <= std::min(pages, 3); ++page) {
        SCOPED_TRACE(page);
        const wxImage shown = ShownPage(*preview, page, c.zoom);
        ASSERT_TRUE(shown.IsOk());
        const std::string png = stem + "-" + std::to_string(page);
        ToolOutput("pdftoppm -png -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) +
                   " -scale-to-x " + std::to_string(shown.GetWidth()) + " -scale-to-y " +
                   std::to_string(shown.GetHeight()) + " '" + stem + ".pdf' '" + png + "'");
        wxImage file;
        ASSERT_TRUE(file.LoadFile(png + ".png"));
        ASSERT_EQ(file.GetSize(), shown.GetSize());
        const std::vector<kztest::PdfWord> onPage = PdfWords(stem + ".pdf", page);
        const double pixelsPerPoint = shown.GetWidth() / paperPoints;
        words += static_cast<int>(onPage.size());
        previewGaps += GapsInWords(shown, onPage, pixelsPerPoint);
        fileGaps += GapsInWords(file, onPage, pixelsPerPoint);
        shown.SaveFile(png + "-vorschau.png", wxBITMAP_TYPE_PNG);
    }
    std::cout << c.name << ": " << words << " words, blank columns in words: preview " << previewGaps << ", file "
              << fileGaps << "\n";
    EXPECT_GT(words, 100);
    // Letters set on whole pixels leave about twice the file's blank columns at 40 %.
    EXPECT_LE(previewGaps * 10, fileGaps * 13) << "letters of words stand apart in the preview";
    preview->SetZoom(c.zoom);
    kztest::Settle();
    kztest::ShotOfWindow(frame, kPaperShots, std::string("texte-") + c.name + "-fenster");
    ClosePreview(frame);
}

INSTANTIATE_TEST_SUITE_P(Zooms, TextPagesInThePreview,
                         testing::Values(TextZoomCase{"A4_Zoom40", wxPAPER_A4, 40, 100},
                                         TextZoomCase{"A4_Zoom80", wxPAPER_A4, 80, 100},
                                         TextZoomCase{"A5_Zoom40", wxPAPER_A5, 40, 100},
                                         TextZoomCase{"A5_Zoom80", wxPAPER_A5, 80, 100},
                                         TextZoomCase{"A4_Groesse40_Zoom100", wxPAPER_A4, 100, 40}),
                         [](const testing::TestParamInfo<TextZoomCase>& info) { return std::string(info.param.name); });

}  // namespace

