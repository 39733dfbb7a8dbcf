#include "CPagePrintout.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <algorithm>
#include <utility>

#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/graphics.h>

#include "PrintOptions.h"

namespace {

// Pages on paper and in PDF files are drawn on one grid of 600 dots to the inch, whatever
// resolution the printing system reports (a printer to file 300, a PDF file's points 72):
// the chart graphic draws its pens, glyphs and house numbers in whole dots, so each
// resolution would print another chart, and at 72 a chart shrunk by the size choice
// loses its house numbers.
constexpr int kPaperDotsPerInch = 600;

// The paper, in tenths of a millimetre, in dots of that grid.
wxSize PaperDots(const KzSize& paper)
{
    return {int(std::lround(paper.cx * kPaperDotsPerInch / 254.0)),
            int(std::lround(paper.cy * kPaperDotsPerInch / 254.0))};
}

// The image surface of the preview's bitmap sets every letter on a whole pixel: on a
// page of few pixels to the millimetre the letters of a word stand a pixel apart here
// and touch there ("Asp ekte"), where the paper has them evenly. Such a page is drawn
// that many times as large and brought down to the bitmap, so each letter lands within
// a fraction of a pixel of its place on the paper.
int PreviewEnlargement(double pixelsPerMm)
{
    constexpr double kEvenPixelsPerMm = 8;  // about 200 to the inch
    constexpr int kMost = 4;
    if (pixelsPerMm <= 0)
        return 1;
    return std::clamp(static_cast<int>(std::ceil(kEvenPixelsPerMm / pixelsPerMm)), 1, kMost);
}

}  // namespace

CPagePrintout::CPagePrintout(std::unique_ptr<CPrintHost> host, std::unique_ptr<CPrint> printout,
                             ChartDrawer chart, const wxString& title)
    : wxPrintout(title), m_pHost(std::move(host)), m_pPrint(std::move(printout)), m_chart(std::move(chart))
{
}

void CPagePrintout::TakeDevicePaper(int width, int height)
{
    if (!m_pPrint)
        return;
    PrintJob job = m_pPrint->Job();
    if (!job.TakeDevicePaper(width, height))
        return;
    m_pPrint->SetJob(job);
    m_bLaidOut = false;
}

void CPagePrintout::OnPreparePrinting()
{
    // The paper in the device's pixels at its resolution; millimetres when a device
    // tells no paper rectangle.
    const wxRect paper = GetPaperRectPixels();
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    if (paper.width > 0 && paper.height > 0 && ppiX > 0 && ppiY > 0) {
        TakeDevicePaper(int(std::lround(paper.width * 254.0 / ppiX)), int(std::lround(paper.height * 254.0 / ppiY)));
    } else {
        int widthMm = 0, heightMm = 0;
        GetPageSizeMM(&widthMm, &heightMm);
        TakeDevicePaper(widthMm * 10, heightMm * 10);
    }
    LayOut();
}

bool CPagePrintout::LayOut()
{
    if (!m_bLaidOut && m_pPrint)
        m_bLaidOut = m_pPrint->PreparePages(&m_info) && m_pPrint->m_nPageCount > 0;
    return m_bLaidOut;
}

bool CPagePrintout::OnBeginDocument(int startPage, int endPage)
{
    return LayOut() && wxPrintout::OnBeginDocument(startPage, endPage);
}

bool CPagePrintout::HasPage(int page) { return page >= 1 && page <= PageCount(); }

void CPagePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    LayOut();
    const int count = PageCount();
    *minPage = count > 0 ? 1 : 0;
    *maxPage = count;
    *pageFrom = *minPage;
    *pageTo = count;
}

void MovePaperToSurfaceCorner(cairo_t* cr, double width, double height)
{
    double left = 0, top = 0;
    bool first = true;
    for (const auto& [x0, y0] : {std::pair<double, double>{0, 0}, {width, 0}, {0, height}, {width, height}}) {
        double x = x0, y = y0;
        cairo_user_to_device(cr, &x, &y);
        left = first ? x : std::min(left, x);
        top = first ? y : std::min(top, y);
        first = false;
    }
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    matrix.x0 -= left;
    matrix.y0 -= top;
    cairo_set_matrix(cr, &matrix);
}

