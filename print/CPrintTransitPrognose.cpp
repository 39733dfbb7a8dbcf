/*
 * Prints a transit forecast in two phases. PreparePages recalculates the period, plans how aspects
 * and list entries are spread over pages, sets the page counts and lays out the text; PrintPage
 * later turns the current page number into a cover, chart or aspect page, list page or recorded
 * text page, in that order. Both phases use the same option bits and counting methods, so a change
 * to the order or the counts in one must be matched in the other. The two plans are kept in
 * members between the phases, and the drawing methods read them from there.
 */
#include "CPrintTransitPrognose.h"

#include <algorithm>

#include "CAstroCalc.h"
#include "CDateTime.h"
#include "CLayOut.h"
#include "CPerson.h"
#include "CPlanet.h"
#include "CPrintChart.h"
#include "CPrintHost.h"
#include "CPrintPrognose.h"
#include "CTransitExtender.h"
#include "ChartDocument.h"
#include "ColorTables.h"
#include "FormatText.h"
#include "PrintOptions.h"
#include "PrintoutStrings.h"
#include "StringTable.h"
#include "TwoChartStrings.h"

namespace {

constexpr DWORD kBoxedCentred = 0x1E14;
constexpr DWORD kCentred = 0x14;
constexpr int kPrologue = 51;

// The first argument selects the kind of object: 0 for a body, 1 for an aspect, 2 for a house.
// Texts are looked up by combinations of the numbers these helpers return.
int BodyObject(int body) { return CAstroCalc::GetTextObjectId(0, body); }
int AspectObject(int aspect) { return CAstroCalc::GetTextObjectId(1, aspect); }
int HouseObject(int house) { return CAstroCalc::GetTextObjectId(2, house); }

std::string FirstCharacter(const std::string& text)
{
    return text.empty() ? text : text.substr(0, 1);
}

}  // namespace

std::string CPrintTransitPrognose::DateText(const COleDateTime& date)
{
    return CDateTime::DateString(date);
}

std::string CPrintTransitPrognose::PeriodText() const
{
    const CChartDocument& doc = *ChartDoc();
    return FormatText(TwoChartString(7163), DateText(doc.m_dtPeriodStart), DateText(doc.LastPeriodDay()));
}

int CPrintTransitPrognose::AspectPageCount() const
{
    // Without a plan one page is assumed, in line with FillAspectGrid, which then prepares a
    // single empty row.
    return m_pAspects ? m_pAspects->PageCount() : 1;
}

int CPrintTransitPrognose::ListPageCount() const
{
    return m_pList ? m_pList->PageCount() : 0;
}

int CPrintTransitPrognose::ChartPageCount() const
{
    // The further aspect pages depend on the chart page option as well: without it no aspects are
    // printed, however many pages the plan holds.
    return (m_dwOptions & PrintOption::kChartPage) ? AspectPageCount() : 0;
}

bool CPrintTransitPrognose::PreparePages(PrintInfo* pInfo)
{
    if (!m_pHost || !m_pHost->FindActiveChart())
        return false;
    m_pInfo = pInfo;
    // Once BeginLayout has succeeded, every way out has to pass through EndLayout, the failure
    // below included.
    if (!BeginLayout())
        return false;
    const CChartDocument* doc = ChartDoc();
    if (!doc || !doc->m_pTransit) {
        EndLayout();
        return false;
    }
    // The period's records, then the moving chart and its aspects at the transit moment.
    doc->m_pTransit->Recalculate(TRUE);
    // Both plans are made from the document's recalculated data, so they must stay behind
    // Recalculate. They also have to exist before the page counts are taken, since ChartPageCount
    // and ListPageCount read them.
    PlanAspectPages(TransitAspectPages::EntriesOf(*doc));
    m_pList = std::make_unique<TransitListPlan>(TransitListPlan::Of(
        *doc, (m_dwOptions & PrintOption::kPlanetInHouse) != 0, (m_dwOptions & PrintOption::kDataSheet) != 0));
    // With a cover, two aspect pages and three list pages, m_nFixedPages is 3 and m_nPageCount is
    // 6 when the text layout starts. The list pages count only in the second number.
    m_nFixedPages = ((m_dwOptions & PrintOption::kCover) ? 1 : 0) + ChartPageCount();
    m_nPageCount = m_nFixedPages + ListPageCount();
    // This step only collects the chapters through AddText, so it has to come before the calls
    // that print text and contents.
    BuildTextPages();
    PrintText();
    PrintContents();
    EndLayout();
    return true;
}

