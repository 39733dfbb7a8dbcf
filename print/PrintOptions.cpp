/*
 * Decodes the options word: the high word as a size, single bits as fixed pages and colour. PageAt
 * numbers the pages through FixedPagesOf, so the order of the pushes there is the order of
 * printing.
 */
#include "PrintOptions.h"

#include "KzColor.h"

int PrintSizePercent(DWORD options)
{
    const int percent = static_cast<int>(options >> 16);
    if (percent < PrintOption::kMinSize)
        return PrintOption::kMinSize;
    return percent > PrintOption::kMaxSize ? PrintOption::kMaxSize : percent;
}

std::vector<FixedPage> FixedPagesOf(DWORD options)
{
    std::vector<FixedPage> pages;
    if (options & PrintOption::kCover)
        pages.push_back(FixedPage::Cover);
    if (options & PrintOption::kChartPage)
        pages.push_back(FixedPage::Chart);
    if (options & PrintOption::kDataSheet)
        pages.push_back(FixedPage::DataSheet);
    return pages;
}

PrintedPage PageAt(DWORD options, int page)
{
    const std::vector<FixedPage> fixed = FixedPagesOf(options);
    PrintedPage printed;
    if (page >= 1 && page <= static_cast<int>(fixed.size())) {
        printed.fixed = true;
        printed.kind = fixed[static_cast<std::size_t>(page - 1)];
        return printed;
    }
    // With three fixed pages, page 4 gives index 0; a page below 1 also lands here and gives a
    // negative index.
    printed.recordedIndex = page - static_cast<int>(fixed.size()) - 1;
    return printed;
}

COLORREF PrintColorOf(COLORREF colour, DWORD options, int deviceColours)
{
    if ((options & PrintOption::kColour) && deviceColours > 2)
        return colour;
    // The plain mean of the three channels: (200, 100, 0) becomes grey 100.
    const int grey = (KzRed(colour) + KzGreen(colour) + KzBlue(colour)) / 3;
    return KzRgb(grey, grey, grey);
}
