// Printing as a user prints: "Druckereinrichtung..." chooses the paper, "Drucken" opens
// the chart kind's option dialog and then the system's print dialog, whose "In Datei
// drucken" writes a PDF file of the name typed there; "Seitenansicht" shows the same
// choice. The printed pages, rendered, must be the preview's pages: the same count, the
// same ink in the same places and colours, at the size chosen; the preview at its own zoom
// shows the chart's house numbers as high as the paper gets them; every cover carries its
// large sign glyph; and the command line's "/pt" prints the same pages again.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAstroCalc.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CPagePrintout.h"
#include "CPrintDialogTemplate.h"
#include "CPrintOptionsModel.h"
#include "CSettingsStore.h"
#include "ChartKind.h"
#include "ChartPartner.h"
#include "GifTestSupport.h"
#include "GtkDialogProbe.h"
#include "KzCommandIds.h"
#include "MessageCapture.h"
#include "PageImageCompare.h"
#include "PrintDialogMouse.h"
#include "PrintOptions.h"
#include "PrinterChoice.h"
#include "PrinterSettings.h"
#include "WxTestLoop.h"

namespace {

namespace fs = std::filesystem;
using Id = CPrintDialogTemplate::Id;

const std::string kShots = KZ_SHOTS "/printroute";
constexpr long kEinstein = 3;
constexpr long kMozart = 5;
// Pages are compared at 72 pixels to the inch (a pixel a point): every line of text and
// every glyph of the wheel shows, and two dozen cases stay quick. A millimetre is three
// pixels.
constexpr int kDpi = 72;
constexpr int kReach = 3;
// The share of a page's ink that may lack its like on the other page: the letters of two
// renderers differ at their edges.
constexpr double kShare = 0.02;

using kztest::ToolOutput;

int PdfPages(const std::string& pdf) { return kztest::PdfInfoPages(ToolOutput("pdfinfo '" + pdf + "'")); }

kztest::RgbImage ToRgb(const wxImage& image) { return {image.GetWidth(), image.GetHeight(), image.GetData()}; }

// Page n of the PDF file rendered at the resolution.
kztest::RgbImage RenderPdfPage(const std::string& pdf, int page, const std::string& stem, int dpi = kDpi)
{
    ToolOutput("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile -f " + std::to_string(page) + " -l " +
         std::to_string(page) + " '" + pdf + "' '" + stem + "'");
    wxImage image;
    EXPECT_TRUE(image.LoadFile(stem + ".png")) << stem;
    return image.IsOk() ? ToRgb(image) : kztest::RgbImage();
}

// Every page of the PDF file rendered at kDpi, by one run of the renderer.
std::vector<kztest::RgbImage> RenderPdf(const std::string& pdf, const std::string& stem)
{
    const int count = PdfPages(pdf);
    ToolOutput("pdftoppm -r " + std::to_string(kDpi) + " -png '" + pdf + "' '" + stem + "'");
    std::vector<kztest::RgbImage> pages;
    // The renderer numbers the pages with as many digits as the last one has.
    const int digits = static_cast<int>(std::to_string(count).size());
    for (int page = 1; page <= count; ++page) {
        std::string number = std::to_string(page);
        number.insert(0, digits - number.size(), '0');
        wxImage image;
        EXPECT_TRUE(image.LoadFile(stem + "-" + number + ".png")) << stem << " page " << page;
        pages.push_back(image.IsOk() ? ToRgb(image) : kztest::RgbImage());
    }
    return pages;
}

// The paper of the PDF file's pages in points, as "pdfinfo" reads it.
std::pair<double, double> PdfPaper(const std::string& pdf)
{
    const std::string info = ToolOutput("pdfinfo '" + pdf + "'");
    double width = 0, height = 0;
    const auto at = info.find("Page size:");
    if (at != std::string::npos)
        std::sscanf(info.c_str() + at + 10, "%lf x %lf", &width, &height);
    return {width, height};
}

struct Paper {
    const char* name;
    const char* gtkName;
    bool landscape;
    int widthPoints, heightPoints;  // as the paper lies
};
const Paper kA5{"a5", "iso_a5", false, 420, 595};
const Paper kA4Quer{"a4quer", "iso_a4", true, 842, 595};
const Paper kLegal{"legal", "na_legal", false, 612, 1008};
const Paper kLetterQuer{"letterquer", "na_letter", true, 792, 612};
const Paper* const kPapers[] = {&kA5, &kA4Quer, &kLegal, &kLetterQuer};

struct Kind {
    const char* name;
    UINT kind;
    bool chapters;  // "Bedeutung der Planeten" ticked
};
const Kind kSolar{"solar", kChartSolar, false};
const Kind kKombin{"kombin", kChartKombin, false};
const Kind kTransit{"transit", kChartTransit, false};
const Kind kSekDir{"sekdir", kChartSekDirektion, false};
const Kind kRadixTexts{"radixtexte", kChartRadix, true};
const Kind kKomposit{"komposit", kChartKomposit, false};
const Kind* const kKinds[] = {&kSolar, &kKombin, &kTransit, &kSekDir, &kRadixTexts};

struct Case {
    const Kind* kind;
    const Paper* paper;
    bool colour;
    int percent;
    int number = 0;  // its place in the table, which names its file
    std::string Name() const
    {
        return std::string(kind->name) + "-" + paper->name + "-" + (colour ? "farbe" : "sw") + "-" +
               std::to_string(percent);
    }
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name(); }

// Every kind on every paper; ink and size alternate so that each kind and each paper is
// printed in colour and in black and white, at 80 % and at 40 %, and every pair of ink and
// size comes; four more cases give four kinds their other ink on another paper, and the
// composite chart's cover is printed on the smallest and a landscape paper.
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (int k = 0; k < 5; ++k) {
        for (int p = 0; p < 4; ++p)
            cases.push_back({kKinds[k], kPapers[p], (p + k) % 2 == 0, (p / 2 + k) % 2 == 0 ? 80 : 40});
        if (k < 4)
            cases.push_back({kKinds[k], kPapers[(k + 1) % 4], (k + 1 + k) % 2 != 0, (k + 1) % 2 == 0 ? 40 : 80});
    }
    cases.push_back({&kKomposit, &kA5, false, 80});
    cases.push_back({&kKomposit, &kLetterQuer, true, 40});
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i].number = int(i) + 1;
    return cases;
}

