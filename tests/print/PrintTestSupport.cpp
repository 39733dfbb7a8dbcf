/*
 * Lets a printout be laid out without the program's windows and checks the pages that come out. A
 * TestPrint takes its chart and paper from a FakeHost and its texts from a FakeTexts; what the
 * layout records is then read back as strings or text boxes. InkWithin combines TextBoxesOf and
 * BoxesWithin with a check of the drawn shapes. The y axis points up, so a box's top is greater
 * than its bottom in all these checks. The font configuration is set by a static initialiser,
 * because measured widths decide where lines break.
 */
#include "PrintTestSupport.h"

#include "PageTextBox.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The pages are compared with fixtures, so the texts are measured with the one sans face
// every build machine has, whatever other fonts the machine happens to have. Set before
// the first measure asks the font configuration for a face.
const bool kFontsPinned = setenv("FONTCONFIG_FILE", KZ_PRINT_FONTS_CONF, 1) == 0;

}  // namespace

namespace kztest {

// An empty list hides nothing, so a new FakeChart shows every body. The chart number is ignored.
bool FakeChart::IsBodyShown(int, int body) const
{
    return std::find(hiddenBodies.begin(), hiddenBodies.end(), body) == hiddenBodies.end();
}

bool FakeChart::IsAspectShown(int aspect) const
{
    return std::find(hiddenAspects.begin(), hiddenAspects.end(), aspect) == hiddenAspects.end();
}

int FakeChart::GetHouse(int chart, int body) const
{
    // House 0 stands for no house, so that a printout's handling of a body without one can be
    // tested.
    if (body == 9)
        return 0;
    return body % 12 + 1 + chart;
}

std::string FakeChart::GetDegreeText(int chart, int body) const
{
    // The numbers tell both the body and the chart: body 3 gives 3°00' in chart 0 and 13°01' in
    // chart 1, so a text printed for the wrong one shows.
    return std::to_string(body + 10 * chart) + "°0" + std::to_string(chart) + "'";
}

bool FakeTexts::Find(int a, int b, int c, std::string& title, std::string& text)
{
    // Logged before the search, so lookups that find nothing are in the list too, in the order
    // they were made.
    asked.emplace_back(a, b, c);
    const auto found = rows.find({a, b, c});
    // On a miss, title and text keep what the caller had in them.
    if (found == rows.end())
        return false;
    title = found->second.first;
    text = found->second.second;
    return true;
}

TestPrint::TestPrint(FakeHost& host, DWORD options, FakeTexts* ownTexts) : CPrint(&host)
{
    // Replaces whatever the CPrint constructor took from the shared options word, so a test
    // depends only on the options it passes.
    m_dwOptions = options;
    // The margins are read at this moment; a test that wants others has to set the global before
    // making the printout.
    SetJob(MakePrintJob(host.paper, g_rcPaperMargins, options));
    texts = ownTexts ? ownTexts : new FakeTexts;
    // Ownership passes to the printout, also for texts handed in by the caller. They must come
    // from new and must not be deleted elsewhere; the plain pointer is for filling rows and
    // reading the log while the printout lives.
    SetTextSource(std::unique_ptr<CPrintTexts>(texts));
}

std::vector<std::vector<std::string>> RecordedTexts(const CPrintMetaFile& store)
{
    std::vector<std::vector<std::string>> pages;
    for (int i = 0; i < store.GetPageCount(); ++i) {
        std::vector<std::string> texts;
        for (const PageCommand& c : store.GetAt(i)->Commands())
            if (c.kind == PageCommand::Kind::Text)
                texts.push_back(c.text);
        // A page without texts still adds an empty list, so the indexes match those of the store.
        pages.push_back(texts);
    }
    return pages;
}

std::vector<TextBox> TextBoxesOf(const CPageRecord& page)
{
    std::vector<TextBox> boxes;
    // A text command is measured with the font set last before it, so the font has to be carried
    // along in drawing order.
    PageFont font;
    for (const PageCommand& c : page.Commands()) {
        if (c.kind == PageCommand::Kind::Font)
            font = c.font;
        if (c.kind != PageCommand::Kind::Text || c.angle != 0 || c.text.empty())
            continue;
        boxes.push_back({c.text, font.face, PageTextBox(font, c.x1, c.y1, c.text, c.hAlign, c.vAlign)});
    }
    return boxes;
}

::testing::AssertionResult InkWithin(const CPageRecord& page, const PageRect& area)
{
    // Texts are checked first, by their measured boxes, because a text command's own point says
    // nothing about its extent.
    if (::testing::AssertionResult texts = BoxesWithin(TextBoxesOf(page), area); !texts)
        return texts;
    // Points exactly on the edge count as inside.
    auto outside = [&](int x, int y) { return x < area.left || x > area.right || y > area.top || y < area.bottom; };
    for (const PageCommand& c : page.Commands()) {
        bool out = false;
        switch (c.kind) {
        case PageCommand::Kind::Line:
        case PageCommand::Kind::Rectangle:
        case PageCommand::Kind::Ellipse:
        case PageCommand::Kind::Fill:
        // Two opposite corners are enough: if both lie in an upright rectangle, so does everything
        // between them. The pen's width is not counted.
        case PageCommand::Kind::ChartBox: out = outside(c.x1, c.y1) || outside(c.x2, c.y2); break;
        case PageCommand::Kind::Polyline:
            for (const KzPoint& p : c.points)
                out = out || outside(p.x, p.y);
            break;
        // Texts have been dealt with above, and fonts, colours, pens and clips leave no ink
        // themselves.
        default: break;
        }
        if (out)
            return ::testing::AssertionFailure() << DumpCommand(c) << " leaves (" << area.left << ", " << area.top
                                                 << ", " << area.right << ", " << area.bottom << ")";
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BoxesWithin(const std::vector<TextBox>& boxes, const PageRect& area)
{
    // Stops at the first box that leaves the area; an empty list passes.
    for (const TextBox& b : boxes)
        if (b.box.left < area.left || b.box.right > area.right || b.box.top > area.top || b.box.bottom < area.bottom)
            return ::testing::AssertionFailure()
                   << "\"" << b.text.substr(0, 60) << "\" at (" << b.box.left << ", " << b.box.top << ", "
                   << b.box.right << ", " << b.box.bottom << ") leaves (" << area.left << ", " << area.top << ", "
                   << area.right << ", " << area.bottom << ")";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult NoneOverlaps(const std::vector<TextBox>& boxes, const std::string& part, int tolerance)
{
    for (const TextBox& a : boxes) {
        if (a.text.find(part) == std::string::npos)
            continue;
        for (const TextBox& b : boxes) {
            // Compared by address, so the same string printed twice in one place is still found as
            // an overlap.
            if (&a == &b)
                continue;
            // The length the two boxes share across, negative when they stand apart: 100..200 and
            // 180..300 give 200 - 180 = 20.
            const int across = std::min(a.box.right, b.box.right) - std::max(a.box.left, b.box.left);
            const int upDown = std::min(a.box.top, b.box.top) - std::max(a.box.bottom, b.box.bottom);
            // Both directions must exceed the tolerance, since texts on one line or in one column
            // share an extent in one direction without touching.
            if (across > tolerance && upDown > tolerance)
                return ::testing::AssertionFailure()
                       << "\"" << a.text.substr(0, 60) << "\" overprints \"" << b.text.substr(0, 60) << "\"";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kztest
