// Pages on the devices: the PDF file scales the whole page with the size on every paper,
// and the preview's bitmap gives text the width the layout measured at every zoom.
#include <cairo/cairo.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "COrbisDoc.h"
#include "CPagePrintout.h"
#include "CPrintTransitPrognose.h"
#include "ChartKind.h"
#include "ForecastComputation.h"
#include "ForecastGrid.h"
#include "CTextMeasure.h"
#include "CWxPageCanvas.h"
#include "MessageCapture.h"
#include "PrintOptions.h"
#include "PrintTestSupport.h"
#include "PrintoutTestSupport.h"
#include "WxTestLoop.h"

namespace {

constexpr COLORREF kBlack = 0;
constexpr COLORREF kLightGreen = 0x80FF80;
constexpr COLORREF kRed = 0x0000FF;

// A chart page drawn as the chart printouts draw theirs: a frame, a light fill, black
// ticks and a black heading after coloured text and fills, a black title below.
class InkPrint : public kztest::TestPrint {
public:
    using TestPrint::TestPrint;
    void PrintChartPage() override
    {
        DrawPageFrame();
        const PageRect& page = m_rcPage;
        const int u = m_nUnit;
        m_pDC->FillRect(PageRect{page.left + 5 * u, page.top - 10 * u, page.left + 25 * u, page.top - 30 * u},
                        kLightGreen);
        m_pDC->SetTextColor(kRed);
        m_pDC->DrawText(page.left + 30 * u, page.top - 10 * u, "Rot");
        m_pDC->SetNullBrush();
        m_pDC->SetPen(kBlack, 3);
        for (int k = 0; k < 20; ++k)
            m_pDC->DrawLine(page.left + 5 * u + k * u, page.top - 40 * u, page.left + 5 * u + k * u, page.top - 45 * u);
        m_pDC->SetTextColor(kBlack);
        m_pDC->SetFont(PageFont{"DejaVu Sans", -2 * u, 700});
        m_pDC->DrawText(page.left + 5 * u, page.top - 50 * u, "Horoskopdaten Wassermann");
    }
};

std::string RunTool(const std::string& command)
{
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return command;
}

wxImage Render(const std::string& pdf, const std::string& stem)
{
    RunTool("pdftoppm -r 72 -png -singlefile '" + pdf + "' '" + stem + "'");
    wxImage image;
    EXPECT_TRUE(image.LoadFile(stem + ".png"));
    return image;
}

bool Ink(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 230;
}

wxRect InkBox(const wxImage& image)
{
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (Ink(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

class PrinterSurface : public testing::Test {
protected:
    void SetUp() override
    {
        g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};
        g_lfPrinterFont = PrinterLogFont{};
        m_dir = kztest::MakeTempDir("printersurface");
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
    }

    std::unique_ptr<CPagePrintout> Printout(DWORD options)
    {
        auto host = std::make_unique<kztest::FakeHost>();
        auto print = std::make_unique<InkPrint>(*host, options);
        return std::make_unique<CPagePrintout>(std::move(host), std::move(print), CPagePrintout::ChartDrawer{},
                                               "Tinte");
    }

    std::string m_dir;
};

struct Paper {
    const char* name;
    int width, height;  // tenths of a millimetre, as the paper lies
};
void PrintTo(const Paper& p, std::ostream* out) { *out << p.name; }

class PrinterSurfaceOnPaper : public PrinterSurface, public testing::WithParamInterface<Paper> {};

// On every paper the size shrinks the whole printed page, frame, lines and type alike,
// about the middle of the paper (A5 and Legal once gave 0.84 and 0.97 for 80 %).
TEST_P(PrinterSurfaceOnPaper, ThePrintedPageIsTheSizesShareOfTheFullPage)
{
    const Paper& paper = GetParam();
    wxRect full;
    for (const int percent : {100, 80, 40}) {
        auto printout = Printout(PrintOption::kChartPage | PrintOption::kFrame | PrintOption::kColour |
                                 static_cast<DWORD>(percent) << 16);
        printout->TakeDevicePaper(paper.width, paper.height);
        const std::string stem = m_dir + "/" + paper.name + "-" + std::to_string(percent);
        std::string error;
        ASSERT_TRUE(PrintToPdf(*printout, stem + ".pdf", error)) << error;
        const wxImage image = Render(stem + ".pdf", stem);
        const wxRect box = InkBox(image);
        if (percent == 100)
            full = box;
        const std::string name = std::string(paper.name) + " " + std::to_string(percent) + " %";
        EXPECT_NEAR(double(box.width) / full.width, percent / 100.0, 0.02) << name;
        EXPECT_NEAR(double(box.height) / full.height, percent / 100.0, 0.02) << name;
        // The middle stays where it was within two millimetres.
        EXPECT_NEAR(box.x + box.width / 2.0, full.x + full.width / 2.0, 6) << name;
        EXPECT_NEAR(box.y + box.height / 2.0, full.y + full.height / 2.0, 6) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, PrinterSurfaceOnPaper,
                         testing::Values(Paper{"A5", 1480, 2100}, Paper{"Legal", 2159, 3556},
                                         Paper{"A4_quer", 2970, 2100}, Paper{"Letter_quer", 2794, 2159}),
                         [](const testing::TestParamInfo<Paper>& info) { return std::string(info.param.name); });

// Wide orbs give some seventy aspects at the transit moment: on the rendered chart page
// of the forecast no ink lies outside the frame.
class RenderedForecast : public kztest::PrintoutTest {};

TEST_F(RenderedForecast, SeventyAspectsPrintInsideTheFrame)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    double saved[kOrbTableCount][kOrbTableSize];
    std::copy(&g_dOrbTables[0][0], &g_dOrbTables[0][0] + kOrbTableCount * kOrbTableSize, &saved[0][0]);
    std::fill(&g_dOrbTables[0][0], &g_dOrbTables[0][0] + kOrbTableCount * kOrbTableSize, 10.0);
    doc.ChartKind = kChartPrognose;
    doc.m_dtTransitMoment = kTransitMoment;
    doc.m_dtPeriodStart = kTransitMoment;
    ASSERT_TRUE(ComputeForecast(doc, kForecastMonth));
    g_dwPrintOptions = PrintOption::kChartPage | PrintOption::kFrame | PrintOption::kColour | 0x640000;
    auto host = std::make_unique<kztest::TestPrintHost>(&chart);
    auto print = std::make_unique<CPrintTransitPrognose>(host.get());
    print->SetTextSource(std::make_unique<kztest::FakeTexts>());  // the chart page only
    CPrintTransitPrognose* forecast = print.get();
    CPagePrintout printout(std::move(host), std::move(print), CPagePrintout::ChartDrawer{}, "Prognose");
    const std::string dir = kztest::MakeTempDir("renderedforecast");
    std::string error;
    const bool written = PrintToPdf(printout, dir + "/prognose.pdf", error);
    std::copy(&saved[0][0], &saved[0][0] + kOrbTableCount * kOrbTableSize, &g_dOrbTables[0][0]);
    ASSERT_TRUE(written) << error;
    ASSERT_GE(forecast->AspectPages().EntryCount(), 70);
    RunTool("pdftoppm -r 72 -png -singlefile -f 1 -l 1 '" + dir + "/prognose.pdf' '" + dir + "/prognose'");
    wxImage image;
    ASSERT_TRUE(image.LoadFile(dir + "/prognose.png"));
    // Kept for looking at.
    std::filesystem::create_directories(KZ_SHOTS "/print");
    image.SaveFile(KZ_SHOTS "/print/prognose-70-aspekte.png", wxBITMAP_TYPE_PNG);
    // The frame's outer line in points: page units are tenths of a millimetre.
    const PageRect& page = forecast->m_rcPage;
    const int gap = forecast->m_nHalfUnit;
    const double toPoints = 72.0 / 254.0;
    const wxRect frame(wxPoint(int((page.left - gap) * toPoints) - 1, int(-(page.top + gap) * toPoints) - 1),
                       wxPoint(int((page.right + gap) * toPoints) + 2, int(-(page.bottom - gap) * toPoints) + 2));
    int outside = 0, inside = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (Ink(image, x, y))
                ++(frame.Contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0) << "frame " << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height;
}

// The printing system hands its drawing context with margins of its own undone by the
// window library and, for landscape, the sheet turned; where the two disagree (the
// bottom margin of A4 and Letter is not the top one) the page landed 8 mm off. Undone
// by the surface's own corner, the paper starts there in every case.
struct SheetCase {
    const char* name;
    bool turned;
    double marginLeft, marginTop, undoneLeft, undoneTop;
};
void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class PaperOnTheSurface : public testing::TestWithParam<SheetCase> {};

TEST_P(PaperOnTheSurface, TheSheetsCornerIsThePapersCorner)
{
    constexpr double kWidth = 595.0, kHeight = 842.0;  // A4 in points
    constexpr double kPixels = 600.0 / 72.0;            // the printer's pixels a point
    const SheetCase& c = GetParam();
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(surface);
    // As the printing system sets it up: the turn, its margins, then the window
    // library's own undoing and its printer pixels.
    if (c.turned) {
        cairo_translate(cr, 0, kHeight);
        cairo_rotate(cr, -M_PI / 2);
    }
    cairo_translate(cr, c.marginLeft, c.marginTop);
    cairo_translate(cr, -c.undoneLeft, -c.undoneTop);
    cairo_scale(cr, 1 / kPixels, 1 / kPixels);
    const double width = (c.turned ? kHeight : kWidth) * kPixels;
    const double height = (c.turned ? kWidth : kHeight) * kPixels;
    MovePaperToSurfaceCorner(cr, width, height);
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const auto& [x0, y0] : {std::pair<double, double>{0, 0}, {width, 0}, {0, height}, {width, height}}) {
        double x = x0, y = y0;
        cairo_user_to_device(cr, &x, &y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    EXPECT_NEAR(left, 0, 1e-6) << c.name;
    EXPECT_NEAR(top, 0, 1e-6) << c.name;
    EXPECT_NEAR(right, kWidth, 1e-6) << c.name;
    EXPECT_NEAR(bottom, kHeight, 1e-6) << c.name;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

INSTANTIATE_TEST_SUITE_P(Sheets, PaperOnTheSurface,
                         testing::Values(SheetCase{"hoch", false, 18, 18, 18, 18},
                                         SheetCase{"hoch_Raender_ungleich", false, 18, 40.3, 18, 18},
                                         SheetCase{"quer", true, 18, 18, 18, 18},
                                         SheetCase{"quer_Raender_ungleich", true, 18, 18, 40.3, 18}),
                         [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

class PreviewAtZoom : public PrinterSurface, public testing::WithParamInterface<double> {};

// The preview's bitmap at small zooms: a line of text ends where the layout measured it,
// so columns do not run into each other.
TEST_P(PreviewAtZoom, TextHasTheLayoutsWidth)
{
    const PageFont font{"DejaVu Sans", -58, 700};
    const std::string text = "Horoskopdaten Wassermann Haus Aszendent Medium Coeli";
    const int measured = MeasurePageText(font, text).cx;
    const double zoom = GetParam();
    // The preview draws A4 at the screen's 96 pixels to the inch times the zoom.
    const double scale = 96.0 / 254.0 * zoom;
    wxBitmap bitmap(int(2100 * scale) + 1, int(400 * scale) + 1);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CWxPageCanvas canvas(dc, scale, wxPoint(0, 0));
        canvas.SetFont(font);
        canvas.SetTextColor(kBlack);
        canvas.DrawText(100, -100, text, HAlign::Left, VAlign::Top, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxRect box = InkBox(image);
    const double right = (100 + measured) * scale;
    // Two pixels for the edge and the letters' side bearings, a percent for the rest.
    EXPECT_NEAR(box.GetRight(), right, 2 + 0.01 * measured * scale) << "zoom " << zoom;
}

// The chart graphic sizes its pens, glyphs and house numbers in whole pixels of the
// resolution it is given: on the preview's bitmap it is given the paper's grid, in
// whose dots it draws, and the drawing lands, scaled to the zoom, on the chart's box.
TEST_P(PreviewAtZoom, TheChartIsDrawnOnThePapersGrid)
{
    const double zoom = GetParam();
    // A4 at 80 %: the preview's pixels a tenth of a millimetre, and the grid's dots.
    const double scale = 96.0 / 254.0 * zoom * 0.8;
    const double dots = 600.0 / 254.0 * 0.8;
    const PageRect box{200, -300, 1800, -2000};
    int ppi = 0;
    wxRect drawn;
    wxBitmap bitmap(int(2100 * scale) + 1, int(2970 * scale) + 1);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CWxPageCanvas canvas(
            dc, scale, wxPoint(0, 0),
            [&](wxDC& device, const wxRect& area, int resolution) {
                ppi = resolution;
                drawn = area;
                device.SetPen(*wxTRANSPARENT_PEN);
                device.SetBrush(*wxBLACK_BRUSH);
                device.DrawRectangle(area);
            },
            dots);
        canvas.DrawChartBox(box);
    }
    EXPECT_EQ(ppi, 480);
    // The box in the grid's dots, as the paper gets it.
    EXPECT_NEAR(drawn.x, box.left * dots, 1);
    EXPECT_NEAR(drawn.y, -box.top * dots, 1);
    EXPECT_NEAR(drawn.width, box.Width() * dots, 2);
    EXPECT_NEAR(drawn.height, box.Height() * dots, 2);
    // On the bitmap, where the page puts the box.
    const wxRect ink = InkBox(bitmap.ConvertToImage());
    EXPECT_NEAR(ink.x, box.left * scale, 1.5);
    EXPECT_NEAR(ink.y, -box.top * scale, 1.5);
    EXPECT_NEAR(ink.GetRight(), box.right * scale, 1.5);
    EXPECT_NEAR(ink.GetBottom(), -box.bottom * scale, 1.5);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PreviewAtZoom, testing::Values(0.35, 0.55, 0.65, 1.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return "Prozent" + std::to_string(int(std::lround(info.param * 100)));
                         });

}  // namespace
