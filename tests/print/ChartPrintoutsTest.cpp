// The pages of the Radix, Solar, Lunar, Kombin and Komposit printouts, read from their
// display lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "AspectTablePlan.h"
#include "CKosmos.h"
#include "ChartPrintouts.h"
#include "CPrintCombin.h"
#include "CPrintComposite.h"
#include "CPrintLunar.h"
#include "CPrintRadix.h"
#include "CPrintSolar.h"
#include "PrintTestSupport.h"
#include "PrintoutTestSupport.h"

namespace kztest {
namespace {

using Radix = CPrintRadix;

// Builds a moment whose decimal hour agrees with its clock time: 14:05 gives 14.083, 0:30 gives
// 0.5. Fields not set here keep the defaults of MomentRecord.
MomentRecord Moment(int year, int month, int day, int hour, int minute)
{
    MomentRecord m;
    m.nYear = year;
    m.nMonth = month;
    m.nDay = day;
    m.nHour = hour;
    m.nMinute = minute;
    // Dividing by 60.0 keeps the fraction; an integer division would turn 30 minutes into 0 hours.
    m.dDecimalHour = hour + minute / 60.0;
    return m;
}

using RadixPrintout = PrintoutTest;

// The factory is judged by the first string of the cover. Radix and lunar share the natal title,
// so the title does not tell these two apart.
TEST_F(RadixPrintout, EachOneChartKindGetsItsOwnPrintout)
{
    const std::pair<UINT, const char*> cases[] = {
        {kChartRadix, "Geburts-Horoskopdeutung"}, {kChartSolar, "Solarhoroskop Deutung"},
        {kChartLunar, "Geburts-Horoskopdeutung"}, {kChartKombin, "Partnerschaftsdeutung - Kombin"},
        {kChartKomposit, "Partnerschaftsdeutung - Komposit"}};
    for (const auto& [kind, title] : cases) {
        // The document's kind and the factory's argument are kept equal, so nothing read from the
        // document contradicts the class being tested.
        doc.ChartKind = kind;
        std::unique_ptr<CPrint> printout = CreateChartPrintout(kind, &host);
        ASSERT_TRUE(printout) << kind;
        // The printout comes straight from the factory, so its page layout and its document are
        // set by hand before a page is drawn.
        printout->ApplyPageLayout(kA4Area);
        printout->m_pDoc = &chart;
        // The cover is drawn through the base class, as the concrete type is unknown here. Any
        // difference in the title therefore comes from the object the factory made.
        const CPageRecord cover = Page(*printout, [](CPrint& p) { p.PrintCoverPage(); });
        ASSERT_FALSE(StringsOf(cover).empty()) << kind;
        EXPECT_EQ(StringsOf(cover)[0], title) << kind;
    }
}

TEST_F(RadixPrintout, TheAspectTableSpreadsSevenAspectsOverFourBlocksWithSignedOrbs)
{
    SetAspects({{0, 0, 1}, {0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 0, 6}, {5, 1, 7}});
    // Deviations are in arc seconds and grow by ten minutes: 600 prints as 0°10'0 and the seventh,
    // 4200, as 1°10'0. Distinct values let the order of the entries be read from the page.
    for (int k = 0; k < 7; ++k)
        doc.m_pAspect->m_nDeviation[k] = 600 * (k + 1);
    // The third orb is negative and has a seconds part: 5415 = 3600 + 1800 + 15, so -1°30'15 is
    // expected. It shows that the sign stands once, in front of the degrees.
    doc.m_pAspect->m_nDeviation[2] = -5415;
    auto printout = Make<Radix>();
    const CPageRecord page = Page(*printout, [](Radix& p) { p.PrintDataSheetPage(); });

    // Minutes and seconds may have a single digit, since the data sheet prints them without
    // leading zeros. The pattern must match a whole text, so a longer line containing an orb does
    // not count.
    const std::regex orb("-?[0-9]+°[0-9]+'[0-9]+");
    std::map<int, int> perColumn;  // x of the orb column -> entries
    std::map<std::pair<int, int>, std::string> byPlace;  // left to right, top down
    for (const PrintedText& t : TextsOf(page))
        if (std::regex_match(t.text, orb)) {
            ++perColumn[t.x];
            // y grows upwards, so negating it sorts from the top down. With x first in the key,
            // the map lists the left column completely before the next one, which is the order the
            // entries are placed in.
            byPlace[{t.x, -t.y}] = t.text;
        }
    std::vector<std::string> orbs;
    for (const auto& [place, text] : byPlace)
        orbs.push_back(text);
    std::vector<int> blocks;
    for (const auto& [x, n] : perColumn)
        blocks.push_back(n);
    // The map is ordered by x, so the counts run from left to right: seven entries fill four
    // blocks with two rows each and leave one entry for the last block.
    EXPECT_EQ(blocks, (std::vector<int>{2, 2, 2, 1}));
    EXPECT_EQ(orbs, (std::vector<std::string>{"0°10'0", "0°20'0", "-1°30'15", "0°40'0", "0°50'0", "1°0'0", "1°10'0"}));
}

TEST_F(RadixPrintout, ALongAspectListStaysOnThePageWithEveryEntry)
{
    // Every aspect kind shown: the chart has far more aspects than six blocks of orbs
    // hold side by side within the page's width.
    for (int a = 0; a < 11; ++a)
        doc.m_pLayOut->m_bShow[kShowAspectBase + a] = TRUE;
    ComputeRadix();
    // The plan is read from the same document the page is drawn from, so its size is the number of
    // orbs to expect on the sheet.
    const size_t entries = AspectTablePlan(doc).Entries().size();
    // Guards the test itself: with a short list the page would pass without the table ever having
    // to make room.
    ASSERT_GT(entries, 30u);
    auto printout = Make<Radix>();
    const CPageRecord page = Page(*printout, [](Radix& p) { p.PrintDataSheetPage(); });

    // Each match adds one, as the bool converts to 0 or 1. A count equal to the plan's shows that
    // the long table drops no entry in order to fit.
    size_t orbs = 0;
    for (const std::string& text : StringsOf(page))
        orbs += std::regex_match(text, std::regex("-?[0-9]+°[0-9]+'[0-9]+"));
    EXPECT_EQ(orbs, entries);
    // The entries must also lie between the left and right edges; printing them all beyond the
    // margin would satisfy the count alone.
    EXPECT_TRUE(TextsWithin(page, printout->m_rcPage.left, printout->m_rcPage.right));
}

// Every body and all eleven aspect kinds shown, and an aspect between every pair of
// bodies: however long the aspect table grows, the weightings below it stay on the page.
TEST_F(RadixPrintout, TheWeightingsStayOnThePageUnderTheLongestAspectTable)
{
    for (int a = 0; a < 11; ++a)
        doc.m_pLayOut->m_bShow[kShowAspectBase + a] = TRUE;
    for (int body = 0; body < 16; ++body)
        doc.m_pLayOut->m_bShow[body] = TRUE;
    // The computed aspects are overwritten below, so the computation has to come first.
    ComputeRadix();
    int n = 0;
    // Each unordered pair of the 16 bodies takes the next slot n, which gives 16 * 15 / 2 = 120
    // aspects.
    for (int a = 0; a < 16; ++a)
        for (int b = a + 1; b < 16; ++b, ++n) {
            doc.m_pAspect->m_nBodyA[n] = a;
            // The kinds cycle through all eleven, so the table is not filled by a single aspect:
            // bodies 5 and 7 get kind 12 % 11 = 1.
            doc.m_pAspect->m_nAspect[n] = (a + b) % 11;
            doc.m_pAspect->m_nBodyB[n] = b;
            // The orbs are negative from the second slot on, which makes their texts wide. Slot 7
            // gets -25200 - 427 = -25627 arc seconds, or -7°7'7; slot 119 gets -32459, or -9°0'59.
            doc.m_pAspect->m_nDeviation[n] = -3600 * (n % 8) - 61 * n;
        }
    // Replaces the computed count, so the table is made of the slots just filled and of all 120 of
    // them.
    doc.m_nAspectCount = n;
    // Makes sure that the plan really is long; it may hold fewer entries than the 120 aspects
    // without failing the test.
    ASSERT_GE(AspectTablePlan(doc).Entries().size(), 70u);
    auto printout = Make<Radix>();
    const CPageRecord page = Page(*printout, [](Radix& p) { p.PrintDataSheetPage(); });
    const PageRect& frame = printout->m_rcPage;
    const std::vector<TextBox> boxes = TextBoxesOf(page);
    // All four sides count here: a table that grows downwards would push the weightings over the
    // bottom edge, not over a side edge.
    EXPECT_TRUE(BoxesWithin(boxes, frame));
    // The weightings' labels and every line of the page lie above the page's foot (the
    // frame's corners half a unit below it).
    EXPECT_TRUE(HasText(page, "Gewichtungen"));
    for (const PageCommand& c : page.Commands()) {
        if (c.kind == PageCommand::Kind::Line) {
            // The smaller y is the lower end of the line, and being on the page means not falling
            // below the bottom by more than half a unit.
            EXPECT_GE(std::min(c.y1, c.y2), frame.bottom - printout->m_nHalfUnit) << DumpCommand(c);
        }
    }
    // The aspect table ends above the weightings' title.
    int weightingsTop = 0, lowestOrb = 0;
    // One pass finds the top of the weightings' title and the bottom of the lowest orb. As y grows
    // upwards, lowest means smallest, so the search starts at 0 and moves down with the orbs.
    for (const TextBox& b : boxes) {
        if (b.text == "Gewichtungen")
            weightingsTop = b.box.top;
        if (std::regex_match(b.text, std::regex("-?[0-9]+°[0-9]+'[0-9]+")))
            lowestOrb = std::min(lowestOrb, b.box.bottom);
    }
    // Greater means higher on the page. The comparison is strict, so an orb whose box touches the
    // title's box fails as well.
    EXPECT_GT(lowestOrb, weightingsTop);
}

// A 200-character surname, and a name of quotes, markup, umlauts, a CJK character and an
// emoji: on the cover, the chart page and the data sheet of each kind every text stays
// within the page's frame and the name overprints no other line. On the cover and the
// chart page a long name wraps rather than shrinking below three fifths of the size a
// short name gets there.
TEST_F(RadixPrintout, LongNamesStayWithinTheFrameAndOverprintNothing)
{
    // Nine letters are added at a time, which overshoots to 207. The cut to 200 leaves 22 whole
    // repetitions and a final "Ho".
    std::string surname;
    while (surname.size() < 200)
        surname += "Hohenberg";
    surname.resize(200);
    // The part is the piece of the name by which its printed lines are found again after wrapping.
    // The short name must stay first in the table, because its heights become the reference for
    // the other two.
    const struct {
        std::string name;
        std::string part;
    } names[] = {
        {"Anna Weber", "Weber"},  // the size a name has when it fits
        {"Anna " + surname, "Hohenberg"},
        {"O'Brien \"Zitat\" & Söhne {\\rtf1} <b>fett</b> Äöüß 山田 😀", "O'Brien"},
    };
    const UINT kinds[] = {kChartRadix, kChartSolar, kChartKombin, kChartSynastrie, kChartTransit};
    // The chart page with its data block: the name over the place, the date and the
    // tables.
    g_dwPrintOptions = PrintOption::kDefault | chartData;
    // Filled while the short name is tested and left unchanged afterwards, so the long names are
    // compared with the size the same kind and page gave to "Anna Weber".
    std::map<std::pair<UINT, std::string>, int> shortNameHeight;  // per kind and page
    for (const auto& n : names)
        for (const UINT kind : kinds)
            // The partner named alike, or short: a block below the two names keeps clear
            // of the taller one.
            for (const std::string& partner : {n.name, std::string("Paul Berg")}) {
                doc.m_pPerson->m_strName = n.name;
                doc.m_pPartner->m_strName = partner;
                if (kind == kChartSynastrie)
                    ComputeSynastrie();
                else if (kind == kChartTransit)
                    ComputeTransit();
                else {
                    ComputeRadix();
                    // Solar and Kombin pages are drawn from the radix computation with just the
                    // kind changed. The kind is set last, so it holds whatever the computation
                    // leaves in the document.
                    doc.ChartKind = kind;
                }
                std::unique_ptr<CPrint> printout = CreateChartPrintout(kind, &host);
                ASSERT_TRUE(printout);
                printout->ApplyPageLayout(kA4Area);
                printout->m_pDoc = &chart;
                // Pointers to members of the base class let one loop draw the three pages of
                // whichever printout the factory made. The names label the failures and are part
                // of the key for the reference heights.
                const std::pair<const char*, void (CPrint::*)()> pages[] = {
                    {"cover", &CPrint::PrintCoverPage},
                    {"chart page", &CPrint::PrintChartPage},
                    {"data sheet", &CPrint::PrintDataSheetPage}};
                for (const auto& [what, draw] : pages) {
                    // The init capture copies the structured binding into a variable of the
                    // lambda's own, which is then used to call the page on the printout.
                    const CPageRecord page = Page(*printout, [draw = draw](CPrint& p) { (p.*draw)(); });
                    const std::string where = std::to_string(kind) + " " + what + " " + n.part + " / " + partner;
                    // The lines of text; the cover's large sign glyph keeps its own place.
                    std::vector<TextBox> boxes = TextBoxesOf(page);
                    // The sign glyph is a single huge letter whose text box would collide with
                    // lines it does not visibly touch. It is measured by its own em box in the
                    // cover test below.
                    std::erase_if(boxes, [](const TextBox& b) { return b.face == kPageGlyphFace; });
                    // The short name is here for its size, so the frame check and the check of the
                    // name against its neighbours are made for the two difficult names.
                    if (n.part != "Weber") {
                        EXPECT_TRUE(BoxesWithin(boxes, printout->m_rcPage)) << where;
                        EXPECT_TRUE(NoneOverlaps(boxes, n.part, 2)) << where;
                    }
                    // The data sheet is left out of the two remaining checks: lines against each
                    // other and the least size of the name.
                    if (std::string(what) == "data sheet")
                        continue;
                    // No line of the cover or the chart page runs over another (lines as
                    // high as their font share the boxes' leading).
                    EXPECT_TRUE(NoneOverlaps(boxes, "", printout->m_nFontHeight / 4)) << where;
                    // Zero stands for "no line with the name found yet", so the first height
                    // replaces it instead of losing to it in the minimum.
                    int smallest = 0;
                    for (const TextBox& b : boxes)
                        if (b.text.find(n.part) != std::string::npos) {
                            // y grows upwards, so top minus bottom is positive. A wrapped name
                            // gives several boxes, and the smallest of them decides.
                            const int height = b.box.top - b.box.bottom;
                            smallest = smallest ? std::min(smallest, height) : height;
                        }
                    // Not every kind names the person on its chart page.
                    const auto reference = shortNameHeight.try_emplace({kind, what}, smallest).first;
                    // A reference of zero means that the short name was not found on this page of
                    // this kind, so there is no size to compare with.
                    if (!reference->second)
                        continue;
                    // Three fifths written in whole numbers, with two units of tolerance for
                    // rounding. If the short name is 100 high, 58 still passes (290 >= 290) and 57
                    // fails (285).
                    EXPECT_GE(smallest * 5, reference->second * 3 - 10) << where;
                }
            }
}

// A name of 200 letters without a space, on portrait and landscape A4: every cover keeps
// its lines inside the frame, and the large sign glyph overprints no line.
TEST_F(RadixPrintout, CoversKeepALongUnbrokenNameInsideTheFrameOnEitherPaper)
{
    // Without a space there is no natural place to break, so the cover has to divide the word
    // itself or reduce it. The length is reached as above, by cutting 207 letters to 200.
    std::string name;
    while (name.size() < 200)
        name += "Hohenberg";
    name.resize(200);
    for (const bool landscape : {false, true})
        for (const UINT kind : {kChartRadix, kChartKombin, kChartSynastrie, kChartTransit}) {
            // Both persons get the long name, so the covers that print two names have to find room
            // for two such blocks.
            doc.m_pPerson->m_strName = name;
            doc.m_pPartner->m_strName = name;
            if (kind == kChartSynastrie)
                ComputeSynastrie();
            else if (kind == kChartTransit)
                ComputeTransit();
            else {
                ComputeRadix();
                doc.ChartKind = kind;
            }
            g_dwPrintOptions = PrintOption::kDefault;
            std::unique_ptr<CPrint> printout = CreateChartPrintout(kind, &host);
            ASSERT_TRUE(printout);
            // The job is changed as a copy and handed back. SetJob comes before ApplyPageLayout,
            // which is given the area of the changed job; landscape A4 is 2970 by 2100 in tenths
            // of a millimetre.
            PrintJob job = printout->Job();
            if (landscape)
                job.TakeDevicePaper(2970, 2100);
            printout->SetJob(job);
            printout->ApplyPageLayout(job.Area());
            printout->m_pDoc = &chart;
            const CPageRecord cover = Page(*printout, [](CPrint& p) { p.PrintCoverPage(); });
            const PageRect& page = printout->m_rcPage;
            const int gap = printout->m_nHalfUnit;
            const std::string where = std::to_string(kind) + (landscape ? " quer" : " hoch");
            // The page rectangle widened by half a unit on each side. The top grows by adding and
            // the bottom by subtracting, as y grows upwards.
            const PageRect frame{page.left - gap, page.top + gap, page.right + gap, page.bottom - gap};
            // The glyph's letters fill its em: its box is the em around its middle.
            CPageRecord lines;
            PageFont font;
            std::vector<TextBox> boxes;
            // Splits the recorded cover in two: the glyph becomes a box of its own and everything
            // else goes to a second record. The font is carried along, because a text command is
            // drawn in the font chosen last before it.
            for (const PageCommand& c : cover.Commands()) {
                if (c.kind == PageCommand::Kind::Font)
                    font = c.font;
                if (c.kind == PageCommand::Kind::Text && font.face == kPageGlyphFace) {
                    // The font height may be negative, as Windows uses the sign to tell character
                    // height from cell height, so the em is its absolute value. The position is
                    // taken as the glyph's middle: an em of 400 reaches 200 above and 200 below
                    // y1.
                    const int em = std::abs(font.height), width = MeasurePageText(font, c.text).cx;
                    boxes.push_back({c.text, font.face,
                                     PageRect{c.x1 - width / 2, c.y1 + em / 2, c.x1 + width / 2, c.y1 - em / 2}});
                    continue;
                }
                // Font commands are kept too, the glyph's among them, so the texts in the second
                // record are still measured in the font they were drawn with.
                lines.Add(c);
            }
            // None where two long names fill the page.
            ASSERT_LE(boxes.size(), 1u) << where;
            // At this point the list holds at most the glyph's box; the remaining drawing is
            // checked by its ink in the next line.
            EXPECT_TRUE(BoxesWithin(boxes, frame)) << where;
            EXPECT_TRUE(InkWithin(lines, frame)) << where;
            const std::vector<TextBox> texts = TextBoxesOf(lines);
            // Glyph and lines are joined in one list, so the overlap check compares the glyph with
            // each line as well as the lines with each other.
            boxes.insert(boxes.end(), texts.begin(), texts.end());
            EXPECT_TRUE(NoneOverlaps(boxes, "", printout->m_nFontHeight / 4)) << where;
        }
}

TEST_F(RadixPrintout, TheCoverNamesThePersonAndTheShortFormSwitchesTheTitle)
{
    // The two option sets differ in the short form alone, and the expected texts differ in the
    // title alone.
    for (const auto& [options, title] : {std::pair{PrintOption::kDefault, "Geburts-Horoskopdeutung"},
                                         std::pair{PrintOption::kDefault | PrintOption::kShortForm,
                                                   "Geburtshoroskop Kurzdeutung"}}) {
        auto printout = Make<Radix>(options);
        const CPageRecord page = Page(*printout, [](Radix& p) { p.PrintCoverPage(); });
        const std::vector<std::string> texts = StringsOf(page);
        // Stops the test before the first nine strings are copied, since begin() + 9 must not go
        // past the end.
        ASSERT_GE(texts.size(), 9u);
        // Compares the strings in the order they were drawn, labels and values apart: "geboren am"
        // and the date are two texts here, while the partnership covers print them as one.
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 9),
                  (std::vector<std::string>{title, "für", "Anna Weber", "geboren am", "14.03.1975", "in",
                                            "Frankfurt am Main", "um", "07:30"}));
    }
}

