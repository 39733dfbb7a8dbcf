/*
 * Derives a job's paper, printable area and placement from one stored portrait size, which is
 * swapped for landscape only when it is read. Placement starts from the same area as the layout,
 * so both share one middle.
 */
#include "PrintJob.h"

#include <algorithm>
#include <cstdlib>

#include "PrintOptions.h"

namespace {

// A device reports its paper in whole pixels or millimetres: A4 may come back a few
// tenths of a millimetre off.
constexpr int kPaperRounding = 10;

bool Near(int a, int b) { return std::abs(a - b) <= kPaperRounding; }

}  // namespace

KzSize PrintJob::PaperSize() const
{
    const KzSize portrait = PaperSizeOf(paper);
    return landscape ? KzSize{portrait.cy, portrait.cx} : portrait;
}

PageRect PrintJob::Area() const
{
    const KzSize size = PaperSize();
    // Code 0 matches no entry of the paper table, so the width and length already turned are used
    // as they are.
    return PrintableArea(PrinterPaper{0, size.cx, size.cy}, margins);
}

bool PrintJob::TakeDevicePaper(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    const bool wide = width > height;
    const int shortSide = std::min(width, height);
    const int longSide = std::max(width, height);
    const KzSize own = PaperSizeOf(paper);
    const PrintJob before = *this;
    // Compared short side to short side, a device reporting 2970 x 2100 keeps the A4 code and only
    // turns the job to landscape.
    if (!Near(own.cx, shortSide) || !Near(own.cy, longSide))
        paper = PrinterPaper{0, shortSide, longSide};
    landscape = wide;
    return !(before == *this);
}

PagePlacement PrintJob::Placement() const
{
    const PageRect area = Area();
    const double factor = std::clamp(sizePercent, 20, 100) / 100.0;
    const double middleX = (area.left + area.right) / 2.0;
    const double middleY = (area.top + area.bottom) / 2.0;
    // Keeps the middle where it is: at 50 % a middle of 1000 gets the offset 500, and 500 + 0.5 *
    // 1000 is 1000 again.
    return PagePlacement{factor, middleX * (1 - factor), middleY * (1 - factor)};
}

PrintJob MakePrintJob(const PrinterPaper& paper, const PageRect& margins, DWORD options)
{
    PrintJob job;
    job.paper = paper;
    job.margins = margins;
    job.sizePercent = PrintSizePercent(options);
    job.colour = (options & PrintOption::kColour) != 0;
    return job;
}