// The symbol font's sign glyph s as the PDF tools read it: its code in the font's private
// range (U+F050 + s), in UTF-8.
std::string SignGlyphText(int sign)
{
    const unsigned code = 0xF050u + unsigned(sign);
    return {char(0xE0 | (code >> 12)), char(0x80 | ((code >> 6) & 0x3F)), char(0x80 | (code & 0x3F))};
}

// The cover (page 1 of the file, rendered at pixelsPerPoint) carries the large glyph of the
// Sun's sign: the PDF tools find it, and its ink, a good part of its box high, stands
// below every line of the cover.
void ExpectCoverSignGlyph(const std::string& pdf, const kztest::RgbImage& cover, double pixelsPerPoint, int sign)
{
    const std::vector<kztest::PdfWord> words = kztest::ParsePdfWords(ToolOutput("pdftotext -bbox -f 1 -l 1 '" + pdf + "' -"));
    const std::string glyph = SignGlyphText(sign);
    const auto found = std::find_if(words.begin(), words.end(), [&](const kztest::PdfWord& w) { return w.text == glyph; });
    ASSERT_NE(found, words.end()) << "no sign glyph on the cover of " << pdf;
    const kztest::InkBox ink = kztest::WordInkBox(*found, words, cover, pixelsPerPoint);
    ASSERT_FALSE(ink.Empty()) << "the sign glyph of " << pdf << " shows nothing";
    EXPECT_GT(ink.Height(), (found->y1 - found->y0) * pixelsPerPoint * 0.4) << pdf;
    for (const kztest::PdfWord& w : words)
        if (&w != &*found) {
            EXPECT_GT(ink.top, w.y1 * pixelsPerPoint) << "the sign glyph of " << pdf << " is not below \"" << w.text << "\"";
        }
}

// The page of the file rendered w x h pixels.
kztest::RgbImage RenderPdfPageTo(const std::string& pdf, int page, int w, int h, const std::string& stem)
{
    ToolOutput("pdftoppm -png -singlefile -f " + std::to_string(page) + " -l " + std::to_string(page) + " -scale-to-x " +
               std::to_string(w) + " -scale-to-y " + std::to_string(h) + " '" + pdf + "' '" + stem + "'");
    wxImage image;
    EXPECT_TRUE(image.LoadFile(stem + ".png")) << stem;
    return image.IsOk() ? ToRgb(image) : kztest::RgbImage();
}

// The median of the values.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

