// The chapters of the text pages: which texts a printout asks for, in which order, and
// the lines they become; and the texts read from a text database.
#include <filesystem>

#include <gtest/gtest.h>

#include "CAstroDataBase.h"
#include "CDaoDatabase.h"
#include "COleVariant.h"
#include "MessageCapture.h"
#include "PrintOptions.h"
#include "PrintTestSupport.h"
#include "ProgramState.h"

namespace {

using Lines = std::vector<std::string>;
using Number = std::tuple<int, int, int>;
// Four bits, one each for a body's meaning, aspects, sign and house. Prologue and epilogue have
// bits of their own.
constexpr DWORD kAllChapters = 0x1E0;

class Chapters : public testing::Test {
protected:
    void SetUp() override
    {
        // Margins and printer font are globals, so each test sets them anew to lay out on the same
        // page.
        g_rcPaperMargins = PageRect{1500, 1500, 1500, 1500};
        g_lfPrinterFont = PrinterLogFont{};
    }

    // Lays out the text pages for the given low option bits; the 0x64 above them is the print
    // size, 100. The release() passes the fixture's texts to the print and leaves the member null,
    // so rows for a further print must go into a new FakeTexts, and the questions asked are read
    // through print->texts.
    std::unique_ptr<kztest::TestPrint> Built(DWORD options)
    {
        auto print = std::make_unique<kztest::TestPrint>(host, 0x640000 | options, texts.release());
        EXPECT_TRUE(print->BeginLayout());
        print->BuildTextPages();
        return print;
    }

    // The bodies (as object numbers) in the order their chapters were asked for.
    static std::vector<int> BodiesAsked(const kztest::TestPrint& print)
    {
        // Only neighbouring repeats are merged: questions for 1, 1, 2 give {1, 2}, but 1, 2, 1
        // stays as it is. The expected lists therefore also prove that a body's chapters stand
        // together.
        std::vector<int> bodies;
        for (const Number& n : print.texts->asked)
            if (bodies.empty() || bodies.back() != std::get<0>(n))
                bodies.push_back(std::get<0>(n));
        return bodies;
    }

    kztest::FakeHost host;
    std::unique_ptr<kztest::FakeTexts> texts = std::make_unique<kztest::FakeTexts>();
};

TEST_F(Chapters, BodiesInTheirOrderWithProgress)
{
    auto radix = Built(kAllChapters);
    // Aszendent, Medium Coeli, then Sonne .. Pluto, Chiron, Lilith, Mondknoten, Glückspunkt.
    EXPECT_EQ(BodiesAsked(*radix),
              (std::vector<int>{49, 50, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12, 11, 53}));
    EXPECT_EQ(host.progressLow, 0);
    // 16 bodies times 4 chapters.
    EXPECT_EQ(host.progressHigh, 64);
    EXPECT_EQ(host.progressSteps, 64);

    // The host keeps counting from one print to the next.
    host.progressSteps = 0;
    host.chart.kind = kChartSolar;
    // Hidden bodies are counted from 0, object numbers of the planets from 1, so 3 removes object
    // 4. The solar chart also leaves out 49 and 50, which makes 13 bodies.
    host.chart.hiddenBodies = {3};
    auto solar = Built(kAllChapters);
    EXPECT_EQ(BodiesAsked(*solar), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 13, 12, 11, 53}));
    EXPECT_EQ(host.progressSteps, 13 * 4);
}

TEST_F(Chapters, ShortFormHasOnlyTheNodeAndTheLot)
{
    // These two indexes are the bodies with object numbers 11 and 53; the step of one between
    // index and object number does not hold here.
    host.chart.hiddenBodies = {12, 13};
    auto none = Built(kAllChapters | PrintOption::kShortForm);
    EXPECT_TRUE(none->texts->asked.empty());
    // The range is 2 bodies times 4 chapters even when both are hidden; hidden bodies take no
    // steps.
    EXPECT_EQ(host.progressHigh, 8);
    EXPECT_EQ(host.progressSteps, 0);

    host.chart.hiddenBodies = {};
    texts = std::make_unique<kztest::FakeTexts>();
    auto both = Built(kAllChapters | PrintOption::kShortForm);
    EXPECT_EQ(BodiesAsked(*both), (std::vector<int>{11, 53}));
}