// The system's printer context draws with its own cairo state, which keeps the colour of
// an earlier fill or text for the next line and offsets the paper by margins of its
// own. The page is drawn through the same graphics context as the PDF file and the
// preview instead, on the paper the printer's cairo surface holds: the paper's corners
// are found in the surface's own coordinates, whose origin is the sheet's corner.
bool CPagePrintout::DrawOnPrinterSurface(wxDC& dc, int page)
{
    auto* cr = static_cast<cairo_t*>(dc.GetHandle());
    int width = 0, height = 0, ppiX = 0, ppiY = 0;
    GetPageSizePixels(&width, &height);
    GetPPIPrinter(&ppiX, &ppiY);
    const wxSize dots = PaperDots(Job().PaperSize());
    if (!cr || width <= 0 || height <= 0 || ppiX <= 0 || ppiY <= 0 || dots.x <= 0 || dots.y <= 0 ||
        cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        return false;
    cairo_save(cr);
    MovePaperToSurfaceCorner(cr, width, height);
    cairo_scale(cr, double(ppiX) / kPaperDotsPerInch, double(ppiY) / kPaperDotsPerInch);
    cairo_reset_clip(cr);
    {
        wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
        wxGCDC gcdc(gc);
        // The printing system turns a page printed upside down itself: the dialog's
        // orientation holds it.
        DrawUpright(gcdc, page, wxRect(0, 0, dots.x, dots.y));
        gcdc.GetGraphicsContext()->Flush();
    }
    cairo_restore(cr);
    return true;
}

bool CPagePrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc || !LayOut())
        return false;
    if (dynamic_cast<wxPrinterDC*>(dc) && DrawOnPrinterSurface(*dc, page))
        return true;
    // The preview hands a smaller bitmap than the printer's page: its pixels are scaled.
    int pageWidth = 0, pageHeight = 0, width = 0, height = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    dc->GetSize(&width, &height);
    if (width <= 0 || height <= 0 || pageWidth <= 0 || pageHeight <= 0) {
        width = pageWidth;
        height = pageHeight;
    }
    const double fx = pageWidth > 0 ? double(width) / pageWidth : 1.0;
    const double fy = pageHeight > 0 ? double(height) / pageHeight : 1.0;
    const wxRect paper = GetPaperRectPixels();
    const wxRect shown(int(paper.x * fx), int(paper.y * fy), int(paper.width * fx), int(paper.height * fy));
    const int times = dc->GetSize().x > 0 ? PreviewEnlargement(shown.width * 10.0 / Job().PaperSize().cx) : 1;
    if (times == 1 || !DrawEnlarged(*dc, page, shown, times))
        DrawPage(*dc, page, shown);
    return true;
}

bool CPagePrintout::DrawEnlarged(wxDC& dc, int page, const wxRect& paperPixels, int times)
{
    const wxSize size = dc.GetSize();
    wxBitmap large(size.x * times, size.y * times, 24);
    if (!large.IsOk())
        return false;
    {
        wxMemoryDC enlarged(large);
        enlarged.SetBackground(*wxWHITE_BRUSH);
        enlarged.Clear();
        m_nShownPixel = times;
        DrawPage(enlarged, page,
                 wxRect(paperPixels.x * times, paperPixels.y * times, paperPixels.width * times,
                        paperPixels.height * times));
        m_nShownPixel = 1;
    }
    // Each pixel shown the mean of its pixels drawn.
    dc.DrawBitmap(wxBitmap(large.ConvertToImage().Scale(size.x, size.y, wxIMAGE_QUALITY_BOX_AVERAGE)), 0, 0);
    return true;
}

