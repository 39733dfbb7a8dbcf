// A factor's text from a text database made by the test: title, blank line, text; a
// missing key gives the factor's name with the note that no text is stored, or without a
// name the empty text; an unreadable database gives the empty text, not the note. A text
// read before is handed out again only while the file still stands as it was read.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "CDao.h"
#include "CDaoDatabase.h"
#include "FactorText.h"
#include "PaneTestSupport.h"
#include "ProgramState.h"
#include "UnchangedFile.h"

namespace {

namespace fs = std::filesystem;

TEST(FactorText, FoundMissingAndUnreadable)
{
    kztest::MakeTextDatabase({{"AstroTexte", "001026002", "Sonne Konjunktion Mond", "Wille und Gefühl."},
                              {"TransitTexte", "005028001", "Mars Quadrat Sonne", "Spannung."}});
    EXPECT_EQ(LoadFactorText(0, {1, 26, 2}), "Sonne Konjunktion Mond\n\nWille und Gefühl.");
    EXPECT_EQ(LoadFactorText(3, {5, 28, 1}), "Mars Quadrat Sonne\n\nSpannung.");
    EXPECT_EQ(LoadFactorText(3, {1, 28, 5}), "");  // the other order is another text
    EXPECT_EQ(LoadFactorText(0, {5, 28, 1}), "");  // another table
    EXPECT_EQ(LoadFactorText(0, {1, 26, 2}, "Sonne Konjunktion Mond"), "Sonne Konjunktion Mond\n\nWille und Gefühl.");
    EXPECT_EQ(LoadFactorText(0, {4, 15, 0}, "Venus im Zeichen Stier"),
              "Venus im Zeichen Stier\n\nFür diese astrologische Konstellation ist kein Text vorhanden.\n"
              "Mit dem TextManager können Sie jeden Text ändern\nund fehlende Texte selbst schreiben.");
    g_strTxtDbName = (fs::temp_directory_path() / "kz_no_such_folder" / "none.adb").string();
    EXPECT_EQ(LoadFactorText(0, {1, 26, 2}), "");
    EXPECT_EQ(LoadFactorText(0, {4, 15, 0}, "Venus im Zeichen Stier"), "");
}

// Waits, within a bound, until the file has stood still long enough for its texts to be
// kept; false when it is not marked by then.
bool StandsStill(const std::string& path)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        if (UnchangedFileMark(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

const char* const kSunMoon = "Sonne Konjunktion Mond\n\nWille und Gefühl.";

TEST(FactorText, KeptWhileTheFileStandsStill)
{
    const std::string path =
        kztest::MakeTextDatabase({{"AstroTexte", "001026002", "Sonne Konjunktion Mond", "Wille und Gefühl."},
                                  {"TransitTexte", "001026002", "Sonne Konjunktion Mond", "Im Transit."}});
    ASSERT_TRUE(StandsStill(path));
    const int reads = FactorTextFileReads();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(LoadFactorText(0, {1, 26, 2}), kSunMoon);
        EXPECT_EQ(LoadFactorText(3, {1, 26, 2}), "Sonne Konjunktion Mond\n\nIm Transit.");
        EXPECT_EQ(LoadFactorText(0, {4, 15, 0}, "Venus im Zeichen Stier").substr(0, 24), "Venus im Zeichen Stier\n\n");
        EXPECT_EQ(LoadFactorText(3, {4, 15, 0}), "");
    }
    EXPECT_EQ(FactorTextFileReads() - reads, 4) << "each text read from the file once";
    // The text manager opens the text shown last, kept or read.
    LoadFactorText(0, {1, 26, 2});
    EXPECT_EQ(g_strLastTextId, "001026002");
}

// The text read once and kept, then the database changed under the program as the user,
// the program itself or another copy of it changes it: the next read shows what the file
// holds now, right after the change and once the file stands still again.
struct DatabaseChange {
    const char* name;
    std::function<void(const std::string& path)> change;
    const char* expected;
};

void PrintTo(const DatabaseChange& change, std::ostream* out) { *out << change.name; }

void WriteText(const std::string& path, const char* text)
{
    CDaoDatabase other;
    other.Open(path);
    other.Execute("UPDATE [AstroTexte] SET Text = ? WHERE TextID = '001026002'", {COleVariant(std::string(text))});
}

std::string CopyWithText(const std::string& path, const char* text)
{
    const std::string copy = path + ".kopie";
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    WriteText(copy, text);
    return copy;
}

class ChangedTextDatabase : public testing::TestWithParam<DatabaseChange> {};

TEST_P(ChangedTextDatabase, IsReadAsItNowStands)
{
    const std::string path =
        kztest::MakeTextDatabase({{"AstroTexte", "001026002", "Sonne Konjunktion Mond", "Wille und Gefühl."}});
    ASSERT_TRUE(StandsStill(path));
    ASSERT_EQ(LoadFactorText(0, {1, 26, 2}), kSunMoon);
    const int reads = FactorTextFileReads();
    ASSERT_EQ(LoadFactorText(0, {1, 26, 2}), kSunMoon);
    ASSERT_EQ(FactorTextFileReads(), reads) << "the text is kept";
    GetParam().change(path);
    if (fs::exists(g_strTxtDbName)) {
        ASSERT_TRUE(StandsStill(g_strTxtDbName));
    }
    EXPECT_EQ(LoadFactorText(0, {1, 26, 2}), GetParam().expected);
    // And again, as the next switch of the chart reads it.
    EXPECT_EQ(LoadFactorText(0, {1, 26, 2}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedTextDatabase,
    testing::Values(
        DatabaseChange{"WrittenByAnotherConnection", [](const std::string& path) { WriteText(path, "Neu."); },
                       "Sonne Konjunktion Mond\n\nNeu."},
        DatabaseChange{"WrittenTwiceInARow",
                       [](const std::string& path) {
                           WriteText(path, "Erst.");
                           WriteText(path, "Dann.");
                       },
                       "Sonne Konjunktion Mond\n\nDann."},
        // A copy with another text renamed over the file, as a restored backup.
        DatabaseChange{"AnotherFilePutInItsPlace",
                       [](const std::string& path) { fs::rename(CopyWithText(path, "Aus der Kopie."), path); },
                       "Sonne Konjunktion Mond\n\nAus der Kopie."},
        // The copy's bytes written into the file itself, as a copy over it does.
        DatabaseChange{"CopiedOverTheFile",
                       [](const std::string& path) {
                           std::ifstream in(CopyWithText(path, "Hinüberkopiert."), std::ios::binary);
                           const std::string bytes((std::istreambuf_iterator<char>(in)), {});
                           std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
                       },
                       "Sonne Konjunktion Mond\n\nHinüberkopiert."},
        DatabaseChange{"MadeAnewAtItsPath",
                       [](const std::string&) {
                           kztest::MakeTextDatabase(
                               {{"AstroTexte", "001026002", "Sonne Konjunktion Mond", "Ganz neu."}});
                       },
                       "Sonne Konjunktion Mond\n\nGanz neu."},
        DatabaseChange{"Removed", [](const std::string& path) { fs::remove(path); }, ""},
        // Another group's database chosen: its texts, not the first one's.
        DatabaseChange{"AnotherDatabaseChosen",
                       [](const std::string& path) {
                           const std::string other = path + ".andere.adb";
                           fs::copy_file(path, other, fs::copy_options::overwrite_existing);
                           WriteText(other, "Andere Gruppe.");
                           g_strTxtDbName = other;
                       },
                       "Sonne Konjunktion Mond\n\nAndere Gruppe."}),
    [](const testing::TestParamInfo<DatabaseChange>& info) { return std::string(info.param.name); });

}  // namespace