TEST_F(RadixPrintout, TheChartPageHoldsTheDataBlockOnlyWhenChartDataIsChosen)
{
    auto printout = Make<Radix>();
    const CPageRecord full = Page(*printout, [](Radix& p) { p.PrintChartPage(); });
    EXPECT_TRUE(HasText(full, "Anna Weber"));
    EXPECT_TRUE(HasText(full, "Geburts-Horoskop"));
    EXPECT_TRUE(HasText(full, "Länge: 8°41' O"));
    EXPECT_TRUE(HasText(full, "Zeit: 07:30 "));
    EXPECT_TRUE(HasText(full, "Kardinal:"));

    // Cleared before a new printout is made, so the second page is built without the block. The
    // first page is already recorded and does not change.
    chartData = 0;
    printout = Make<Radix>();
    const CPageRecord bare = Page(*printout, [](Radix& p) { p.PrintChartPage(); });
    EXPECT_TRUE(TextsOf(bare).empty());
    // An empty page would also have no texts, so the test asks for the chart's own box to show
    // that the chart itself is still drawn.
    bool chartBox = false;
    for (const PageCommand& c : bare.Commands())
        chartBox = chartBox || c.kind == PageCommand::Kind::ChartBox;
    EXPECT_TRUE(chartBox);
}

