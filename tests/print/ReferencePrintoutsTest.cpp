// Whole printouts of the bundled example persons: every page laid out and drawn as the
// print loop asks for it, and the printer-font texts of all pages compared with a
// readable fixture that lists, in page order, what the reader must find: the name and
// birth data, the bodies where the chart puts them, and the text chapters.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "CDaoGebDataInfo.h"
#include "CKosmos.h"
#include "MessageCapture.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CPrintCombin.h"
#include "CPrintComposite.h"
#include "CPrintLunar.h"
#include "CPrintSolar.h"
#include "CRadix.h"
#include "CRegistryDB.h"
#include "CDaoDatabase.h"
#include "COleVariant.h"
#include "PaneTestSupport.h"
#include "PrintoutTestSupport.h"
#include "ProgramState.h"
#include "SharedDataSeed.h"

namespace fs = std::filesystem;

namespace kztest {
namespace {

fs::path BuildTree()
{
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return {};
    return (fs::path(std::string(exe, static_cast<size_t>(n))).parent_path() / ".." / "..").lexically_normal();
}

long PersonId(const std::string& name, const std::string& firstName)
{
    CDaoGebDataInfo rs;
    rs.SetFilter("Folder = False");
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext())
        if (rs.m_Name == name && rs.m_Vorname == firstName)
            return rs.m_ID;
    return 0;
}

// The lines of a fixture, without comments and blank lines.
std::vector<std::string> FixtureLines(const std::string& name)
{
    std::ifstream in(std::string(KZ_PRINT_FIXTURES) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

// The first fixture line that does not follow in order in the texts; empty when all do.
std::string FirstMissing(const std::vector<std::string>& expected, const std::vector<std::string>& texts)
{
    auto at = texts.begin();
    for (const std::string& line : expected) {
        at = std::find(at, texts.end(), line);
        if (at == texts.end())
            return line;
        ++at;
    }
    return {};
}

struct Text {
    const char* id;
    const char* title;
    const char* text;
};
const Text kTexts[] = {
    {"051000000", "Vorwort", "Einleitung."},
    {"001000000", "Die Sonne", "Das Wesen."},
    {"001025000", "Sonne in Fische", "Einfühlsam."},
    {"001024000", "Sonne in Wassermann", "Eigenwillig."},
    {"002022000", "Mond im Schützen", "Weit."},
    {"052000000", "Nachwort", "Schluss."},
};

class ReferencePrintouts : public PrintoutTest {
protected:
    void SetUp() override
    {
        const fs::path files = BuildTree() / "data-files";
        if (!fs::exists(files / "pKairoscope.mdb"))
            GTEST_SKIP() << "the initial databases are not built (target kz_initial_databases)";
        PrintoutTest::SetUp();
        const std::string common = MakeTempDir("common");
        setenv("KAIROSCOPE_COMMON_FILES", common.c_str(), 1);
        const std::string shipped = MakeTempDir("shipped");
        fs::copy_file(files / "pKairoscope.mdb", fs::path(shipped) / "pKairoscope.mdb");
        ASSERT_EQ(SeedSharedDataFolder(shipped), 1);
        g_strPersonsDb = CRegistryDB::FindDatabase('p');
        g_nOpenCharts = 0;

        doc.m_pPerson->Load(std::to_string(PersonId("Einstein", "Albert")));
        ASSERT_EQ(doc.m_pPerson->m_strName, "Albert Einstein");
        doc.m_nPartnerID = PersonId("Mozart", "Wolfgang Amadeus");
        doc.m_pPartner->Load();
        ASSERT_EQ(doc.m_pPartner->m_strName, "Wolfgang Amadeus Mozart");
        // Texts of the test's own: a prologue, two chapters of the Sun and an epilogue in
        // every text table the five printouts read.
        CDaoDatabase texts;
        texts.Open(MakeTextDatabase({}));
        for (const char* table : {"AstroTexte", "SolarTexte", "LunarTexte", "Komposit_&_KombinTexte"})
            for (const auto& [id, title, text] : kTexts)
                texts.Execute(std::string("INSERT INTO [") + table + "] (TextID, Titel, Text) VALUES (?, ?, ?)",
                              {COleVariant(id), COleVariant(title), COleVariant(text)});
    }

    // Every page of the printout, laid out and printed as the print loop does, as the
    // texts of the printer's font (glyph codes left out).
    std::vector<std::string> PrintAll(CPrint& printout)
    {
        std::vector<std::string> texts;
        if (!printout.PreparePages(&info))
            return texts;
        for (int n = 1; n <= printout.m_nPageCount; ++n) {
            info.m_nCurPage = n;
            CPageRecord page;
            CPageRecorder recorder(page);
            printout.SetPrintContext(&info, &recorder);
            printout.PrintPage();
            for (const PrintedText& t : TextsOf(page))
                if (t.face != kPageGlyphFace)
                    texts.push_back(t.text);
        }
        printout.SetPrintContext(&info, nullptr);
        return texts;
    }

    // The fixture's lines, in order, among the printout's texts; all texts on failure.
    void ExpectFixture(CPrint& printout, const std::string& fixture)
    {
        const std::vector<std::string> texts = PrintAll(printout);
        const std::string missing = FirstMissing(FixtureLines(fixture), texts);
        std::ostringstream all;
        for (const std::string& t : texts)
            all << t << "\n";
        EXPECT_EQ(missing, "") << fixture << " printed:\n" << all.str();
    }

    static constexpr DWORD kEverything = PrintOption::kDefault | PrintOption::kPrologue | PrintOption::kEpilogue |
                                         PrintOption::kPlanetMeaning | PrintOption::kPlanetInSign;
};

TEST_F(ReferencePrintouts, Radix)
{
    doc.ChartKind = kChartRadix;
    doc.m_pRadix->CalcRadix();
    auto printout = Make<CPrintRadix>(kEverything);
    ExpectFixture(*printout, "einstein_radix.txt");
}

TEST_F(ReferencePrintouts, Solar)
{
    doc.ChartKind = kChartSolar;
    doc.m_pRadix->CalcSolar(1905);
    auto printout = Make<CPrintSolar>(kEverything);
    ExpectFixture(*printout, "einstein_solar.txt");
}

TEST_F(ReferencePrintouts, Lunar)
{
    doc.ChartKind = kChartLunar;
    doc.m_pRadix->CalcLunarYear(1, 1905);
    doc.m_nLunarReturnIndex = 2;
    const MomentRecord& chosen = doc.m_pKosmos->m_mrLunarReturns[2];
    doc.m_pRadix->CalcLunar(chosen.nMonth, chosen.nYear, chosen.nDay);
    auto printout = Make<CPrintLunar>(kEverything);
    ExpectFixture(*printout, "einstein_lunar.txt");
}

TEST_F(ReferencePrintouts, Kombin)
{
    doc.ChartKind = kChartKombin;
    doc.m_pRadix->CalcKombin();
    auto printout = Make<CPrintCombin>(kEverything);
    ExpectFixture(*printout, "einstein_mozart_kombin.txt");
}

TEST_F(ReferencePrintouts, Komposit)
{
    doc.ChartKind = kChartKomposit;
    doc.m_pRadix->CalcKomposit();
    auto printout = Make<CPrintComposite>(kEverything);
    ExpectFixture(*printout, "einstein_mozart_komposit.txt");
}

}  // namespace
}  // namespace kztest
