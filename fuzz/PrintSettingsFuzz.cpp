// The print settings as a user or another program may have left them in the settings
// file: printer font, margins, the paper and orientation of the printer set-up and the
// option words of the print-option dialogs. They are read as the program reads them
// before a print, the job and its page model are made from them, and a printout's text
// pages, contents, page frame and cover glyph are laid out on that page. Whatever the
// file holds, the paper stays a paper the program prints on, the size stays within the
// size slider's range, the page model and its placement stay within the printable
// area, texts stay within the page's width and everything drawn stays on the paper.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/debug.h>
#include <wx/log.h>

#include "CPageRecord.h"
#include "CPageRecorder.h"
#include "CPrint.h"
#include "CPrintChart.h"
#include "CPrintHost.h"
#include "CPrintOptionsModel.h"
#include "CPrintTexts.h"
#include "CSettingsStore.h"
#include "ChartKind.h"
#include "PageTextBox.h"
#include "PrintJob.h"
#include "PrintOptions.h"
#include "PrinterChoice.h"
#include "PrinterSettings.h"

namespace {

std::string g_settingsPath;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "print settings: %s\n", what.c_str());
    std::abort();
}

std::string Show(const PageRect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

bool Within(const PageRect& inner, const PageRect& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top <= outer.top &&
           inner.bottom >= outer.bottom && inner.left <= inner.right && inner.bottom <= inner.top;
}

// A chart of every body in its own sign and house, with a few aspects, for the chapters.
class FuzzChart : public CPrintChart {
public:
    explicit FuzzChart(UINT kind) : m_kind(kind) {}
    UINT GetChartKind() const override { return m_kind; }
    bool IsBodyShown(int, int) const override { return true; }
    bool IsAspectShown(int) const override { return true; }
    int GetSign(int chart, int body) const override { return (body + chart) % 12; }
    int GetHouse(int chart, int body) const override { return (body + chart) % 12 + 1; }
    std::string GetDegreeText(int chart, int body) const override
    {
        return std::to_string(body + 10 * chart) + "°0" + std::to_string(chart) + "'";
    }
    char GetSignGlyph(int chart, int body) const override { return static_cast<char>(0x50 + GetSign(chart, body)); }
    std::string GetAspectGlyph(int aspect) const override { return std::string(1, static_cast<char>('a' + aspect)); }
    std::vector<PrintAspect> GetAspects() const override { return {{0, 1, 1}, {2, 5, 3}, {4, 9, 2}}; }

private:
    UINT m_kind;
};

class FuzzHost : public CPrintHost {
public:
    FuzzHost(UINT kind, PrinterPaper paper) : m_chart(kind), m_paper(paper) {}
    CPrintChart* FindActiveChart() override { return &m_chart; }
    PrinterPaper GetPortraitPaper() override { return m_paper; }
    void ShowProgress(bool) override {}
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int) override {}
    void StepProgress() override {}

private:
    FuzzChart m_chart;
    PrinterPaper m_paper;
};

// Every text number has a text: titles short and long, paragraphs, blank lines and a word
// longer than any line, so that every kind of line meets the page's edges and foot.
class FuzzTexts : public CPrintTexts {
public:
    bool Find(int a, int b, int c, std::string& title, std::string& text) override
    {
        const int n = a * 31 + b * 7 + c;
        title = n % 3 == 0 ? "Die Stellung im Zeichen und im Haus über viele Zeilen hinweg, lang genug, "
                             "um auch bei großer Schrift umbrochen zu werden " + std::to_string(n)
                           : "Kapitel " + std::to_string(n);
        text = "Ein Absatz mit gewöhnlichen Wörtern, der über mehrere Zeilen läuft.\r\n\r\n"
               "Noch ein Absatz.\n" +
               std::string(n % 5 == 0 ? 200 : 20, 'W') + " Ende.";
        return true;
    }
};