void CPrintTransitPrognose::PlanAspectPages(const std::vector<TransitAspectEntry>& entries)
{
    // The legend and the table stand side by side within the page; where five blocks are
    // too wide for it, fewer blocks (and more pages) take the entries. On the chart page
    // the table hangs from the legend's second row above the page's foot: a page takes
    // no more rows than reach down to the foot, the rest go on the further pages.
    CAdvancedGridCtrl legend;
    FillLegend(legend);
    // PrintTransitAspects hangs the table one font height below the legend's top, and the legend
    // stands on the page's foot. A legend 340 high and a font height of 30 therefore leave 310 for
    // the table.
    const int room = legend.GetFrameHeight(true) - m_nFontHeight;
    // Rows are reduced first, until the height fits, and only then is the width tested; if it is
    // too wide, the search starts again with one block less. If nothing fits, the last plan tried,
    // one block with one row, remains in use.
    for (int blocks = TransitAspectPages::kBlocks; blocks >= 1; --blocks) {
        int tableWidth = 0;
        for (int rows = TransitAspectPages::kMaxRows; rows >= 1; --rows) {
            // Each trial plan goes into the member because FillAspectGrid takes its entries from
            // there. The plan that ends the search is thus already the one to be printed.
            m_pAspects = std::make_unique<TransitAspectPages>(entries, blocks, rows);
            CAdvancedGridCtrl table;
            // The columns and rows grow with their content, so the size is known only after
            // filling the grid. Page 0 is measured on behalf of the whole plan.
            FillAspectGrid(table, 0);
            tableWidth = table.GetFrameWidth(true);
            if (table.GetFrameHeight(true) <= room)
                break;
        }
        // This is the same width PrintTransitAspects centres on the page, with its overlap of one
        // unit, so the two sums must be changed together.
        if (tableWidth + legend.GetFrameWidth(true) - m_nUnit <= (kPageColumns - 1) * m_nUnit)
            break;
    }
}

void CPrintTransitPrognose::PrintPage()
{
    if (!m_pDC || !m_pInfo)
        return;
    // Page numbers start at 1, and each section that is passed takes its pages off the index. With
    // a cover, two aspect pages and three list pages, page 5 gives 4, then 3 after the cover and 1
    // after the aspect pages: the second list page.
    int index = m_pInfo->m_nCurPage - 1;
    if (m_dwOptions & PrintOption::kCover) {
        if (index == 0) {
            PrintCoverPage();
            return;
        }
        --index;
    }
    if (index < ChartPageCount()) {
        DrawPageFrame();
        // Only the first aspect page carries the chart or the graphic with its heading; the others
        // have the frame and the aspects alone.
        if (index == 0) {
            if (m_bForecastShown)
                DrawForecastGraphic();
            else
                DrawChartGraphic();
            PrintChartHeading();
        }
        PrintTransitAspects(index);
        return;
    }
    index -= ChartPageCount();
    if (index < ListPageCount()) {
        PrintListPage(index);
        return;
    }
    index -= ListPageCount();
    // What is left of the index counts the recorded text pages from 0. A null record leaves the
    // page empty.
    if (const CPageRecord* record = m_MetaFiles.GetAt(index))
        record->Replay(*m_pDC);
}

void CPrintTransitPrognose::PrintCoverPage()
{
    DrawPageFrame();
    const CChartDocument* doc = ChartDoc();
    if (!doc)
        return;
    const CPerson& person = *doc->m_pPerson;
    std::vector<CoverRow> rows = BirthCoverRows(person.m_strName, person.m_dtBirth, person.m_prBirth.strPlace);
    rows.push_back({TwoChartString(7160) + " " + DateText(doc->m_dtPeriodStart), true});
    // The end of the period comes from LastPeriodDay here and in PeriodText, so that the cover and
    // the page headings name the same day.
    rows.push_back({TwoChartString(7161) + " " + DateText(doc->LastPeriodDay()), true});
    DrawNamesCover(TwoChartString(7155), rows);
}