class PrintRoute : public kztest::MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(kShots);
        wxInitAllImageHandlers();
        ASSERT_TRUE(kztest::StartWithFreshSettings());
    }

    // Albert Einstein's chart of that kind; the partner kinds with Mozart.
    static CKairoscopeDoc* OpenKind(UINT kind) { return kztest::OpenChartAsKind(kEinstein, kind, kMozart); }

    // "Druckereinrichtung...": the paper chosen from the system dialog's list, the
    // orientation clicked, "Anwenden".
    static void ChoosePaper(const Paper& paper)
    {
        const std::string type = "GtkPageSetupUnixDialog";
        bool chosen = false, clicked = false;
        std::string title;
        kztest::GtkDialogActor actor(type, [&](const kztest::GtkDialogSeen& dialog) {
            title = dialog.title;
            kztest::Settle();
            chosen = kztest::ChoosePaperInPageSetup(type, paper.gtkName);
            kztest::Settle();
            const auto radio = kztest::FindGtkWidget(type, "GtkRadioButton", paper.landscape ? "Querformat" : "Hochformat");
            if (radio) {
                kztest::ClickGtkWidget(*radio);
                kztest::Settle();
            }
            const auto apply = kztest::FindGtkWidget(type, "GtkButton", "Anwenden");
            clicked = apply.has_value();
            if (apply)
                kztest::ClickGtkWidget(*apply);
            else
                kztest::PressKeyIn(dialog, WXK_ESCAPE);
        });
        kztest::ChooseFromMenu(ID_PRINTER_SETUP);
        actor.WaitGone();
        EXPECT_TRUE(actor.Done()) << "no printer set-up dialog";
        EXPECT_EQ(title, "Druckereinrichtung");
        EXPECT_TRUE(chosen) << paper.gtkName << " not in the paper list";
        EXPECT_TRUE(clicked) << "no \"Anwenden\"";
    }

    // A key pressed and taken: its release has reached the program.
    static void PressKey(wxUIActionSimulator& sim, int key)
    {
        kztest::EventSeen released([](wxEvent& e) { return e.GetEventType() == wxEVT_KEY_UP; });
        sim.Char(key);
        kztest::WaitUntil([&] { return released.Seen(); }, "the key " + std::to_string(key) + " on the size slider");
        kztest::Settle();
    }

    // The size slider moved with the keys, as a user does after clicking it.
    static void SlideTo(wxDialog* d, int percent)
    {
        auto* slider = static_cast<wxSlider*>(d->FindWindow(Id::kIdSize));
        ASSERT_NE(slider, nullptr);
        wxUIActionSimulator sim;
        const wxRect r = slider->GetScreenRect();
        sim.MouseMove(r.GetPosition() + r.GetSize() / 2);
        kztest::Settle();
        sim.MouseClick();
        kztest::Settle();
        PressKey(sim, WXK_HOME);
        int key = WXK_PAGEDOWN;
        for (int i = 0; i < 8 && slider->GetValue() != percent; ++i) {
            const int before = slider->GetValue();
            PressKey(sim, key);
            if (slider->GetValue() < before || (i == 0 && slider->GetValue() == before))
                key = key == WXK_PAGEDOWN ? WXK_PAGEUP : WXK_PAGEDOWN;
        }
        ASSERT_EQ(slider->GetValue(), percent);
    }

    // The option dialog as the case wants it: ink, size, the chapters, "Chartdaten" off;
    // the fixed pages (cover, chart page, data sheet) as the dialog opens.
    static void SetOptions(wxDialog* d, const Case& c)
    {
        ASSERT_TRUE(kztest::MouseClickIn(d, c.colour ? Id::kIdColour : Id::kIdBlackWhite));
        auto box = [d](int id) { return static_cast<wxCheckBox*>(d->FindWindow(id)); };
        for (const int id : {Id::kIdCover, Id::kIdChart, Id::kIdDataSheet, Id::kIdFrame})
            if (box(id) && box(id)->IsEnabled() && !box(id)->GetValue()) {
                ASSERT_TRUE(kztest::MouseClickIn(d, id));
            }
        for (const int id : {Id::kIdChartData, Id::kIdPrologue, Id::kIdSigns, Id::kIdHouses, Id::kIdAspects,
                             Id::kIdEpilogue, Id::kIdContents, Id::kIdMeaning})
            if (box(id) && box(id)->IsEnabled() && box(id)->GetValue() != (c.kind->chapters && id == Id::kIdMeaning)) {
                ASSERT_TRUE(kztest::MouseClickIn(d, id));
            }
        SlideTo(d, c.percent);
    }

    // "Drucken" from the menu, the option dialog, then the system's print dialog: "In
    // Datei drucken", the file's name typed, PDF, "Drucken". The file written.
    static std::string PrintThroughTheSystemDialog(CKairoscopeDoc* doc, const Case& c, const std::string& file,
                                                   const fs::path& folder)
    {
        const std::string type = "GtkPrintUnixDialog";
        bool typed = false, pdf = false, printed = false;
        kztest::GtkDialogActor printDialog(type, [&](const kztest::GtkDialogSeen& dialog) {
            kztest::Settle();
            // The only printer here is "In Datei drucken", first in the list.
            wxUIActionSimulator sim;
            sim.MouseMove(dialog.rect.x + 100, dialog.rect.y + 86);
            kztest::Settle();
            sim.MouseClick();
            kztest::Settle();
            // "Datei:" opens the system's file chooser, where the name is typed.
            kztest::GtkDialogActor chooser("GtkFileChooserDialog", [&](const kztest::GtkDialogSeen& files) {
                kztest::Settle();
                wxUIActionSimulator keys;
                keys.MouseMove(files.rect.GetPosition() + wxPoint(files.rect.width / 2, 10));
                kztest::Settle();
                keys.Char('a', wxMOD_CONTROL);
                keys.Text(file.c_str());
                kztest::Settle();
                keys.Char(WXK_RETURN);
            });
            if (const auto name = kztest::FindGtkWidget(type, "GtkButton", ".pdf", true)) {
                kztest::ClickGtkWidget(*name);
                chooser.WaitGone();
                kztest::Settle();
                typed = chooser.Done();
            }
            if (const auto format = kztest::FindGtkWidget(type, "GtkRadioButton", "PDF")) {
                kztest::ClickGtkWidget(*format);
                kztest::Settle();
                pdf = true;
            }
            const auto print = kztest::FindGtkWidget(type, "GtkButton", "Drucken");
            printed = print.has_value();
            if (print)
                kztest::ClickGtkWidget(*print);
            else
                kztest::PressKeyIn(dialog, WXK_ESCAPE);
        });
        std::string title;
        kztest::DialogActor options(wxString::FromUTF8("Drucken - " + doc->PrintDialogKindName()), [&](wxDialog* d) {
            title = d->GetTitle().utf8_string();
            SetOptions(d, c);
            kztest::MouseClickIn(d, wxID_OK, true);
        });
        kztest::ChooseFromMenu(ID_PRINT);
        printDialog.WaitGone();
        EXPECT_TRUE(options.Done()) << "no option dialog";
        EXPECT_TRUE(printDialog.Done()) << "no print dialog";
        EXPECT_TRUE(typed) << "the file's name was not chosen";
        EXPECT_TRUE(pdf) << "no PDF format to choose";
        EXPECT_TRUE(printed) << "no \"Drucken\"";
        EXPECT_EQ(title.find(" am"), std::string::npos) << title;
        const fs::path written = folder / file;
        kztest::PumpUntil(
            [&] {
                std::ifstream in(written, std::ios::binary);
                const std::string content(std::istreambuf_iterator<char>(in), {});
                return content.find("%%EOF", content.size() > 64 ? content.size() - 64 : 0) != std::string::npos;
            },
            kztest::kWaitBoundMs);
        return fs::exists(written) ? written.string() : std::string();
    }

    // What "Seitenansicht" showed: its pages at the printed pages' size.
    struct Preview {
        std::vector<kztest::RgbImage> pages;
    };
    // Measures the chart page as the preview's window draws it at a zoom; false when
    // there is too little to measure.
    using ZoomMeasure = std::function<bool(const kztest::RgbImage& chartPage, int zoom)>;

    // The preview's printout draws the page on a bitmap w x h as it draws its own.
    static wxImage PreviewPage(wxPrintPreviewBase& preview, int page, int w, int h)
    {
        wxBitmap bitmap(w, h, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            wxPrintout* printout = preview.GetPrintout();
            printout->SetDC(&dc);
            EXPECT_TRUE(printout->OnPrintPage(page)) << "page " << page;
            printout->SetDC(nullptr);
        }
        return bitmap.ConvertToImage();
    }

    // "Seitenansicht" with the options as they are kept; its pages at width x height, and
    // its chart page on a paper of paperPoints measured at the zoom where the chart is as
    // large as that of a page of 80 % at the window's own zoom (house numbers of some
    // pixels, and the chart's resolution where its numbers shrank in the window), or at
    // twice that zoom when there is too little to measure.
    static Preview PreviewPages(CKairoscopeDoc* doc, const Case& c, int width, int height,
                                std::pair<double, double> paperPoints, const ZoomMeasure& measure)
    {
        Preview seen;
        kztest::DialogActor options(wxString::FromUTF8("Seitenansicht - " + doc->PrintDialogKindName()),
                                    [](wxDialog* d) { kztest::MouseClickIn(d, wxID_OK, true); });
        kztest::ChooseFromMenu(ID_PRINT_PREVIEW);
        wxPreviewFrame* frame = kztest::ShownPreviewFrame();
        EXPECT_NE(frame, nullptr) << "no preview";
        wxPrintPreviewBase* preview = frame ? kztest::PreviewOf(frame) : nullptr;
        if (!preview)
            return seen;
        for (int i = 0; i < 3; ++i)
            kztest::Idle();
        for (int page = 1; page <= preview->GetMaxPage(); ++page) {
            // Drawn twice as large and brought down: the screen's fonts of a pixel or two
            // are drawn larger than asked.
            const wxImage image = PreviewPage(*preview, page, width * 2, height * 2).Scale(width, height, wxIMAGE_QUALITY_HIGH);
            if (page <= 3)
                image.SaveFile(kShots + "/" + c.Name() + "-vorschau-" + std::to_string(page) + ".png", wxBITMAP_TYPE_PNG);
            seen.pages.push_back(ToRgb(image));
        }
        // The window's page: the paper at the screen's resolution times the zoom.
        int ppiX = 0, ppiY = 0;
        preview->GetPrintout()->GetPPIScreen(&ppiX, &ppiY);
        const int zoom = preview->GetZoom() * 80 / c.percent;
        for (const int z : {zoom, 2 * zoom}) {
            const double pixelsPerPoint = ppiX * z / 100.0 / 72.0;
            if (measure(ToRgb(PreviewPage(*preview, 2, int(std::lround(paperPoints.first * pixelsPerPoint)),
                                          int(std::lround(paperPoints.second * pixelsPerPoint)))),
                        z))
                break;
        }
        frame->Close(true);
        kztest::Settle();
        return seen;
    }
};

