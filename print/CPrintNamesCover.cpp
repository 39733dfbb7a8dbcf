// The cover of the printouts that name more than the person: the partnership kinds,
// the two-chart kinds and the forecast.
#include "CPrintRadix.h"

#include "CDateTime.h"
#include "PrintoutStrings.h"

void CPrintRadix::DrawNamesCover(const std::string& title, const std::vector<CoverRow>& rows)
{
    const int fh = m_nFontHeight;
    CAdvancedGridCtrl heading;
    Prepare(heading, 1, 1, GridFlag::kWidenColumns);
    heading.SetAllRowHeights(3 * fh);
    heading.SetDefaultFont(Face(), CoverTitleHeight(title), 700);
    heading.SetAllCellFlags(0x1E14);
    heading.SetCellText(0, 0, title);

    CAdvancedGridCtrl names;
    Prepare(names, 1, 15, GridFlag::kWidenColumns);
    names.SetAllRowHeights(fh * 25 / 8);
    names.SetColWidth(0, 0);
    names.SetDefaultFont(Face(), fh * 15 / 8, 600);
    names.SetAllCellFlags(0x201E10);
    int lastLine = -1;
    for (int row = 0; row < static_cast<int>(rows.size()) && row < 15; ++row) {
        const std::string& text = rows[static_cast<size_t>(row)].text;
        names.SetCurCell(0, row);
        names.SetText(text);
        FitCellText(names, 0, row, fh * 15 / 8, 600, TextRoom());
        if (rows[static_cast<size_t>(row)].left)
            names.AlignLeft();
        if (!text.empty())
            lastLine = row;
    }
    names.SetCurCell(0, 1);
    names.AddCellFlags(CellFlag::kKeepWidth);

    const int headingHeight = heading.GetFrameHeight(true);
    const int namesTop = Top() - 3 * fh - headingHeight;
    DrawGrid(heading, FrameCentreX() - heading.GetWidth(true) / 2, Top() - 3 * fh);
    DrawGrid(names, FrameCentreX() - names.GetWidth(true) / 2, namesTop);
    // The table keeps empty rows at its foot, which print nothing and reach below the
    // page: the sign glyph's room starts below the last row that prints a line.
    int linesHeight = 0;
    for (int row = 0; row <= lastLine; ++row)
        linesHeight += names.GetRowHeight(row);
    DrawCoverSignGlyph(namesTop - linesHeight);
}

std::vector<CPrintRadix::CoverRow> CPrintRadix::BirthCoverRows(const std::string& name, const COleDateTime& birth,
                                                               const std::string& place)
{
    return {{PrintoutString(7156)},
            {name},
            {PrintoutString(7157) + " " + CDateTime::DateString(birth), true},
            {PrintoutString(7158) + " " + place, true},
            {PrintoutString(7159) + " " + CDateTime::TimeString(birth), true}};
}