TEST_F(RadixPrintout, TheHouseTablesMarkTheAscendantAndTheMediumCoeli)
{
    auto printout = Make<Radix>();
    // The chart page: the house table's houses 1 and 10, and the aspect grid's diagonal.
    const CPageRecord chart = Page(*printout, [](Radix& p) { p.PrintChartPage(); });
    // A two-digit house number, a degree or a count stays clear of its neighbours: texts
    // side by side on one line do not touch.
    const std::vector<TextBox> boxes = TextBoxesOf(chart);
    // Looks at each pair of boxes with the same top edge, the left one first. The right edge must
    // be smaller than the neighbour's left edge, so boxes that merely meet already fail.
    for (const TextBox& a : boxes)
        for (const TextBox& b : boxes)
            if (&a != &b && a.box.top == b.box.top && a.box.left <= b.box.left) {
                EXPECT_LT(a.box.right, b.box.left) << "\"" << a.text << "\" runs into \"" << b.text << "\"";
            }
    std::map<std::string, int> axes;
    for (const PrintedText& t : TextsOf(chart))
        if (t.face == kPageGlyphFace && (t.text == "=" || t.text == ">"))
            ++axes[t.text];
    // Each axis glyph is expected twice on the chart page, once in the house table and once on the
    // diagonal of the aspect grid. The map comparison also fails if one of them is missing or
    // drawn a third time.
    EXPECT_EQ(axes, (std::map<std::string, int>{{"=", 2}, {">", 2}}));

    // The data sheet's houses: label, degrees, sign glyph and sign name per row.
    const CPageRecord sheet = Page(*printout, [](Radix& p) { p.PrintDataSheetPage(); });
    const std::vector<std::string> texts = StringsOf(sheet);
    const auto title = std::find(texts.begin(), texts.end(), "Die Häuser (Placidus)");
    // Ensures that the label of house 10 can be read. Four cells a row put house n at title[1 + (n
    // - 1) * 4]: house 1 at 1, house 2 at 5, house 10 at 37.
    ASSERT_LT(title + 1 + 9 * 4, texts.end());
    EXPECT_EQ(title[1], "=");
    EXPECT_EQ(title[1 + 4], "2");
    EXPECT_EQ(title[1 + 9 * 4], ">");
}