class PrintRouteCase : public PrintRoute, public testing::WithParamInterface<Case> {};

// The word the settings file keeps for the kind's option dialog, with another size or ink.
DWORD OptionsLike(UINT kind, int percent, bool colour)
{
    const DWORD kept = StoredPrintOptions(kind);
    return (static_cast<DWORD>(percent) << 16) | (kept & 0xFFFF & ~PrintOption::kColour) |
           (colour ? PrintOption::kColour : 0);
}

// The ink box of the chart page printed through the command line's route with these options.
kztest::InkBox ChartPageBox(CKairoscopeDoc* doc, DWORD options, const std::string& pdf)
{
    SetPrintOptions(options);
    std::string error;
    EXPECT_TRUE(doc->m_pChartView->PrintToPdf(pdf, error)) << error;
    return kztest::FindInkBox(RenderPdfPage(pdf, 2, pdf.substr(0, pdf.size() - 4)));
}

// One case: the chart of its kind printed through the system's dialogs on its paper, in
// its ink and size; then its preview, the command line's route and the full size.
TEST_P(PrintRouteCase, PrintedPagesAreThePreviews)
{
    const Case& c = GetParam();
    // The print dialog's file goes into the working folder; each case has its own file.
    const fs::path folder = fs::path(kShots) / "gedruckt";
    fs::create_directories(folder);
    const std::string file = "f" + std::to_string(c.number) + ".pdf";
    fs::remove(folder / file);
    const wxString before = wxGetCwd();
    wxSetWorkingDirectory(folder.string());
    struct Back {
        wxString cwd;
        ~Back() { wxSetWorkingDirectory(cwd); }
    } back{before};

    CKairoscopeDoc* doc = OpenKind(c.kind->kind);
    ASSERT_NE(doc, nullptr);
    const int sunSign = doc->m_pAstroCalc->GetSign(0);
    ChoosePaper(*c.paper);
    // A short name: it is typed key by key.
    const std::string pdf = PrintThroughTheSystemDialog(doc, c, file, folder);
    ASSERT_FALSE(pdf.empty()) << "the print dialog wrote no file";
    EXPECT_EQ(GetPrintOptions() >> 16, DWORD(c.percent));
    EXPECT_EQ((GetPrintOptions() & PrintOption::kColour) != 0, c.colour);
    const std::vector<kztest::RgbImage> printed = RenderPdf(pdf, kShots + "/" + c.Name());
    const int count = int(printed.size());
    ASSERT_GE(count, 3);
    const auto paper = PdfPaper(pdf);
    EXPECT_NEAR(paper.first, c.paper->widthPoints, 1.0);
    EXPECT_NEAR(paper.second, c.paper->heightPoints, 1.0);
    // Rendered at kDpi, a pixel is a point.
    ExpectCoverSignGlyph(pdf, printed[0], kDpi / 72.0, sunSign);
    // The preview's window: the chart's house numbers as large as on paper. A number's ink
    // at one scale tells its size (a quarter of it at half the height), not the
    // renderers' smoothing; a cusp line through a number's box is left to the median.
    // They are measured at the window's zoom where they have ink enough, else at twice
    // that zoom: a face of thin strokes (a desktop's Arial) leaves a small chart's numbers
    // too little ink at the window's.
    const auto words = kztest::ParsePdfWords(ToolOutput("pdftotext -bbox -f 2 -l 2 '" + pdf + "' -"));
    double height = 0;
    int measuredAt = 0;
    const Preview shown = PreviewPages(doc, c, printed[0].width, printed[0].height, paper,
                                       [&](const kztest::RgbImage& window, int zoom) {
        const std::string stem = kShots + "/" + c.Name() + "-zoom" + std::to_string(zoom);
        const kztest::RgbImage paperAtZoom = RenderPdfPageTo(pdf, 2, window.width, window.height, stem + "-papier");
        wxImage(window.width, window.height, const_cast<unsigned char*>(window.rgb.data()), true)
            .SaveFile(stem + "-vorschau.png", wxBITMAP_TYPE_PNG);
        const double pixelsPerPoint = window.width / paper.first;
        std::vector<double> inks, heights;
        for (const kztest::PdfWord& w : words) {
            const int number = std::atoi(w.text.c_str());
            if (number < 1 || number > 12 || std::to_string(number) != w.text)
                continue;
            const double onPaper = kztest::LetterInk(w, paperAtZoom, pixelsPerPoint);
            inks.push_back(onPaper);
            heights.push_back(onPaper > 0 ? std::sqrt(kztest::LetterInk(w, window, pixelsPerPoint) / onPaper) : 0.0);
        }
        std::cout << c.Name() << " at " << zoom << " %: house numbers of ink " << Median(inks) << ", "
                  << Median(heights) << " times their height on paper: " << stem << "-*.png\n";
        if (heights.size() < 12 || Median(inks) < 1.5)
            return false;
        measuredAt = zoom;
        height = Median(heights);
        return true;
    });
    ASSERT_EQ(int(shown.pages.size()), count) << "the preview has another page count";
    for (int page = 1; page <= count; ++page) {
        const kztest::PageDifference d = kztest::ComparePages(printed[page - 1], shown.pages[page - 1], kReach);
        EXPECT_TRUE(d.Agree(kReach, kShare)) << "page " << page << " unlike the preview: " << d.Describe();
    }
    EXPECT_GT(measuredAt, 0) << "no twelve house numbers of ink enough to measure";
    EXPECT_NEAR(height, 1.0, 0.05) << "at " << measuredAt << " %";

    // The command line's route: the same pages.
    const std::string commandLine = kShots + "/" + c.Name() + "-pt.pdf";
    SetPrintOptions(StoredPrintOptions(c.kind->kind));
    std::string error;
    ASSERT_TRUE(doc->m_pChartView->PrintToPdf(commandLine, error)) << error;
    const std::vector<kztest::RgbImage> again = RenderPdf(commandLine, kShots + "/" + c.Name() + "-pt");
    ASSERT_EQ(int(again.size()), count);
    for (int page = 1; page <= count; ++page) {
        const kztest::PageDifference d = kztest::ComparePages(printed[page - 1], again[page - 1], kReach);
        EXPECT_TRUE(d.Agree(kReach, kShare)) << "page " << page << " unlike the command line's: " << d.Describe();
    }
    ExpectCoverSignGlyph(commandLine, again[0], kDpi / 72.0, sunSign);

    // The size: the chart page's content against 100 % on the same paper.
    const kztest::InkBox full =
        ChartPageBox(doc, OptionsLike(c.kind->kind, 100, c.colour), kShots + "/" + c.Name() + "-100.pdf");
    const kztest::InkBox box = kztest::FindInkBox(printed[1]);
    ASSERT_FALSE(full.Empty() || box.Empty());
    EXPECT_NEAR(double(box.Width()) / full.Width(), c.percent / 100.0, 0.02) << "width";
    EXPECT_NEAR(double(box.Height()) / full.Height(), c.percent / 100.0, 0.02) << "height";

    // Black and white: the chart page shows every word and glyph the colour print has.
    if (!c.colour) {
        const std::string colour = kShots + "/" + c.Name() + "-farbe.pdf";
        ChartPageBox(doc, OptionsLike(c.kind->kind, c.percent, true), colour);
        const auto colourWords = kztest::ParsePdfWords(ToolOutput("pdftotext -bbox -f 2 -l 2 '" + colour + "' -"));
        EXPECT_GT(words.size(), 30u);
        EXPECT_EQ(words.size(), colourWords.size());
        // Looked at twice as fine, each word where the tools found it: the black and
        // white page shows at least the words the colour page shows (a figure of a
        // page at 40 % is a thin stroke or two, on either page).
        const kztest::RgbImage fine = RenderPdfPage(pdf, 2, kShots + "/" + c.Name() + "-fein", 2 * 72);
        const kztest::RgbImage fineColour = RenderPdfPage(colour, 2, kShots + "/" + c.Name() + "-farbe-fein", 2 * 72);
        std::vector<std::string> hidden;
        const int inked = kztest::CountInkedWords(words, fine, 2.0, &hidden);
        EXPECT_GE(inked, kztest::CountInkedWords(colourWords, fineColour, 2.0))
            << "words that do not show, the first: " << (hidden.empty() ? "" : hidden[0]);
        EXPECT_GE(inked, int(words.size()) * 9 / 10);
    }
    std::cout << c.Name() << ": " << count << " pages, " << pdf << "\n";
}