TEST_F(Chapters, ChapterLinesOfOneBody)
{
    // A row's key is object, text number and partner object, with 0 for no partner. Many more
    // texts are asked for than the four given here; those without a row add no lines.
    texts->rows[{1, 0, 0}] = {"Die Sonne", "Bedeutung"};
    texts->rows[{1, 26, 2}] = {"Sonne Konjunktion Mond", "Aspekt"};
    texts->rows[{2, 15, 0}] = {"Mond im Stier", "Zeichen"};
    texts->rows[{2, 38, 0}] = {"Mond im 2. Haus", "Haus"};
    // Each entry is body, partner, aspect, with bodies counted from 0. The aspect's text number is
    // 26 plus the aspect, so {0, 1, 0} asks for {1, 26, 2} and {1, 0, 3} would ask for {2, 29, 1}.
    // The second entry repeats the pair of the first with another aspect.
    host.chart.aspects = {{0, 1, 0}, {0, 1, 5}, {1, 0, 3}};
    auto print = Built(kAllChapters);
    const std::string sun = "p \x8A\xC0\xCC\xC0\xC0\xCD P\x8B";
    const std::string moon = "1 \x8A\xC1\xCC\xC0\xC0\xCD Q\x8B";
    const Lines meaning{"<TITLE>", "Die Sonne", "<SIGN>", "p", "<ENTER>", "<TEXT>", "Bedeutung",
                        "<ENTER>"};
    const Lines aspect{"<TITLE>", "Sonne Konjunktion Mond", "<SIGN>", sun + " a " + moon,
                       "<ENTER>", "<TEXT>", "Aspekt", "<ENTER>"};
    const Lines sign{"<TITLE>", "Mond im Stier", "<SIGN>", moon, "<ENTER>", "<TEXT>", "Zeichen",
                     "<ENTER>"};
    // A house chapter has no <SIGN> part.
    const Lines house{"<TITLE>", "Mond im 2. Haus", "<ENTER>", "<TEXT>", "Haus", "<ENTER>"};
    // The order is by body first: all of the Sun's chapters come before the Moon's.
    Lines expected = meaning;
    for (const Lines* part : {&aspect, &sign, &house})
        expected.insert(expected.end(), part->begin(), part->end());
    EXPECT_EQ(print->m_Lines, expected);
    // The Moon's aspect to the Sun belongs to the Sun's chapter only.
    for (const Number& n : print->texts->asked)
        EXPECT_FALSE(std::get<0>(n) == 2 && std::get<1>(n) == 29) << std::get<2>(n);
}

// In the radix {2, 1, 4} drops out because partner 1 comes before body 2, {2, 5, 7} because the
// pair already has an entry, and {2, 9, 9} because aspect 9 is hidden. That leaves {2, 5, 6},
// asked as {3, 32, 6}. Synastry takes partner 1 as well. The transit looks for body 2 in second
// place: {1, 2, 8} gives {3, 34, 2}, while {15, 2, 4} fails because its partner lies above 12.
TEST_F(Chapters, AspectPartnersByPrintKind)
{
    host.chart.aspects = {{2, 1, 4}, {2, 5, 6}, {2, 5, 7}, {1, 2, 8}, {2, 9, 9}, {15, 2, 4}};
    host.chart.hiddenAspects = {9};
    struct Case {
        UINT kind;
        std::vector<Number> asked;  // aspect texts of body 2 (Merkur, object 3)
    } cases[] = {
        // One chart: partners from the body on, the first entry of each pair.
        {kChartRadix, {{3, 32, 6}}},
        // Synastry: every partner of the second chart.
        {kChartSynastrie, {{3, 30, 2}, {3, 32, 6}}},
        // Transit: the body is the second chart's, its partners the first chart's 0..12.
        {kChartTransit, {{3, 34, 2}}},
    };
    for (const Case& c : cases) {
        host.chart.kind = c.kind;
        texts = std::make_unique<kztest::FakeTexts>();
        auto print = Built(PrintOption::kPlanetAspects);
        std::vector<Number> asked;
        for (const Number& n : print->texts->asked)
            if (std::get<0>(n) == 3)
                asked.push_back(n);
        EXPECT_EQ(asked, c.asked) << c.kind;
    }
}

TEST_F(Chapters, HousesAndPositionsOfTheSecondChart)
{
    host.chart.kind = kChartTransit;
    auto print = Built(PrintOption::kPlanetInHouse | PrintOption::kPlanetInSign);
    // Jupiter (4, object 5): the sign of the first chart, the house of the second.
    const std::vector<Number> expected{{5, 18, 0}, {5, 42, 0}};
    std::vector<Number> asked;
    for (const Number& n : print->texts->asked)
        if (std::get<0>(n) == 5)
            asked.push_back(n);
    EXPECT_EQ(asked, expected);
    // Degree and sign of the transiting body.
    texts = std::make_unique<kztest::FakeTexts>();
    // The question log needs no rows, but the printed line checked next appears only when the text
    // is found.
    texts->rows[{5, 18, 0}] = {"Jupiter im Löwen", "Zeichen"};
    print = Built(PrintOption::kPlanetInSign);
    const auto line = std::find(print->m_Lines.begin(), print->m_Lines.end(),
                                std::string("4 \x8A\xC1\xC4\xCC\xC0\xC1\xCD U\x8B"));
    EXPECT_NE(line, print->m_Lines.end());

    // A body without a house has no house chapter.
    texts = std::make_unique<kztest::FakeTexts>();
    host.chart.kind = kChartRadix;
    auto radix = Built(PrintOption::kPlanetInHouse);
    for (const Number& n : radix->texts->asked)
        EXPECT_NE(std::get<0>(n), 10) << std::get<1>(n);  // Pluto
    // All 16 bodies but Pluto ask for one house text each. The count also keeps the loop above
    // from passing on an empty log.
    EXPECT_EQ(radix->texts->asked.size(), 15u);
}