TEST_F(RadixPrintout, BlackAndWhitePrintingPrintsEveryTextBlack)
{
    // Draws the chart page and the data sheet with the given colour option and collects each text
    // colour they set.
    auto colours = [&](DWORD colour) {
        // The colour bit is first removed from the default options and then added from the
        // argument, so passing 0 really means black and white.
        auto printout = Make<Radix>((PrintOption::kDefault & ~PrintOption::kColour) | colour);
        std::set<COLORREF> seen;
        // The plus sign turns both lambdas into plain function pointers. Without it they would
        // have two different types and could not share one list.
        for (auto draw : {+[](Radix& p) { p.PrintChartPage(); }, +[](Radix& p) { p.PrintDataSheetPage(); }}) {
            const CPageRecord page = Page(*printout, draw);
            for (const PageCommand& c : page.Commands())
                if (c.kind == PageCommand::Kind::TextColor)
                    seen.insert(c.colour);
        }
        return seen;
    };
    // The set must be exactly black: any other colour fails, and so does a page that sets no text
    // colour.
    EXPECT_EQ(colours(0), (std::set<COLORREF>{0}));
    const std::set<COLORREF> coloured = colours(PrintOption::kColour);
    // The counterpart to the black check: with colour on, the body and sign tables must reach the
    // page, or the first check would prove nothing.
    EXPECT_TRUE(coloured.count(g_crPlanetColors[0])) << "the Sun's colour";
    EXPECT_TRUE(coloured.count(g_crSignColors[0])) << "the first sign's colour";
}