void CPagePrintout::DrawPage(wxDC& dc, int page, const wxRect& paperPixels)
{
    wxGraphicsContext* gc = m_bUpsideDown ? dc.GetGraphicsContext() : nullptr;
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    if (!cr) {
        DrawUpright(dc, page, paperPixels);
        return;
    }
    // The page turned half round about the paper's middle: a drawing context of its own
    // over the same surface keeps the turn under the scale the page canvas sets.
    cairo_save(cr);
    const double middleX = paperPixels.x + paperPixels.width / 2.0;
    const double middleY = paperPixels.y + paperPixels.height / 2.0;
    cairo_translate(cr, middleX, middleY);
    cairo_rotate(cr, M_PI);
    cairo_translate(cr, -middleX, -middleY);
    {
        wxGCDC turned(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        DrawUpright(turned, page, paperPixels);
        turned.GetGraphicsContext()->Flush();
    }
    cairo_restore(cr);
}

void CPagePrintout::DrawUpright(wxDC& dc, int page, const wxRect& paperPixels)
{
    const KzSize paper = Job().PaperSize();
    if (paper.cx <= 0 || !LayOut())
        return;
    // The job's own choice: a dialog confirmed while this job runs is for the next one.
    const ChartInk ink = Job().colour ? ChartInk::PrintColour : ChartInk::PrintBlackWhite;
    CWxPageCanvas::ChartDrawer chart;
    if (m_chart)
        chart = [this, ink](wxDC& device, const wxRect& box, int ppi) { m_chart(device, box, ppi, ink); };
    // The page of 100 % scaled to the job's size: type, lines and chart shrink alike.
    const PagePlacement place = Job().Placement();
    const double pixelsPerUnit = double(paperPixels.width) / paper.cx;
    const wxPoint origin(paperPixels.x + int(std::lround(pixelsPerUnit * place.offsetX)),
                         paperPixels.y - int(std::lround(pixelsPerUnit * place.offsetY)));
    // The chart graphic is drawn on the paper's grid on every device, the preview's too.
    CWxPageCanvas canvas(dc, pixelsPerUnit * place.factor, origin, chart,
                         kPaperDotsPerInch / 254.0 * place.factor);
    canvas.SetShownPixel(m_nShownPixel);
    m_info.m_nCurPage = page;
    m_pPrint->SetPrintContext(&m_info, &canvas);
    m_pPrint->PrintPage();
    m_pPrint->SetPrintContext(&m_info, nullptr);
}

const char* const kNoPagesMessage =
    "Die gew\xC3\xA4hlten Teile ergeben keine Seite: zu ihnen gibt es keinen Text. Bitte kreuzen Sie "
    "weitere Teile an, etwa \xE2\x80\x9EHoroskopgrafik\xE2\x80\x9C oder \xE2\x80\x9E" "Deckblatt\xE2\x80\x9C.";

namespace {

std::string CannotWrite(const std::string& path)
{
    return "Die Datei \xE2\x80\x9E" + path + "\xE2\x80\x9C kann nicht geschrieben werden.";
}

}  // namespace

bool PrintToPdf(CPagePrintout& printout, const std::string& path, std::string& error)
{
    namespace fs = std::filesystem;
    if (!printout.LayOut()) {
        error = kNoPagesMessage;
        return false;
    }
    const KzSize paper = printout.Job().PaperSize();
    // PDF points: 72 to the inch, 254 tenths of a millimetre to the inch.
    const double width = paper.cx * 72.0 / 254.0;
    const double height = paper.cy * 72.0 / 254.0;
    const fs::path target(path);
    const fs::path part = target.parent_path() / (target.filename().string() + ".teil");
    cairo_surface_t* surface = cairo_pdf_surface_create(part.c_str(), width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        std::error_code ec;
        fs::remove(part, ec);
        error = CannotWrite(path);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    // Drawn in dots of the paper's grid, not in the file's points.
    cairo_scale(cr, 72.0 / kPaperDotsPerInch, 72.0 / kPaperDotsPerInch);
    const wxSize dots = PaperDots(paper);
    {
        wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
        wxGCDC dc(gc);
        printout.SetDC(&dc);
        printout.SetPPIScreen(kPaperDotsPerInch, kPaperDotsPerInch);
        printout.SetPPIPrinter(kPaperDotsPerInch, kPaperDotsPerInch);
        printout.SetPageSizePixels(dots.x, dots.y);
        printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), dots));
        printout.SetPageSizeMM(paper.cx / 10, paper.cy / 10);
        const int count = printout.PageCount();
        for (int page = 1; page <= count; ++page) {
            printout.DrawPage(dc, page, wxRect(wxPoint(0, 0), dots));
            dc.GetGraphicsContext()->Flush();
            cairo_show_page(cr);
        }
        printout.SetDC(nullptr);
    }
    // A drawing error makes every later drawing call do nothing: such a file is not whole.
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const bool written = drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    std::error_code ec;
    if (written)
        fs::rename(part, target, ec);
    if (!written || ec) {
        fs::remove(part, ec);
        error = CannotWrite(path);
        return false;
    }
    return true;
}