void CPrintTransitPrognose::DrawForecastGraphic()
{
    const CChartDocument* doc = ChartDoc();
    if (!doc || !m_pDC || !(m_dwOptions & PrintOption::kChartPage))
        return;
    const int u = m_nUnit;
    // Colour needs both the job's setting and a device with more than two colours.
    CPrintPrognose forecast(*doc, m_PrinterFont.ToPageFont(m_nFontHeight),
                            Job().colour && m_pDC->GetColorCount() > 2);
    // The graphic fills the chart's box down to half a unit above the aspects' heading.
    const int bottom = std::max(Top() - 70 * u, AspectHeadingTop(0) + m_nHalfUnit);
    forecast.Print(*m_pDC, PageRect{Left() + 2 * u, Top() - 5 * u, Left() + 58 * u, bottom});
}

void CPrintTransitPrognose::PrintChartHeading()
{
    const CChartDocument* doc = ChartDoc();
    if (!doc)
        return;
    const std::string name = doc->m_pPerson->m_strName;
    CAdvancedGridCtrl grid;
    Prepare(grid, 1, 2, GridFlag::kCellLines);
    grid.SetAllCellFlags(kCentred);
    grid.SetAllSizes(16 * m_nUnit, 2 * m_nUnit);
    grid.SetDefaultFont(Face(), m_nFontHeight, 700);
    grid.SetCellText(0, 0, FormatText(TwoChartString(m_bForecastShown ? 7256 : 7164), name));
    // The period's row gets its own font of normal weight, since the grid's default is the bold
    // one of the name above.
    grid.SetCurCell(0, 1);
    grid.SetText(PeriodText());
    grid.SetCellFont(Face(), m_nFontHeight, 400);
    DrawGrid(grid, CentreX() - grid.GetFrameWidth(true) / 2, Top() - m_nUnit);
}

void CPrintTransitPrognose::FillAspectGrid(CAdvancedGridCtrl& grid, int aspectPage)
{
    const int u = m_nUnit;
    Prepare(grid, (m_pAspects ? m_pAspects->BlockCount() : 1) * TransitAspectPages::kColumnsPerBlock,
            m_pAspects ? m_pAspects->RowsOnPage(aspectPage) : 1, GridFlag::kWidenColumns | GridFlag::kHeightenRows);
    grid.SetDefaultFont(kPageGlyphFace, u, 400);
    grid.SetAllCellFlags(kCentred);
    // Sizes start at zero and the flags given to Prepare let columns and rows grow to fit their
    // content. PlanAspectPages relies on this when it measures a trial plan.
    grid.SetAllSizes(0, 0);
    if (!m_pAspects)
        return;
    for (const PlacedTransitAspect& p : m_pAspects->Page(aspectPage)) {
        // A block fills four columns from here: moving body, aspect, radix body and deviation.
        // kColumnsPerBlock must not be less than that, or neighbouring blocks would overwrite each
        // other.
        const int c = p.block * TransitAspectPages::kColumnsPerBlock;
        const TransitAspectEntry& e = p.entry;
        grid.SetCurCell(c, p.row);
        grid.SetText(std::string(1, kBodyGlyphs[e.moving]));
        grid.SetCellTextColor(Coloured(g_crPlanetColors[e.moving]));
        grid.SetCurCell(c + 1, p.row);
        grid.SetText(LoadKzString(617 + e.aspect));
        grid.SetCellTextColor(Coloured(g_crAspectColors[e.aspect]));
        grid.SetCurCell(c + 2, p.row);
        grid.SetText(std::string(1, kBodyGlyphs[e.radix]));
        grid.SetCellTextColor(Coloured(g_crPlanetColors[e.radix]));
        grid.SetCurCell(c + 3, p.row);
        grid.SetText(TransitAspectPages::FormatDeviation(e.deviation));
        // The grid's default is the glyph face, so the deviation's figures need the text face set
        // for their cell.
        grid.SetCellFont(Face(), u, 400);
        grid.AlignLeft();
    }
}