TEST_F(RadixPrintout, WithEveryBodySwitchedOffTheCountsAreZeroAndTheGridKeepsItsDiagonal)
{
    // The bodies are hidden after the chart was computed, so their positions exist and the
    // switches alone have to keep them out of the counts.
    for (int body = 0; body < 16; ++body)
        doc.m_pLayOut->m_bShow[body] = FALSE;
    auto printout = Make<Radix>();
    const CPageRecord chart = Page(*printout, [](Radix& p) { p.PrintChartPage(); });
    const std::vector<PrintedText> texts = TextsOf(chart);
    int glyphs = 0;
    std::map<std::string, std::string> counts;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Counts the texts that consist of one body glyph in the glyph font; the comparison yields
        // 0 or 1. The diagonal of the grid must supply at least 16, although no body is shown.
        glyphs += texts[i].face == kPageGlyphFace && texts[i].text.size() == 1 &&
                  std::string(kBodyGlyphs).find(texts[i].text[0]) != std::string::npos;
        // A count is drawn directly after its label, so the value is the next text in the list.
        // The bound on i keeps a label at the very end from reading past it.
        for (const char* label : {"Kardinal:", "Fix:", "Beweglich:", "Feuer:", "Erde:", "Luft:", "Wasser:",
                                  "Männlich:", "Weiblich:"})
            if (i + 1 < texts.size() && texts[i].text == label)
                counts[label] = texts[i + 1].text;
    }
    EXPECT_GE(glyphs, 16);
    // All nine labels must have been found; otherwise the loop below would pass over the missing
    // ones in silence.
    ASSERT_EQ(counts.size(), 9u);
    for (const auto& [label, count] : counts)
        EXPECT_EQ(count, "0") << label;

    const CPageRecord sheet = Page(*printout, [](Radix& p) { p.PrintDataSheetPage(); });
    EXPECT_FALSE(HasText(sheet, "Sonne"));
}