INSTANTIATE_TEST_SUITE_P(Papers, PrintRouteCase, testing::ValuesIn(Cases()), [](const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.Name();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

// "Druckereinrichtung..." with US-Letter across: the settings file keeps it, and the
// command line's "/pt" prints on it.
TEST_F(PrintRoute, PrinterSetupKeepsPaperAndOrientationForTheCommandLine)
{
    ChoosePaper(kLetterQuer);
    const std::string ini = CSettingsStore::Get().FilePath();
    std::ifstream in(ini);
    const std::string settings((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(settings.find("PaperWidth=2159"), std::string::npos) << settings;
    EXPECT_NE(settings.find("PaperLength=2794"), std::string::npos) << settings;
    EXPECT_NE(settings.find("PaperOrientation=2"), std::string::npos) << settings;
    const std::string pdf = kShots + "/pt-letter-quer.pdf";
    fs::remove(pdf);
    std::string out;
    ASSERT_TRUE(kztest::RunCapture(std::string("'") + KZ_PROGRAM + "' /pt " + std::to_string(kEinstein) + " '" + pdf + "'",
                                   out))
        << out;
    const std::string info = ToolOutput("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("792 x 612 pts (letter)"), std::string::npos) << info;
    ToolOutput("pdftoppm -r 30 -png '" + pdf + "' '" + kShots + "/pt-letter-quer'");
    // Albert Einstein was born with the Sun in Pisces: its glyph on the natal cover.
    ExpectCoverSignGlyph(pdf, RenderPdfPage(pdf, 1, kShots + "/pt-letter-quer-deckblatt"), kDpi / 72.0, 11);
}

// Solar with only "Prolog" ticked: the bundled texts hold none for it, so the choice gives
// no page. "Drucken" and "Seitenansicht" say so in German and start nothing.
TEST_F(PrintRoute, OptionsThatGiveNoPageAreToldAndStartNoJob)
{
    CKairoscopeDoc* doc = OpenKind(kChartSolar);
    ASSERT_NE(doc, nullptr);
    auto onlyPrologue = [](wxDialog* d) {
        auto box = [d](int id) { return static_cast<wxCheckBox*>(d->FindWindow(id)); };
        for (const int id : {Id::kIdCover, Id::kIdChart, Id::kIdDataSheet, Id::kIdChartData, Id::kIdSigns,
                             Id::kIdHouses, Id::kIdAspects, Id::kIdEpilogue, Id::kIdContents, Id::kIdMeaning})
            if (box(id) && box(id)->IsEnabled() && box(id)->GetValue())
                kztest::MouseClickIn(d, id);
        if (!box(Id::kIdPrologue)->GetValue())
            kztest::MouseClickIn(d, Id::kIdPrologue);
        EXPECT_TRUE(box(Id::kIdPrologue)->GetValue());
        EXPECT_FALSE(box(Id::kIdChart)->GetValue());
        kztest::MouseClickIn(d, wxID_OK, true);
    };
    for (const auto& [command, prefix] : {std::pair{ID_PRINT, "Drucken - "}, std::pair{ID_PRINT_PREVIEW, "Seitenansicht - "}}) {
        kztest::MessageCapture boxes;
        bool printDialog = false;
        kztest::GtkDialogActor system("GtkPrintUnixDialog", [&](const kztest::GtkDialogSeen& dialog) {
            printDialog = true;
            kztest::PressKeyIn(dialog, WXK_ESCAPE);
        });
        kztest::DialogActor options(wxString::FromUTF8(prefix + doc->PrintDialogKindName()), onlyPrologue);
        kztest::ChooseFromMenu(command);
        kztest::PumpUntil([&] { return options.Done() && boxes.Count() > 0; }, 5000);
        kztest::Settle();
        EXPECT_TRUE(options.Done()) << prefix;
        ASSERT_EQ(boxes.Count(), 1u) << prefix;
        EXPECT_EQ(boxes.Messages()[0].text, kNoPagesMessage);
        EXPECT_FALSE(printDialog) << prefix << ": a print job started";
        EXPECT_FALSE(doc->m_pChartView->IsPrinting()) << prefix;
        for (wxWindow* w : wxTopLevelWindows)
            EXPECT_EQ(dynamic_cast<wxPreviewFrame*>(w), nullptr) << prefix << ": an empty preview opened";
    }
    kztest::CloseCharts();
}


// The page set-up's orientation radio button of that label clicked, then "Anwenden"; the
// dialog left with Escape when either is missing.
void ChooseOrientation(const char* label)
{
    const std::string type = "GtkPageSetupUnixDialog";
    const std::pair<const char*, const char*> clicks[] = {{"GtkRadioButton", label}, {"GtkButton", "Anwenden"}};
    int clicked = 0;
    kztest::GtkDialogActor actor(type, [&](const kztest::GtkDialogSeen& dialog) {
        kztest::Settle();
        for (const auto& [widgetType, text] : clicks) {
            const auto widget = kztest::FindGtkWidget(type, widgetType, text);
            if (!widget)
                break;
            // The click has reached the server when the call returns; the dialog takes it
            // with the events pending then.
            kztest::ClickGtkWidget(*widget);
            kztest::Settle();
            ++clicked;
        }
        if (clicked < 2)
            kztest::PressKeyIn(dialog, WXK_ESCAPE);
    });
    kztest::ChooseFromMenu(ID_PRINTER_SETUP);
    actor.WaitGone();
    EXPECT_EQ(clicked, 2) << "no \"" << label << "\" or no \"Anwenden\"";
}

// The working folder, where the print dialog writes its file, is the folder (made when
// missing) while the object lives.
class InFolder {
public:
    explicit InFolder(const fs::path& folder) : m_before(wxGetCwd())
    {
        fs::create_directories(folder);
        wxSetWorkingDirectory(folder.string());
    }
    ~InFolder() { wxSetWorkingDirectory(m_before); }

private:
    wxString m_before;
};

// "Kopfstehendes Querformat" chosen in "Druckereinrichtung...", then "Drucken" through the
// system's print dialog into a PDF file: the file's pages lie across and are the pages
// printed there with "Querformat" turned half round.
TEST_F(PrintRoute, AnUpsideDownLandscapeComesOutOfThePrintDialogTurned)
{
    const fs::path folder = fs::path(kShots) / "kopfstehend";
    const InFolder into(folder);
    for (const char* name : {"quer.pdf", "kopf.pdf"})
        fs::remove(folder / name);

    CKairoscopeDoc* doc = OpenKind(kChartSolar);
    ASSERT_NE(doc, nullptr);
    const Case c{&kSolar, &kA4Quer, true, 80};
    ChoosePaper(kA4Quer);
    const std::string upright = PrintThroughTheSystemDialog(doc, c, "quer.pdf", folder);
    ASSERT_FALSE(upright.empty()) << "the print dialog wrote no file";
    ChooseOrientation("Kopfstehendes Querformat");
    long upsideDown = 0;
    ASSERT_TRUE(CSettingsStore::Get().ReadNumber(kProductKey, "PaperUpsideDown", upsideDown));
    EXPECT_EQ(upsideDown, 1);
    const std::string turned = PrintThroughTheSystemDialog(doc, c, "kopf.pdf", folder);
    ASSERT_FALSE(turned.empty()) << "the print dialog wrote no file";
    ChooseOrientation("Querformat");

    const auto paper = PdfPaper(turned);
    EXPECT_NEAR(paper.first, kA4Quer.widthPoints, 1.0) << "the paper lies across";
    EXPECT_NEAR(paper.second, kA4Quer.heightPoints, 1.0);
    const std::vector<kztest::RgbImage> asItLies = RenderPdf(upright, (folder / "quer").string());
    const std::vector<kztest::RgbImage> printed = RenderPdf(turned, (folder / "kopf").string());
    ASSERT_GE(printed.size(), 2u);
    ASSERT_EQ(printed.size(), asItLies.size());
    for (std::size_t page = 0; page < printed.size(); ++page) {
        SCOPED_TRACE(page + 1);
        const kztest::RgbImage& p = asItLies[page];
        wxImage rotated = wxImage(p.width, p.height, const_cast<unsigned char*>(p.rgb.data()), true).Rotate180();
        const kztest::PageDifference halfRound = kztest::ComparePages(printed[page], ToRgb(rotated), kReach);
        EXPECT_TRUE(halfRound.Agree(kReach, kShare)) << "not the landscape page turned: " << halfRound.Describe();
        EXPECT_FALSE(kztest::ComparePages(printed[page], p, kReach).Agree(kReach, kShare)) << "printed upright";
    }
}

}  // namespace
