// The 29 settings: defaults, stored forms and sizes, round trips, and what a missing or
// damaged settings file does.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "COrbisDoc.h"
#include "CSettingsStore.h"
#include "ColorTables.h"
#include "HouseSystem.h"
#include "LayoutMirror.h"
#include "MessageCapture.h"
#include "ProgramState.h"
#include "RecentFileList.h"
#include "SettingValues.h"
#include "ShellSettings.h"

namespace {

// The settings are globals shared by the whole test program. They are reset before each test, so
// that it starts from the defaults, and after it, so that changed values do not reach tests
// elsewhere.
class ShellSettingsTest : public testing::Test {
protected:
    void SetUp() override { ResetSettingsToDefaults(); }
    void TearDown() override { ResetSettingsToDefaults(); }

    // Gives only the path of a settings file in a temporary folder of its own; the file itself is
    // left to the store or the test to create.
    std::string NewIni(const std::string& name)
    {
        return kztest::MakeTempDir(name) + "/Kairoscope.ini";
    }
    static std::vector<std::uint8_t> Bytes(const CSettingsStore& s, const char* name)
    {
        std::vector<std::uint8_t> b;
        s.ReadBinary(kProductKey, name, b);
        return b;
    }
    // Reads in binary mode, so zero bytes and line ends arrive unaltered and can be compared with
    // what the test wrote.
    static std::string FileText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

// Every value of a first run, and the size each takes in the file.
TEST_F(ShellSettingsTest, DefaultsAndStoredSizes)
{
    EXPECT_EQ(g_nCurrentPersonID, 0);
    EXPECT_EQ(g_nLastPersonID, 0);
    EXPECT_EQ(StHoroskop, 32705);
    EXPECT_EQ(IE, 1);
    EXPECT_EQ(LoadUser, 2);
    EXPECT_EQ(ExportOptions, 127);
    EXPECT_EQ(ToolBarFlat, 1);
    EXPECT_EQ(PrActualDay, 0);
    EXPECT_EQ(SaveMDB, 0);
    EXPECT_EQ(HausGrenze, 0);
    EXPECT_EQ(g_strHouseSystem, "P");
    EXPECT_EQ(g_strTxtDbName, "");
    EXPECT_EQ(g_layoutMirror.nPVisible, 0xFFFF);
    EXPECT_EQ(g_layoutMirror.nAVisible, 31);
    EXPECT_EQ(g_layoutMirror.nLayOut, 2015);
    EXPECT_EQ(UserPlSettings[0], 8191);
    EXPECT_EQ(UserPlSettings[1], 8189);
    EXPECT_EQ(UserPlSettings[2], 8160);
    EXPECT_EQ(UserPlSettings[3], 8191);

    const std::string path = NewIni("sizes");
    CSettingsStore store(path);
    WriteSettings(store);
    // The stored sizes are part of the file format, because reading judges a value by its size.
    // LastID takes four bytes where the other single values take two, since a person's ID can
    // exceed 65535.
    const struct {
        const char* name;
        std::size_t size;
    } forms[] = {{"LastID", 4},        {"StHoroskop", 2},    {"TKZeichen", 2},
                 {"IE", 2},            {"BkTransparent", 2}, {"PrActualDay", 2},
                 {"ToolBarFlat", 2},   {"SaveMDB", 2},       {"HausGrenze", 2},
                 {"LayOut", 2},        {"ExportOptions", 2}, {"PVisible", 2},
                 {"LoadUser", 2},      {"PComVisible", 2},   {"AVisible", 2},
                 {"SkalaColor", 8},    {"UserPlSettings", 16}, {"PlanetSize", 128},
                 {"RadixSettings", 128}, {"AspectColor", 44}, {"PlanetColor", 64},
                 {"ZodColor", 48},     {"BkColorScale", 40}, {"AspStyle", 44},
                 {"AspWidth", 44},     {"ComObjects", 64}};
    for (const auto& f : forms)
        EXPECT_EQ(Bytes(store, f.name).size(), f.size) << f.name;
    // BkColor is stored as a number and not as binary data, so it is missing from the table above
    // and read by ReadNumber.
    long bk = -1;
    EXPECT_TRUE(store.ReadNumber(kProductKey, "BkColor", bk));
    std::string text;
    // An empty text is stored as well: ReadString must find the value and return "", which is not
    // the same as finding nothing.
    EXPECT_TRUE(store.ReadString(kProductKey, "TxtDbName", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(store.ReadString(kProductKey, "HouseSystem", text));
    EXPECT_EQ(text, "P");
    // 26 binary values, the number and the two texts.
    EXPECT_EQ(std::size(forms) + 3, 29u);
}

// Writes changed globals, resets them and reads them back through a second store on the same file.
TEST_F(ShellSettingsTest, EveryValueSurvivesARoundTrip)
{
    const std::string path = NewIni("roundtrip");
    // The settings are written as the last chart window closes: no chart is current then,
    // but the person of the chart opened last is what the next start reopens.
    g_nLastPersonID = 70000;
    g_nCurrentPersonID = 0;
    // Where DefaultsAndStoredSizes states a default, the value set here differs from it, so a
    // setting that is not stored or not read back shows up as its default.
    StHoroskop = 32706;
    IE = 0;
    PrActualDay = 1;
    ToolBarFlat = 0;
    SaveMDB = 1;
    HausGrenze = 18000;
    ExportOptions = 5;
    LoadUser = 0;
    UserPlSettings[2] = 77;
    g_layoutMirror.nPComVisible = 0x1234;
    g_layoutMirror.dPlanetSize[3] = -12.5;
    g_layoutMirror.crBkColor = 0x00ABCDEF;
    g_strTxtDbName = "/home/x/Kairoscope Shared/Eigene Texte.adb";
    g_strHouseSystem = "K";
    {
        // The writing store is gone before the next one opens the file, so what is read below
        // comes from the file and not from the first store's memory.
        CSettingsStore store(path);
        WriteSettings(store);
    }
    // Without this reset the globals would still hold the values just written, and the checks
    // would pass even if nothing were read.
    ResetSettingsToDefaults();
    CSettingsStore store(path);
    ReadSettings(store);
    // 70000 is 65536 + 4464, so an ID cut to two bytes would come back as 4464.
    EXPECT_EQ(g_nLastPersonID, 70000);  // not 4464: four bytes
    // LastID fills both globals: the current person was 0 when the file was written and is the
    // last person after reading.
    EXPECT_EQ(g_nCurrentPersonID, 70000);
    EXPECT_EQ(StHoroskop, 32706);
    EXPECT_EQ(IE, 0);
    EXPECT_EQ(PrActualDay, 1);
    EXPECT_EQ(ToolBarFlat, 0);
    EXPECT_EQ(SaveMDB, 1);
    EXPECT_EQ(HausGrenze, 18000);
    EXPECT_EQ(ExportOptions, 5);
    EXPECT_EQ(LoadUser, 0);
    EXPECT_EQ(UserPlSettings[2], 77);
    EXPECT_EQ(g_layoutMirror.nPComVisible, 0x1234);
    // Reading also puts the stored PComVisible into this second global.
    EXPECT_EQ(PComVisibleSaved, 0x1234);
    EXPECT_EQ(g_layoutMirror.dPlanetSize[3], -12.5);
    EXPECT_EQ(g_layoutMirror.crBkColor, 0x00ABCDEFu);
    EXPECT_EQ(g_strTxtDbName, "/home/x/Kairoscope Shared/Eigene Texte.adb");
    EXPECT_EQ(g_strHouseSystem, "K");
    // Reading layout values clears the flag. Other settings alone leave it at 1, as
    // StoredFormsAreReadByTheirSize shows.
    EXPECT_EQ(g_bSettingsPristine, 0);
}

// Values as an earlier version or a hand edit left them.
TEST_F(ShellSettingsTest, StoredFormsAreReadByTheirSize)
{
    const std::string path = NewIni("forms");
    {
        CSettingsStore store(path);
        // LastID is accepted in a two-byte form too, low byte first: 34 12 becomes 0x1234.
        const std::uint8_t lastId2[2] = {0x34, 0x12};
        store.WriteBinary(kProductKey, "LastID", lastId2, 2);
        const std::uint8_t high[2] = {0xFF, 0xFF};  // zero-extended, not -1
        store.WriteBinary(kProductKey, "ExportOptions", high, 2);
        const std::uint8_t tooLong[4] = {1, 0, 0, 0};
        store.WriteBinary(kProductKey, "IE", tooLong, 4);  // larger than its form
        // One byte is too few for a two-byte setting. It is not padded to 0; LoadUser keeps its
        // default of 2.
        const std::uint8_t tooShort[1] = {0};
        store.WriteBinary(kProductKey, "LoadUser", tooShort, 1);
        // An array of the wrong size is refused as a whole. The first element stays 8191 and does
        // not become 1, so old and new masks are never mixed.
        const int masks[3] = {1, 2, 3};  // 12 of 16 bytes
        store.WriteBinary(kProductKey, "UserPlSettings", masks, sizeof masks);
        store.WriteString(kProductKey, "HouseSystem", "Koch");  // first letter counts
        store.WriteString(kProductKey, "TxtDbName", std::string(2000, 'x'));
    }
    CSettingsStore store(path);
    ReadSettings(store);
    EXPECT_EQ(g_nLastPersonID, 0x1234);
    EXPECT_EQ(g_nCurrentPersonID, 0x1234);
    EXPECT_EQ(ExportOptions, 65535);
    EXPECT_EQ(IE, 1);
    EXPECT_EQ(LoadUser, 2);
    EXPECT_EQ(UserPlSettings[0], 8191);
    EXPECT_EQ(g_strHouseSystem, "K");
    EXPECT_EQ(g_strTxtDbName.size(), 2000u);  // no 1024-byte limit, no lost terminator
    EXPECT_EQ(g_bSettingsPristine, 1);        // no layout value was taken
}

TEST_F(ShellSettingsTest, MissingFileGivesDefaultsAndTheFirstSaveCreatesIt)
{
    const std::string path = NewIni("missing");
    CSettingsStore store(path);
    ReadSettings(store);
    EXPECT_EQ(LoadUser, 2);
    EXPECT_EQ(g_bSettingsPristine, 1);
    // Checked before WriteSettings, because reading alone must not create the file.
    EXPECT_FALSE(std::filesystem::exists(path));
    WriteSettings(store);
    EXPECT_TRUE(std::filesystem::exists(path));
}

// A file the store cannot make sense of may still hold something the user wants, so reading falls
// back to the defaults and writing leaves the file as it is, to the byte.
TEST_F(ShellSettingsTest, DamagedOrFolderSettingsFileIsNeverOverwritten)
{
    const std::string dir = kztest::MakeTempDir("damaged");
    struct Case {
        const char* name;
        // The binary case passes its length explicitly because its first byte is zero. Taken as a
        // plain C string it would be empty, and the case would make a folder instead.
        std::string content;  // empty: a folder
        CSettingsStore::FileState state;
    } cases[] = {
        {"binary", std::string("\x00\x01\xFF\xFE garbage", 13), CSettingsStore::FileState::Damaged},
        {"text", "[Software/Kairoscope]\nthis line is no setting\n", CSettingsStore::FileState::Damaged},
        {"folder", "", CSettingsStore::FileState::NotAFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass left LoadUser at 0; without the reset the check for the default 2
        // would fail.
        ResetSettingsToDefaults();
        const std::string path = dir + "/" + c.name + ".ini";
        if (c.content.empty())
            std::filesystem::create_directory(path);
        else
            std::ofstream(path, std::ios::binary) << c.content;
        {
            CSettingsStore store(path);
            EXPECT_EQ(store.OpenedState(), c.state);
            ReadSettings(store);
            EXPECT_EQ(LoadUser, 2);
            // A value other than the default gives WriteSettings something new to store, so an
            // unchanged file means that the write was refused.
            LoadUser = 0;
            WriteSettings(store);
            // A single write is refused as well, and the caller learns of it by the return value.
            EXPECT_FALSE(store.WriteString(kProductKey, "X", "y"));
        }
        // The store has been destroyed by now, so anything it wrote on closing would be noticed
        // too.
        if (c.content.empty())
            EXPECT_TRUE(std::filesystem::is_directory(path));
        else
            EXPECT_EQ(FileText(path), c.content);
    }
}

// Comment lines and blank lines do not count as damage, unlike the bare line of text in the
// damaged case above.
TEST_F(ShellSettingsTest, AWellFormedFileWithForeignLinesIsStillRead)
{
    const std::string path = NewIni("comments");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // when the store opens it.
    std::ofstream(path) << "; hand-written\n\n[Software/Kairoscope/Kairoscope40ger]\n"
                           "HouseSystem=R\n";
    CSettingsStore store(path);
    EXPECT_EQ(store.OpenedState(), CSettingsStore::FileState::Ok);
    ReadSettings(store);
    EXPECT_EQ(g_strHouseSystem, "R");
}

// Uses the store shared by the whole program. The first LoadSettings must really read for "C" to
// arrive, so the test relies on no earlier call in the same process.
TEST_F(ShellSettingsTest, LoadReadsOncePerRun)
{
    CSettingsStore::Get().WriteString(kProductKey, "HouseSystem", "C");
    LoadSettings();
    EXPECT_EQ(g_strHouseSystem, "C");
    CSettingsStore::Get().WriteString(kProductKey, "HouseSystem", "E");
    LoadSettings();
    // The stored value is "E" by now; the second call returned without reading and the global
    // keeps "C".
    EXPECT_EQ(g_strHouseSystem, "C");
    // The shared store outlives this test, so the value is removed again.
    CSettingsStore::Get().DeleteValue(kProductKey, "HouseSystem");
}

// Four recent files at most, newest first; a shorter list removes what a longer one left.
TEST_F(ShellSettingsTest, RecentFilesKeepFourAndLeaveNoStaleEntries)
{
    const std::string path = NewIni("recent");
    {
        CSettingsStore store(path);
        EXPECT_TRUE(LoadRecentFiles(store).empty());
        // Five names are given and the fifth, "fünf", is dropped; the first four keep their order.
        SaveRecentFiles(store, {"/a/eins.rtf", "/b c/zwei.rtf", "drei", "vier", "fünf"});
    }
    {
        CSettingsStore store(path);
        EXPECT_EQ(LoadRecentFiles(store),
                  (std::vector<std::string>{"/a/eins.rtf", "/b c/zwei.rtf", "drei", "vier"}));
        // One name replaces four, so the entries from File2 on have to be deleted and not merely
        // left unwritten.
        SaveRecentFiles(store, {"neu"});
    }
    CSettingsStore store(path);
    EXPECT_EQ(LoadRecentFiles(store), std::vector<std::string>{"neu"});
    // The list lies in a subkey of the product key. The store is asked directly here, so the check
    // does not depend on how LoadRecentFiles finds the end of the list.
    const std::string key = std::string(kProductKey) + "\\Recent File List";
    EXPECT_FALSE(store.ValueExists(key, "File2"));
}

}  // namespace