// The base printout's own drawing on its fixed pages: the frame on every one, the large
// sign glyph on the cover, the chart's box on the chart page.
class FuzzPrint : public CPrint {
public:
    using CPrint::CPrint;
    void PrintCoverPage() override
    {
        DrawPageFrame();
        DrawCoverSignGlyph();
    }
    void PrintChartPage() override
    {
        DrawPageFrame();
        DrawChartGraphic();
    }
    void PrintDataSheetPage() override { DrawPageFrame(); }
};

// Texts stand within the page's width (a page number above or below it); lines, frames
// and the chart stand on the paper.
void CheckInk(const CPageRecord& page, const PageRect& paper, const PageRect& textRoom, const std::string& where)
{
    PageFont font;
    for (const PageCommand& c : page.Commands()) {
        PageRect box;
        bool drawn = false;
        switch (c.kind) {
        case PageCommand::Kind::Font: font = c.font; break;
        case PageCommand::Kind::Text:
            // Turned texts are left out.
            drawn = c.angle == 0 && !c.text.empty();
            if (drawn)
                box = PageTextBox(font, c.x1, c.y1, c.text, c.hAlign, c.vAlign);
            break;
        case PageCommand::Kind::Line:
            box = PageRect{std::min(c.x1, c.x2), std::max(c.y1, c.y2), std::max(c.x1, c.x2), std::min(c.y1, c.y2)};
            drawn = true;
            break;
        case PageCommand::Kind::Polyline:
            if (c.points.empty())
                break;
            box = PageRect{c.points[0].x, c.points[0].y, c.points[0].x, c.points[0].y};
            for (const KzPoint& p : c.points)
                box = PageRect{std::min(box.left, p.x), std::max(box.top, p.y), std::max(box.right, p.x),
                               std::min(box.bottom, p.y)};
            drawn = true;
            break;
        case PageCommand::Kind::Rectangle:
        case PageCommand::Kind::Ellipse:
        case PageCommand::Kind::Fill:
        case PageCommand::Kind::ChartBox:
            box = PageRect{c.x1, c.y1, c.x2, c.y2};
            drawn = true;
            break;
        default: break;
        }
        const PageRect& room = c.kind == PageCommand::Kind::Text ? textRoom : paper;
        if (drawn && !Within(box, room))
            Fail(where + ": " + DumpCommand(c) + " at " + Show(box) + " leaves " + Show(room));
    }
}

void CheckJob(const PrintJob& job, DWORD options)
{
    // The paper is one the program prints on: the stored size is taken only between a
    // business card and A0, else A4.
    const KzSize size = job.PaperSize();
    if (size.cx < 500 || size.cy < 500 || size.cx > 12000 || size.cy > 12000)
        Fail("paper " + std::to_string(size.cx) + " x " + std::to_string(size.cy));
    if (job.sizePercent < PrintOption::kMinSize || job.sizePercent > PrintOption::kMaxSize)
        Fail("size " + std::to_string(job.sizePercent) + " %");
    const PageRect paper{0, 0, size.cx, -size.cy};
    const PageRect area = job.Area();
    // The margins together take at most half the paper's width and half its height.
    if (!Within(area, paper) || area.Width() * 2 < size.cx - 1 || area.Height() * 2 < size.cy - 1)
        Fail("printable area " + Show(area) + " on " + Show(paper));
    const PagePlacement placed = job.Placement();
    if (placed.factor < 0.2 || placed.factor > 1)
        Fail("placement factor " + std::to_string(placed.factor));
    // The page model at 100 % and at the job's size, and the 100 % page as the
    // placement shrinks it, stay within the printable area.
    const PageLayout full = CalcPageLayoutAt(area, 100);
    const PageLayout sized = CalcPageLayout(area, options);
    for (const PageLayout& layout : {full, sized})
        if (layout.unit < 1 || !Within(layout.page, area))
            Fail("page " + Show(layout.page) + " of unit " + std::to_string(layout.unit) + " leaves " + Show(area));
    const PageRect shrunk{static_cast<int>(placed.offsetX + placed.factor * full.page.left),
                          static_cast<int>(placed.offsetY + placed.factor * full.page.top),
                          static_cast<int>(placed.offsetX + placed.factor * full.page.right),
                          static_cast<int>(placed.offsetY + placed.factor * full.page.bottom)};
    const PageRect slack{area.left - 1, area.top + 1, area.right + 1, area.bottom - 1};
    if (!Within(shrunk, slack))
        Fail("placed page " + Show(shrunk) + " leaves " + Show(area));
}