TEST_F(RadixPrintout, EqualAndVehlowHousesListTheAxesAfterTheTwelveHouses)
{
    struct Case {
        const char* system;
        size_t rows;
        std::vector<std::string> axes;  // labels of the rows after house 12
    };
    // In equal houses the first cusp is the ascendant, so just the medium coeli needs a row of its
    // own. Vehlow puts the ascendant in the middle of the first house, so both axes are added.
    const Case cases[] = {{"P", 12, {}}, {"E", 13, {">"}}, {"V", 14, {"=", ">"}}};
    for (const Case& c : cases) {
        // The system is chosen before the chart is computed, because the house cusps depend on it.
        g_strHouseSystem = c.system;
        ComputeRadix();
        auto printout = Make<Radix>();
        const CPageRecord sheet = Page(*printout, [](Radix& p) { p.PrintDataSheetPage(); });
        const std::vector<std::string> texts = StringsOf(sheet);
        // The title is searched by its beginning, as the name of the house system in the brackets
        // changes with the case.
        auto title = std::find_if(texts.begin(), texts.end(),
                                  [](const std::string& t) { return t.rfind("Die Häuser (", 0) == 0; });
        const auto aspects = std::find(texts.begin(), texts.end(), "Aspekte");
        ASSERT_LT(title, aspects) << c.system;
        // Label, degrees, sign glyph and sign name per row.
        const std::vector<std::string> cells(title + 1, aspects);
        // Title and heading enclose nothing but the table, so the number of cells gives the number
        // of rows: 48 for P, 52 for E and 56 for V.
        ASSERT_EQ(cells.size(), 4 * c.rows) << c.system;
        std::vector<std::string> axes;
        // Row 12 is the first one after the twelve houses, so its label is cell 48. For P the loop
        // does not run and the list stays empty.
        for (size_t row = 12; row < c.rows; ++row)
            axes.push_back(cells[4 * row]);
        EXPECT_EQ(axes, c.axes) << c.system;
    }
}

using SolarPrintout = PrintoutTest;

TEST_F(SolarPrintout, TheReturnMomentIsPrintedInUniversalTimeByTheResidenceZone)
{
    struct Case {
        double zone;
        const char* year;
        const char* date;
        const char* time;
    };
    // Half past midnight on 1 January local time. At zone +1 universal time is an hour earlier,
    // 23:30 on 31 December 2004; at zone -5 it is five hours later, 05:30 on the same day.
    const Case cases[] = {
        {1.0, "2004", "31.12.2004", "Zeit: 23:30  (GMT)"},
        {-5.0, "2005", "01.01.2005", "Zeit: 05:30  (GMT)"},
    };
    for (const Case& c : cases) {
        doc.ChartKind = kChartSolar;
        doc.m_mrSolarReturn = Moment(2005, 1, 1, 0, 30);
        doc.m_pPerson->m_prResidence.dZoneHours = c.zone;
        doc.m_pPerson->m_prResidence.strPlace = "Wien";
        auto printout = Make<CPrintSolar>();
        const CPageRecord cover = Page(*printout, [](CPrintSolar& p) { p.PrintCoverPage(); });
        const CPageRecord chart = Page(*printout, [](CPrintSolar& p) { p.PrintChartPage(); });
        const CPageRecord sheet = Page(*printout, [](CPrintSolar& p) { p.PrintDataSheetPage(); });
        const std::vector<std::string> coverTexts = StringsOf(cover);
        ASSERT_GE(coverTexts.size(), 3u);
        EXPECT_EQ(coverTexts[0], "Solarhoroskop Deutung");
        // The year follows the converted date, so a return that local clocks put in 2005 is titled
        // 2004 at zone +1.
        EXPECT_EQ(coverTexts[2], c.year) << c.zone;
        EXPECT_TRUE(HasText(sheet, std::string("für ") + c.year)) << c.zone;
        EXPECT_TRUE(HasText(sheet, "Solar-Horoskopdaten"));
        EXPECT_TRUE(HasText(chart, c.date)) << c.zone;
        EXPECT_TRUE(HasText(chart, c.time)) << c.zone;
        EXPECT_TRUE(HasText(chart, std::string("Solar für ") + c.year)) << c.zone;
        EXPECT_TRUE(HasText(chart, "Wien"));
    }
}