TEST_F(Chapters, PrologueAndEpilogue)
{
    texts->rows[{51, 0, 0}] = {"Vorwort", "lang"};
    texts->rows[{54, 0, 0}] = {"Kurzes Vorwort", "kurz"};
    texts->rows[{52, 0, 0}] = {"Nachwort", "Ende"};
    auto full = Built(PrintOption::kPrologue | PrintOption::kEpilogue);
    const Lines prologue{"<TITLE>", "Vorwort", "<ENTER>", "<TEXT>", "lang", "<ENTER>"};
    const Lines epilogue{"<TITLE>", "Nachwort", "<ENTER>", "<TEXT>", "Ende", "<ENTER>"};
    Lines both = prologue;
    both.insert(both.end(), epilogue.begin(), epilogue.end());
    EXPECT_EQ(full->m_Lines, both);

    texts = std::make_unique<kztest::FakeTexts>();
    texts->rows[{54, 0, 0}] = {"Kurzes Vorwort", "kurz"};
    texts->rows[{52, 0, 0}] = {"Nachwort", "Ende"};
    // The short form takes its prologue from object 54 instead of 51 and prints no epilogue,
    // although its bit is set and a row for it exists.
    auto shortForm =
        Built(PrintOption::kPrologue | PrintOption::kEpilogue | PrintOption::kShortForm);
    EXPECT_EQ(shortForm->m_Lines,
              (Lines{"<TITLE>", "Kurzes Vorwort", "<ENTER>", "<TEXT>", "kurz", "<ENTER>"}));
}

// A printout that reads the program's text database.
class DatabasePrint : public CPrint {
public:
    using CPrint::CPrint;
};

// Creates a text database with a single text in a temporary folder and returns its path. The
// tables must exist before the row is inserted through a second connection.
std::string MakeTextDatabase(const std::string& name, const char* id, const char* title,
                             const char* text)
{
    const std::string path = kztest::MakeTempDir(name) + "/kz40ger.adb";
    CAstroDataBase creator;
    creator.m_strFilePath = path;
    EXPECT_TRUE(creator.CreateTextTables());
    CDaoDatabase db;
    db.Open(path);
    db.Execute("INSERT INTO [AstroTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
               {COleVariant(id), COleVariant(title), COleVariant(text)});
    return path;
}

TEST_F(Chapters, TextsComeFromTheTextDatabase)
{
    // The TextID is the key written as three groups of three digits: {51, 0, 0} becomes 051 000
    // 000. The line break inside the text must come out as two separate lines.
    g_strTxtDbName =
        MakeTextDatabase("print-texts", "051000000", "Vorwort", "Zeile eins\nZeile zwei");
    g_dwPrintOptions = 0x640000 | PrintOption::kPrologue;
    DatabasePrint print(&host);
    PrintInfo info;
    ASSERT_TRUE(print.PreparePages(&info));
    EXPECT_EQ(print.m_Lines, (Lines{"<TITLE>", "Vorwort", "<ENTER>", "<TEXT>", "Zeile eins",
                                    "Zeile zwei", "<ENTER>"}));
    EXPECT_EQ(print.m_nPageCount, 1);
    g_dwPrintOptions = 0;
}

TEST_F(Chapters, UnreadableTextDatabaseIsNamedAndPrintingGoesOn)
{
    const std::string folder = kztest::MakeTempDir("print-no-texts");
    g_strTxtDbName = folder + "/fehlt.adb";
    // 0x400 is the cover, the one page here that needs no texts.
    g_dwPrintOptions = 0x640400 | PrintOption::kPrologue | kAllChapters;
    kztest::MessageCapture messages;
    DatabasePrint print(&host);
    PrintInfo info;
    ASSERT_TRUE(print.PreparePages(&info));
    // One message for the whole printout, although prologue and chapters want many texts.
    ASSERT_EQ(messages.Count(), 1u);
    EXPECT_NE(messages.Messages()[0].text.find(g_strTxtDbName), std::string::npos);
    EXPECT_TRUE(print.m_Lines.empty());
    EXPECT_EQ(print.m_nPageCount, 1);  // the cover
    // The failed attempt must not leave a new, empty database at that path.
    EXPECT_FALSE(std::filesystem::exists(g_strTxtDbName));
    g_dwPrintOptions = 0;
}

}  // namespace