void CPrintTransitPrognose::FillLegend(CAdvancedGridCtrl& legend)
{
    const int u = m_nUnit, fh = m_nFontHeight;
    // An aspect's glyph takes its colour when the table holds an entry of it.
    COLORREF colours[11] = {};
    // The scan covers all planned pages, not just the one being printed, so the legend looks the
    // same on each aspect page. Aspects without an entry keep the initial 0, which is black.
    if (m_pAspects)
        for (int page = 0; page < m_pAspects->PageCount(); ++page)
            for (const PlacedTransitAspect& p : m_pAspects->Page(page))
                colours[p.entry.aspect] = Coloured(g_crAspectColors[p.entry.aspect]);
    Prepare(legend, 2, 11, 0);
    legend.SetDefaultFont(kPageGlyphFace, fh, 400);
    legend.SetAllCellFlags(kCentred);
    legend.SetColWidth(0, fh);
    legend.SetColWidth(1, 6 * fh);
    legend.SetAllRowHeights(fh);
    // The names 606 to 616 and the glyphs 617 to 627 run in the same order: aspect 4 pairs name
    // 610 with glyph 621.
    for (int x = 0; x < 11; ++x) {
        legend.SetCurCell(0, x);
        legend.SetText(LoadKzString(617 + x));
        legend.SetCellTextColor(colours[x]);
        legend.SetCurCell(1, x);
        legend.SetText(LoadKzString(606 + x));
        legend.SetCellFont(Face(), u, 400);
        legend.AlignLeft();
    }
}

void CPrintTransitPrognose::PrintTransitAspects(int aspectPage)
{
    const CChartDocument* doc = ChartDoc();
    if (!doc)
        return;
    const int u = m_nUnit, fh = m_nFontHeight;
    CAdvancedGridCtrl table;
    FillAspectGrid(table, aspectPage);
    CAdvancedGridCtrl legend;
    FillLegend(legend);
    CAdvancedGridCtrl heading;
    FillAspectHeading(heading);

    const int w = table.GetFrameWidth(true) + legend.GetFrameWidth(true) - u;
    const int legendTop = AspectLegendTop(aspectPage);
    DrawGrid(legend, CentreX() - w / 2, legendTop);
    // Hanging the table one font height lower puts its top level with the legend's second row.
    // PlanAspectPages subtracts the same height from the room it allows.
    DrawGrid(table, CentreX() + w / 2 - table.GetFrameWidth(true), legendTop - fh);
    DrawGrid(heading, CentreX() - heading.GetFrameWidth(true) / 2, AspectHeadingTop(aspectPage));
}

void CPrintTransitPrognose::FillAspectHeading(CAdvancedGridCtrl& heading)
{
    const int u = m_nUnit;
    Prepare(heading, 1, 1, GridFlag::kCellLines);
    heading.SetAllCellFlags(kCentred);
    heading.SetAllSizes(16 * u, 2 * u);
    heading.SetDefaultFont(Face(), m_nFontHeight, 700);
    // The document is read without a test here, so callers check it first, as PrintTransitAspects
    // and DrawForecastGraphic do.
    heading.SetCellText(0, 0, FormatText(TwoChartString(7242), DateText(ChartDoc()->m_dtTransitMoment)));
}

int CPrintTransitPrognose::AspectLegendTop(int aspectPage)
{
    // These grids are filled only to be measured; nothing is drawn from them.
    CAdvancedGridCtrl legend, heading;
    FillLegend(legend);
    FillAspectHeading(heading);
    // On the chart page the table stands on the page's foot below the chart; a further
    // aspect page carries it under its heading at the top.
    return aspectPage == 0 ? Bottom() + legend.GetFrameHeight(true)
                           : Top() - m_nUnit - heading.GetFrameHeight(true) + m_nFontHeight;
}

int CPrintTransitPrognose::AspectHeadingTop(int aspectPage)
{
    CAdvancedGridCtrl heading;
    FillAspectHeading(heading);
    // The heading's lower edge meets the table's top, which lies one font height below the
    // legend's. On a further page with Top() at 1000, a unit of 10, a heading 20 high and a font
    // height of 12, the legend is at 982, the heading at 990 and the table at 970.
    return AspectLegendTop(aspectPage) + heading.GetFrameHeight(true) - m_nFontHeight;
}