// The short form changes the natal title but not this one, so the solar cover is tested with the
// option set.
TEST_F(SolarPrintout, TheShortFormKeepsTheSolarTitle)
{
    doc.ChartKind = kChartSolar;
    auto printout = Make<CPrintSolar>(PrintOption::kDefault | PrintOption::kShortForm);
    const CPageRecord cover = Page(*printout, [](CPrintSolar& p) { p.PrintCoverPage(); });
    ASSERT_FALSE(StringsOf(cover).empty());
    EXPECT_EQ(StringsOf(cover)[0], "Solarhoroskop Deutung");
}

// Three different months are stored: February and March in the list, January in the document
// itself. The month on a page thus tells which return it was taken from, and index 1 makes March
// the expected one.
class LunarPrintout : public PrintoutTest {
protected:
    void SetUp() override
    {
        PrintoutTest::SetUp();
        doc.ChartKind = kChartLunar;
        doc.m_pKosmos->m_mrLunarReturns[0] = Moment(2005, 2, 2, 14, 5);
        doc.m_pKosmos->m_mrLunarReturns[1] = Moment(2005, 3, 1, 0, 20);
        doc.m_nLunarReturnIndex = 1;
        // What the lunar calculation left in the document differs from the chosen return.
        doc.m_mrLunarReturn = Moment(2005, 1, 5, 9, 0);
        // One hour east of Greenwich moves the chosen return from 1 March 00:20 to 28 February
        // 23:20, so local and universal time differ even in the month.
        doc.m_pPerson->m_prResidence.dZoneHours = 1.0;
    }
};

TEST_F(LunarPrintout, HeaderAndDataBlockNameTheChosenReturnFromTheFirstPageOn)
{
    auto printout = Make<CPrintLunar>();
    // The return is settled when the layout begins, before a page is drawn, so the first page
    // already names the right one.
    ASSERT_TRUE(printout->BeginLayout());
    const CPageRecord before = Page(*printout, [](CPrintLunar& p) { p.PrintChartPage(); });
    const CPageRecord sheet = Page(*printout, [](CPrintLunar& p) { p.PrintDataSheetPage(); });
    const CPageRecord after = Page(*printout, [](CPrintLunar& p) { p.PrintChartPage(); });
    // The chart page is recorded before and after the data sheet. Equal dumps show that drawing
    // the sheet leaves nothing behind that changes the chart page.
    EXPECT_EQ(before.Dump(), after.Dump());

    // The header as the toolbar listed the return, the data block in universal time:
    // one hour earlier is still February.
    EXPECT_TRUE(HasText(sheet, "für Mär 2005"));
    EXPECT_TRUE(HasText(sheet, "Lunar-Horoskopdaten"));
    EXPECT_TRUE(HasText(before, "Lunar für Feb 2005"));
    EXPECT_TRUE(HasText(before, "28.02.2005"));
    EXPECT_TRUE(HasText(before, "Zeit: 23:20 (GMT)"));
}

TEST_F(LunarPrintout, AChoiceMadeAfterTheLayoutDoesNotChangeThePagesOfThisPrint)
{
    auto printout = Make<CPrintLunar>();
    ASSERT_TRUE(printout->BeginLayout());
    // The other return is chosen after the layout. The header is the line that tells them apart:
    // it would read "Feb" if the index were read again, while the chart's caption is "Feb 2005"
    // for both returns.
    doc.m_nLunarReturnIndex = 0;
    const CPageRecord chart = Page(*printout, [](CPrintLunar& p) { p.PrintChartPage(); });
    const CPageRecord sheet = Page(*printout, [](CPrintLunar& p) { p.PrintDataSheetPage(); });
    EXPECT_TRUE(HasText(sheet, "für Mär 2005"));
    EXPECT_TRUE(HasText(chart, "Lunar für Feb 2005"));
}

TEST_F(LunarPrintout, StartsWithTheNatalCover)
{
    auto printout = Make<CPrintLunar>();
    const CPageRecord cover = Page(*printout, [](CPrintLunar& p) { p.PrintCoverPage(); });
    ASSERT_FALSE(StringsOf(cover).empty());
    EXPECT_EQ(StringsOf(cover)[0], "Geburts-Horoskopdeutung");
}

TEST_F(LunarPrintout, WithoutAListedReturnTheChartsOwnReturnIsNamed)
{
    // The loop works on references and empties the list itself. The index still points to entry 1,
    // which is now blank, so the printout has to fall back to the document's own return of 5
    // January.
    for (MomentRecord& m : doc.m_pKosmos->m_mrLunarReturns)
        m = MomentRecord{};
    auto printout = Make<CPrintLunar>();
    const CPageRecord sheet = Page(*printout, [](CPrintLunar& p) { p.PrintDataSheetPage(); });
    EXPECT_TRUE(HasText(sheet, "für Jan 2005"));
}