// The chart kinds of the print-option dialogs, one per input, by its length.
constexpr UINT kKinds[] = {kChartRadix,      kChartSolar,  kChartLunar,    kChartKombin,      kChartKomposit,
                           kChartSynastrie, kChartTransit, kChartPrognose, kChartSekDirektion};

}  // namespace

// fontconfig keeps what it read of its own configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/kz_fuzz_print_settings_XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    g_settingsPath = std::string(folder) + "/Kairoscope.ini";
    setenv("KAIROSCOPE_CONFIG", g_settingsPath.c_str(), 1);
    // The settings file's reader warns about every doubled or damaged line it reads;
    // a failed check of the toolkit would be an English dialog in the program.
    wxLog::EnableLogging(false);
    wxSetAssertHandler([](const wxString& file, int line, const wxString& function, const wxString& condition,
                          const wxString& message) {
        Fail("toolkit check " + condition.utf8_string() + " failed in " + function.utf8_string() + " (" +
             file.utf8_string() + ":" + std::to_string(line) + "): " + message.utf8_string());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream out(g_settingsPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CSettingsStore::Reset();
    // Each input starts from the program's own defaults.
    g_lfPrinterFont = PrinterLogFont{};
    g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};

    const UINT kind = kKinds[size % (sizeof kKinds / sizeof kKinds[0])];
    // As a print from the command line: the kind's stored options word, the printer
    // set-up's paper and orientation.
    const DWORD options = StoredPrintOptions(kind);
    SetPrintOptions(options | PrintOption::kPrologue | PrintOption::kEpilogue | PrintOption::kContents);
    const StoredPrinter printer = LoadStoredPrinter();
    FuzzHost host(kind, PaperOf(printer));
    FuzzPrint print(&host);
    print.SetTextSource(std::make_unique<FuzzTexts>());
    PrintJob job = print.Job();
    // The print dialog hands over the paper as it lies.
    const KzSize stored = job.PaperSize();
    const int shortSide = std::min(stored.cx, stored.cy);
    const int longSide = std::max(stored.cx, stored.cy);
    if (printer.landscape)
        job.TakeDevicePaper(longSide, shortSide);
    else
        job.TakeDevicePaper(shortSide, longSide);
    print.SetJob(job);
    CheckJob(job, options);

    PrintInfo info;
    if (!print.PreparePages(&info))
        Fail("no pages laid out");
    const KzSize paperSize = job.PaperSize();
    const PageRect paper{0, 0, paperSize.cx, -paperSize.cy};
    if (!Within(print.m_rcPage, job.Area()))
        Fail("the printout's page " + Show(print.m_rcPage) + " leaves " + Show(job.Area()));
    if (info.m_nMaxPage > CPrint::kMaxTextPages + 3 || print.m_MetaFiles.GetPageCount() > CPrintMetaFile::kMaxPages)
        Fail(std::to_string(info.m_nMaxPage) + " pages");
    for (int page = 1; page <= info.m_nMaxPage; ++page) {
        CPageRecord record;
        CPageRecorder recorder(record);
        info.m_nCurPage = page;
        print.SetPrintContext(&info, &recorder);
        print.PrintPage();
        print.SetPrintContext(&info, nullptr);
        CheckInk(record, paper, PageRect{print.m_rcPage.left, 0, print.m_rcPage.right, paper.bottom},
                 "page " + std::to_string(page));
    }
    return 0;
}
