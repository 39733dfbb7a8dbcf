// Printing on the paper, orientation, size and colour the user chose, through the print
// command as the user gives it: the option dialog confirmed, the print dialog's paper and
// orientation kept, the pages printed into a PDF file by a printer of that paper, and the
// same chart's "Seitenansicht" afterwards. The file has the preview's pages, page for
// page, and nothing is printed beyond the printable area.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/paper.h>
#include <wx/print.h>

#include "AppTestSupport.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CListPrognoseView.h"
#include "CMainFrame.h"
#include "CPagePrintout.h"
#include "CPrintOptionsModel.h"
#include "ChartKind.h"
#include "ChartPartner.h"
#include "CommandIds.h"
#include "GifTestSupport.h"
#include "KzCommandIds.h"
#include "PrintDialogMouse.h"
#include "PrintOptions.h"
#include "PrintRoute.h"
#include "PrintSetupDialogs.h"
#include "PrinterSettings.h"
#include "WxTestLoop.h"

namespace {

namespace fs = std::filesystem;

const std::string kShots = "/tmp/shots/printjob";
constexpr long kEinstein = 3;
constexpr long kMozart = 5;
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

std::string RunTool(const std::string& command)
{
    std::string out;
    EXPECT_TRUE(kztest::RunCapture(command, out)) << command;
    return out;
}

int PdfPages(const std::string& pdf)
{
    const std::string info = RunTool("pdfinfo '" + pdf + "'");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// The paper of the print data as it lies, in tenths of a millimetre.
wxSize PaperTenths(const wxPrintData& data)
{
    const wxPrintPaperType* type = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId());
    const wxSize size = type ? type->GetSize() : data.GetPaperSize() * 10;
    return data.GetOrientation() == wxLANDSCAPE ? wxSize(size.y, size.x) : size;
}

// Grey levels in blocks of 4 x 4 pixels: fine enough to see each table and the wheel,
// coarse enough for two renderers' edges.
std::vector<double> Blocks(const wxImage& image)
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

class PrintJobWindow : public kztest::MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        fs::create_directories(kShots);
        wxInitAllImageHandlers();
        ASSERT_TRUE(kztest::StartWithFreshSettings());
    }

    void TearDown() override
    {
        SetPrintRunner(nullptr);
        kztest::MainWindowTest::TearDown();
    }

    // Albert Einstein's chart of the kind: the Synastrie with Mozart, the Prognose with
    // its forecast list shown.
    static CKairoscopeDoc* OpenKind(UINT kind)
    {
        CKairoscopeDoc* doc = kztest::OpenChart(kEinstein);
        if (!doc)
            return nullptr;
        if (kind == kChartSynastrie) {
            EXPECT_TRUE(ApplyPartnerById(*doc, kMozart));
        }
        if (kind != kChartRadix)
            doc->RunKindCommand(kind);
        kztest::Pump(200);
        if (kind == kChartPrognose) {
            wxCommandEvent list(wxEVT_MENU, ToWxId(ID_FORECAST_LIST));
            g_pMainFrame->GetEventHandler()->ProcessEvent(list);
            kztest::Pump(300);
            EXPECT_TRUE(doc->m_pChartView->ForecastList() && doc->m_pChartView->ForecastList()->IsShown());
        }
        EXPECT_EQ(doc->ChartKind, kind);
        return doc;
    }

    // The option dialog of the command confirmed as it opens with the stored word.
    static void ConfirmOptions(CKairoscopeDoc* doc, const std::string& prefix, int command)
    {
        kztest::DialogActor actor(wxString::FromUTF8(prefix + doc->GetChartKindName()),
                                  [](wxDialog* d) { EXPECT_TRUE(kztest::MouseClickIn(d, wxID_OK, true)); });
        kztest::ChooseFromMenu(command);
        kztest::PumpUntil([&] { return actor.Done(); }, 3000);
        kztest::Pump(50);
        EXPECT_TRUE(actor.Done()) << "no option dialog for " << prefix;
    }

    // "Drucken": the printer of the print dialog's paper writes the file, as the printer
    // loop drives it: its paper first, then the pages. The pages it printed.
    static int PrintFromMenu(CKairoscopeDoc* doc, const std::string& pdf)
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
        wxPreviewFrame* frame = nullptr;
        kztest::PumpUntil(
            [&] {
                for (wxWindow* w : wxTopLevelWindows)
                    if (auto* f = dynamic_cast<wxPreviewFrame*>(w); f && f->IsShown())
                        frame = f;
                return frame != nullptr;
            },
            3000);
        preview = nullptr;
        if (!frame)
            return nullptr;
        for (wxWindow* child : frame->GetChildren())
            if (auto* bar = dynamic_cast<wxPreviewControlBar*>(child))
                preview = bar->GetPrintPreview();
        // The preview lays out and draws its first page in the program's idle time.
        for (int i = 0; i < 10 && preview; ++i)
            kztest::Idle();
        return frame;
    }
};