using PartnershipPrintout = PrintoutTest;

TEST_F(PartnershipPrintout, CoverHeaderAndDataBlockNameBothPersons)
{
    struct Case {
        UINT kind;
        const char* title;
        const char* header;
        const char* caption;
    };
    const Case cases[] = {
        {kChartKombin, "Partnerschaftsdeutung - Kombin", "Kombin-Horoskopdaten", "Kombin"},
        {kChartKomposit, "Partnerschaftsdeutung - Komposit", "Komposit-Horoskopdaten", "Komposit"},
    };
    for (const Case& c : cases) {
        doc.ChartKind = c.kind;
        // Both classes are held as CPrintRadix, so the same checks run on either. The short form
        // is switched on, yet the expected titles are the long ones.
        std::unique_ptr<CPrintRadix> printout;
        if (c.kind == kChartKombin)
            printout = Make<CPrintCombin>(PrintOption::kDefault | PrintOption::kShortForm);
        else
            printout = Make<CPrintComposite>(PrintOption::kDefault | PrintOption::kShortForm);
        const CPageRecord cover = Page(*printout, [](CPrintRadix& p) { p.PrintCoverPage(); });
        const CPageRecord chart = Page(*printout, [](CPrintRadix& p) { p.PrintChartPage(); });
        const CPageRecord sheet = Page(*printout, [](CPrintRadix& p) { p.PrintDataSheetPage(); });
        const std::vector<std::string> texts = StringsOf(cover);
        ASSERT_GE(texts.size(), 11u) << c.caption;
        // The order is title, person, link word, partner. Each birth detail is one text with its
        // label, so the eleven strings hold both persons completely.
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 11),
                  (std::vector<std::string>{c.title, "für", "Anna Weber", "geboren am 14.03.1975",
                                            "in Frankfurt am Main", "um 07:30", "und", "Lucía Fernández",
                                            "geboren am 02.11.1982", "in Buenos Aires", "um 21:15"}))
            << c.caption;
        // The long title stays within the page, whatever face stands in for the printer's.
        EXPECT_TRUE(TextsWithin(cover, printout->m_rcPage.left, printout->m_rcPage.right)) << c.caption;
        EXPECT_TRUE(HasText(sheet, c.header)) << c.caption;
        EXPECT_TRUE(HasText(sheet, "Anna Weber und Lucía Fernández")) << c.caption;
        EXPECT_TRUE(HasText(chart, c.caption)) << c.caption;
        EXPECT_TRUE(HasText(chart, "Länge: 58°27' W")) << c.caption;  // the partner's birth place
        EXPECT_TRUE(HasText(chart, "Breite: 34°36' S")) << c.caption;
    }
}

TEST_F(PartnershipPrintout, TheBirthLinesStandLeftAndTheNamesCentred)
{
    doc.ChartKind = kChartKombin;
    auto printout = Make<CPrintCombin>();
    const CPageRecord cover = Page(*printout, [](CPrintCombin& p) { p.PrintCoverPage(); });
    // Keeps one x per text. The texts looked up below are different for the two persons, so one
    // does not replace the other.
    std::map<std::string, int> x;
    for (const PrintedText& t : TextsOf(cover))
        x[t.text] = t.x;
    EXPECT_EQ(x["geboren am 14.03.1975"], x["in Frankfurt am Main"]);
    // The last birth line belongs to the partner: both persons' lines start at the same left edge,
    // and the two centred texts below must start further right.
    EXPECT_EQ(x["in Frankfurt am Main"], x["um 21:15"]);
    EXPECT_GT(x["und"], x["geboren am 14.03.1975"]);
    EXPECT_GT(x["Anna Weber"], x["in Frankfurt am Main"]);
}

TEST_F(PartnershipPrintout, OnlyThePartnersNameWidensTheCoverTable)
{
    doc.ChartKind = kChartKombin;
    // Wider than the birth lines, yet short enough to stay on one line.
    const std::string longName = "Maximiliane Friederike von Hohenberg-Wartenstein";
    // x of the left-aligned birth lines: the table's left edge.
    auto tableLeft = [&] {
        // A new printout is made on each call, so the names set in between are taken into account.
        // The first birth line gives the edge; 0 means that none was printed.
        auto printout = Make<CPrintCombin>();
        const CPageRecord cover = Page(*printout, [](CPrintCombin& p) { p.PrintCoverPage(); });
        for (const PrintedText& t : TextsOf(cover))
            if (t.text.rfind("geboren am", 0) == 0)
                return t.x;
        return 0;
    };
    // The edge with the usual names, against which both long names are compared.
    const int usual = tableLeft();
    doc.m_pPerson->m_strName = longName;
    EXPECT_EQ(tableLeft(), usual);
    // The short name is put back first, so that the partner's name is the one long name on the
    // cover.
    doc.m_pPerson->m_strName = "Anna Weber";
    doc.m_pPartner->m_strName = longName;
    // A smaller x lies further left: the table has grown wider to hold the partner's name.
    EXPECT_LT(tableLeft(), usual);
}

}  // namespace
}  // namespace kztest