void CPrintTransitPrognose::FillListGrid(CAdvancedGridCtrl& grid, const TransitListPlan& plan, int k)
{
    const int fh = m_nFontHeight;
    const std::vector<TransitListEntry>& entries = plan.Grid(k);
    // The first entry decides the layout for the whole grid, so a grid must not mix house stays
    // and transits. An empty grid gets the five columns of the transits.
    const bool stays = !entries.empty() && entries.front().IsHouseStay();
    // A date wider than its column widens it rather than running into the next.
    Prepare(grid, stays ? 4 : 5, TransitListPlan::kRowsPerGrid, GridFlag::kWidenColumns);
    grid.SetAllRowHeights(fh);
    grid.SetDefaultFont(Face(), fh, 400);
    grid.SetAllCellFlags(kBoxedCentred);
    // Widths and header texts each need as many items as Prepare was given columns, four for stays
    // and five for transits.
    const std::vector<int> widths = stays ? std::vector<int>{fh, fh, 6 * fh, 5 * fh}
                                          : std::vector<int>{fh, fh, fh, 6 * fh, 5 * fh};
    for (size_t col = 0; col < widths.size(); ++col)
        grid.SetColWidth(static_cast<int>(col), widths[col]);
    const std::vector<std::string> header =
        stays ? std::vector<std::string>{FirstCharacter(PrintoutString(7229)), FirstCharacter(PrintoutString(7186)),
                                         TwoChartString(7160), TwoChartString(7161)}
              : std::vector<std::string>{TwoChartString(6585), TwoChartString(6586), TwoChartString(6587),
                                         TwoChartString(7160), TwoChartString(7161)};
    for (size_t col = 0; col < header.size(); ++col)
        grid.SetCellText(static_cast<int>(col), 0, header[col]);
    const CChartDocument& doc = *ChartDoc();
    // Font and colour apply to the current cell only, so the text cells keep the grid's default
    // face.
    auto glyph = [&](int col, int row, const std::string& text, COLORREF colour) {
        grid.SetCurCell(col, row);
        grid.SetText(text);
        grid.SetCellFont(kPageGlyphFace, fh, 400);
        grid.SetCellTextColor(PrintColor(colour));
    };
    // Row 0 is the header, so a grid of the plan may hold at most kRowsPerGrid - 1 entries.
    int row = 1;
    for (const TransitListEntry& e : entries) {
        const std::string bodyGlyph = doc.m_pPlanet->m_chart1.strGlyph[e.body].substr(0, 1);
        glyph(0, row, bodyGlyph, g_crPlanetColors[e.body]);
        // A stay needs one column for its house, a transit two for aspect and radix body. The
        // running column puts the dates into columns 2 and 3 for stays and 3 and 4 for transits.
        int col = 1;
        if (stays) {
            grid.SetCellText(col++, row, std::to_string(e.house));
        } else {
            glyph(col++, row, LoadKzString(617 + e.aspect), g_crAspectColors[e.aspect]);
            glyph(col++, row, doc.m_pPlanet->m_chart1.strGlyph[e.radix].substr(0, 1), g_crPlanetColors[e.radix]);
        }
        grid.SetCellText(col++, row, DateText(e.from));
        grid.SetCellText(col, row, DateText(e.to));
        ++row;
    }
}

void CPrintTransitPrognose::PrintListPage(int k)
{
    const CChartDocument* doc = ChartDoc();
    DrawPageFrame();
    if (!doc || !m_pList)
        return;
    const int u = m_nUnit;
    CAdvancedGridCtrl title;
    Prepare(title, 1, 2, GridFlag::kCellLines);
    title.SetAllCellFlags(kCentred);
    title.SetAllSizes(16 * u, 2 * u);
    title.SetDefaultFont(Face(), m_nFontHeight, 700);
    title.SetCellText(0, 0, FormatText(TwoChartString(7162), doc->m_pPerson->m_strName));
    title.SetCurCell(0, 1);
    title.SetText(PeriodText());
    title.SetCellFont(Face(), m_nFontHeight, 400);
    DrawGrid(title, CentreX() - title.GetWidth(true) / 2, Top() - u);
    // The two units cancel out, which leaves the title's height below Top(). With Top() at 1000, a
    // unit of 10 and a title 40 high, y is 960 and the lists start at 930.
    const int y = Top() - u - (title.GetHeight(true) - u);
    for (int side = 0; side < 2; ++side) {
        // Page k shows the grids 2k and 2k + 1 side by side, so page 1 has grids 2 and 3. With an
        // odd number of grids the last page keeps its right half empty.
        const int g = 2 * k + side;
        if (g >= m_pList->GridCount())
            break;
        CAdvancedGridCtrl grid;
        FillListGrid(grid, *m_pList, g);
        DrawGrid(grid, side == 0 ? CentreX() - 30 * u : CentreX(), y - 3 * u);
    }
}