// {colour, black and white} x {A4, A4 landscape, Letter} x {100 %, 60 %} x {Radix,
// Synastrie, Prognose with its list}: the printed file has the preview's page count,
// each page rendered looks as the preview draws it, and no page prints outside the
// printable area of its paper.
TEST_F(PrintJobWindow, EveryPaperSizeAndColourPrintsThePagesOfThePreview)
{
    g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};
    ASSERT_TRUE(SavePrinterSettings());
    for (const Kind& k : kKinds) {
        CKairoscopeDoc* doc = OpenKind(k.kind);
        ASSERT_NE(doc, nullptr) << k.name;
        for (const bool colour : {true, false})
            for (const Paper& paper : kPapers)
                for (const int percent : {100, 60}) {
                    const std::string name = std::string(k.name) + "-" + (colour ? "farbe" : "sw") + "-" +
                                             paper.name + "-" + std::to_string(percent);
                    SCOPED_TRACE(name);
                    // What the user chose: the options in the option dialog, the paper
                    // and orientation in the print dialog of an earlier print.
                    const DWORD options = (static_cast<DWORD>(percent) << 16) |
                                          (PrintOption::kDefault & 0xFFFF & ~PrintOption::kColour) | PrintOption::kChartData |
                                          (colour ? PrintOption::kColour : 0);
                    ASSERT_TRUE(SavePrintDialogOptions(k.dialogValue, options));
                    wxPrintData chosen;
                    chosen.SetPaperId(paper.id);
                    chosen.SetOrientation(paper.orientation);
                    KeepPrintDialogChoice(chosen);

                    const std::string pdf = kShots + "/" + name + ".pdf";
                    fs::remove(pdf);
                    const int printed = PrintFromMenu(doc, pdf);
                    EXPECT_EQ(GetPrintOptions() >> 16, static_cast<DWORD>(percent));
                    EXPECT_EQ((GetPrintOptions() & PrintOption::kColour) != 0, colour);
                    ASSERT_GT(printed, 0);
                    ASSERT_EQ(PdfPages(pdf), printed);

                    wxPrintPreviewBase* preview = nullptr;
                    wxPreviewFrame* frame = OpenPreview(doc, preview);
                    ASSERT_NE(frame, nullptr);
                    ASSERT_NE(preview, nullptr);
                    EXPECT_EQ(preview->GetMaxPage(), printed);
                    auto* shown = dynamic_cast<CPagePrintout*>(preview->GetPrintout());
                    ASSERT_NE(shown, nullptr);

                    RunTool("pdftoppm -r " + std::to_string(kDpi) + " -png '" + pdf + "' '" + kShots + "/" + name + "'");
                    const wxSize paperTenths = PaperTenths(ApplicationPrintData());
                    // The printable area inside the margins; the page frame may reach
                    // half a unit (under 2 mm) into them.
                    const int slack = 20;
                    const auto px = [](int tenths) { return tenths * kDpi / 254; };
                    const int margin = g_rcPaperMargins.left / 10 - slack;
                    const wxRect printable(px(margin), px(margin), px(paperTenths.x - 2 * margin),
                                           px(paperTenths.y - 2 * margin));
                    for (int page = 1; page <= printed; ++page) {
                        wxImage file;
                        const std::string png = kShots + "/" + name + "-" + std::to_string(page) + ".png";
                        ASSERT_TRUE(file.LoadFile(png)) << png;
                        // The file's page is the paper as it lies.
                        EXPECT_NEAR(file.GetWidth(), px(paperTenths.x), 2) << "page " << page;
                        EXPECT_NEAR(file.GetHeight(), px(paperTenths.y), 2) << "page " << page;
                        // The preview's page drawn as large as a screen shows it, then
                        // brought to the file's size: a font of a pixel or two is drawn
                        // larger than asked by the screen's fonts.
                        wxBitmap bitmap(file.GetWidth() * kPreviewScale, file.GetHeight() * kPreviewScale, 24);
                        {
                            wxMemoryDC dc(bitmap);
                            dc.SetBackground(*wxWHITE_BRUSH);
                            dc.Clear();
                            shown->DrawPage(dc, page, wxRect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()));
                        }
                        const wxImage drawn =
                            bitmap.ConvertToImage().Scale(file.GetWidth(), file.GetHeight(), wxIMAGE_QUALITY_HIGH);
                        const std::vector<double> a = Blocks(file), b = Blocks(drawn);
                        // A page cut, moved or drawn at another size leaves whole blocks
                        // dark on one side and white on the other; two renderers differ
                        // only in the weight of their lines and letters.
                        int ink = 0, unlike = 0;
                        for (std::size_t i = 0; i < a.size(); ++i) {
                            ink += a[i] < 200;
                            unlike += std::abs(a[i] - b[i]) > 96;
                        }
                        EXPECT_GT(ink, 20) << "page " << page << " is nearly empty";
                        EXPECT_LT(unlike, static_cast<int>(a.size()) / 50) << "page " << page << " differs from the preview";
                        std::cout << name << " page " << page << ": " << unlike << " of " << a.size()
                                  << " blocks unlike the preview\n";
                        EXPECT_EQ(InkOutside(file, printable), 0) << "page " << page << " prints into the margin";
                        drawn.SaveFile(kShots + "/" + name + "-vorschau-" + std::to_string(page) + ".png",
                                       wxBITMAP_TYPE_PNG);
                    }
                    frame->Close(true);
                    kztest::Pump(100);
                }
        kztest::CloseCharts();
    }
    std::cout << "pages: " << kShots << "/*.png\n";
}

}  // namespace