void CPrintTransitPrognose::BuildTextPages()
{
    const CChartDocument* doc = ChartDoc();
    CPrintTexts* texts = doc ? Texts() : nullptr;
    // Without a document or a text database no chapters are collected; the pages planned before
    // this call are not affected.
    if (!texts)
        return;
    m_pHost->SetProgressPos(0);
    m_pHost->SetProgressRange(0, 256);
    std::string title, text;
    if ((m_dwOptions & PrintOption::kPrologue) && texts->Find(kPrologue, 0, 0, title, text)) {
        // The number tells AddText what kind of line it gets: 1 for the prologue's title, 4 for a
        // chapter title, 2 for running text, 3 for a glyph or spacing line and 5 for a date line.
        AddText(1, title);
        AddText(2, text);
    }
    for (int body = 0; body < kMovingBodies; ++body) {
        // A hidden body loses all its chapters: meaning, houses and aspects.
        if (!doc->m_pLayOut->IsSecondBodyShown(body))
            continue;
        const int object = BodyObject(body);
        // The option is tested first, so nothing is looked up for chapters that were not asked
        // for.
        if ((m_dwOptions & PrintOption::kPlanetMeaning) && texts->Find(object, 0, 0, title, text)) {
            AddText(4, title);
            AddText(3, doc->m_pPlanet->m_chart1.strGlyph[body]);
            AddText(2, text);
        }
        if (m_dwOptions & PrintOption::kPlanetInHouse)
            AddHouseChapters(*texts, body, object);
        if (m_dwOptions & PrintOption::kPlanetAspects)
            AddAspectChapters(*texts, body, object);
    }
}

void CPrintTransitPrognose::AddHouseChapters(CPrintTexts& texts, int body, int bodyObject)
{
    AddDatedChapters(TransitListPlan::StaysOf(*ChartDoc(), body), [&](const TransitListEntry& e, std::string& title, std::string& text) {
        // A house text is keyed by body and house; the third key stays 0 because no other object
        // takes part.
        return texts.Find(bodyObject, HouseObject(e.house), 0, title, text);
    });
}

void CPrintTransitPrognose::AddAspectChapters(CPrintTexts& texts, int body, int bodyObject)
{
    // The texts of a transit aspect are keyed moving body first, then aspect and radix body.
    AddDatedChapters(TransitListPlan::TransitsOf(*ChartDoc(), body), [&](const TransitListEntry& e, std::string& title, std::string& text) {
        return texts.Find(bodyObject, AspectObject(e.aspect), BodyObject(e.radix), title, text);
    });
}

void CPrintTransitPrognose::AddDatedChapters(const std::vector<TransitListEntry>& entries, const ChapterText& find)
{
    // The moving body is not compared, because the callers pass the entries of one body at a time.
    const auto same = [](const TransitListEntry& a, const TransitListEntry& b) {
        return a.house == b.house && a.aspect == b.aspect && a.radix == b.radix;
    };
    std::vector<bool> used(entries.size(), false);
    const std::string span = PrintoutString(7239);
    for (size_t j = 0; j < entries.size(); ++j) {
        if (used[j])
            continue;
        std::string title, text;
        if (!find(entries[j], title, text))
            continue;
        // A house or transit the body comes back to gets one chapter with a date line per
        // stay or pass.
        AddText(4, title);
        // Starting at j itself gives the entry its own date line too. For the entries A, B, A the
        // first round writes two date lines and marks 0 and 2, B follows with its own chapter, and
        // the last A is skipped.
        for (size_t later = j; later < entries.size(); ++later)
            if (same(entries[later], entries[j])) {
                used[later] = true;
                AddText(5, FormatText(span, DateText(entries[later].from), DateText(entries[later].to)));
            }
        // The empty line stands between the dates and the chapter's text.
        AddText(3, "");
        AddText(2, text);
    }
}
