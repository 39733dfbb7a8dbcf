// Settings kept like registry values in one file.
#include <filesystem>
#include <fstream>
#include <utility>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "CSettingsStore.h"
#include "MessageCapture.h"

namespace {

// The file lies two folders below the temporary directory, and nothing here creates them, so a
// store given this path has to make them before it can write.
std::string TempIni(const std::string& name)
{
    return kztest::MakeTempDir(name) + "/sub/folder/Kairoscope.ini";
}

// Two stores take turns on one path: the first writes and goes out of scope, the second reads.
// What the second returns can then only have come from the file.
TEST(CSettingsStore, ValuesSurviveAReopen)
{
    const std::string path = TempIni("settings");
    const double orbs[3] = {8.0, 6.5, -1.25};
    {
        CSettingsStore store(path);
        EXPECT_FALSE(store.KeyExists(kProductKey));
        EXPECT_TRUE(store.WriteString(kProductKey, "HouseSystem", "K"));
        EXPECT_TRUE(store.WriteNumber(kProductKey, "BkColor", 0xFFFFFF));
        EXPECT_TRUE(store.WriteBinary(kProductKey, "RadixOrben", orbs, sizeof orbs));
        // The value carries a non-ASCII letter and a slash, the character that parts the levels of
        // a group header in the file; both must come back unchanged.
        EXPECT_TRUE(store.WriteString(kProductKey, "TxtDbName", "Überlingen/Texte.mdb"));
    }
    ASSERT_TRUE(std::filesystem::exists(path));  // missing folders were created
    CSettingsStore store(path);
    EXPECT_TRUE(store.KeyExists(kProductKey));
    std::string text;
    ASSERT_TRUE(store.ReadString(kProductKey, "HouseSystem", text));
    EXPECT_EQ(text, "K");
    ASSERT_TRUE(store.ReadString(kProductKey, "TxtDbName", text));
    EXPECT_EQ(text, "Überlingen/Texte.mdb");
    long number = 0;
    ASSERT_TRUE(store.ReadNumber(kProductKey, "BkColor", number));
    EXPECT_EQ(number, 0xFFFFFF);
    std::vector<std::uint8_t> blob;
    ASSERT_TRUE(store.ReadBinary(kProductKey, "RadixOrben", blob));
    // The size, three doubles or 24 bytes with the usual 8-byte double, is asserted first: a
    // shorter blob ends the test here, before memcmp could read past its end.
    ASSERT_EQ(blob.size(), sizeof orbs);
    EXPECT_EQ(std::memcmp(blob.data(), orbs, sizeof orbs), 0);
}

// A group header that a hand edit left twice in the file is one group: both parts are
// read, a write keeps every line, and the toolkit's parser raises no assertion (which
// the program would show as an English dialog, and this test program fails on).
TEST(CSettingsStore, AGroupHeaderStandingTwiceIsOneGroup)
{
    const std::string path = TempIni("twice");
    // An ofstream creates no folders, so they must exist before the file is written by hand.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    {
        // The block closes the stream, so the whole text is on disk before the store opens it.
        std::ofstream out(path);
        out << "[Software/Kairoscope/Kairoscope40ger]\nPaperWidth=2159\n"
               "[Software/Kairoscope/Kairoscope40ger]\nPaperLength=2794\n";
    }
    {
        CSettingsStore store(path);
        ASSERT_EQ(store.OpenedState(), CSettingsStore::FileState::Ok);
        EXPECT_TRUE(store.WriteNumber(kProductKey, "PaperOrientation", 2));
    }
    CSettingsStore store(path);
    // The first element names std::pair so that the list's type can be deduced; the braces after
    // it are converted to that type. Two values come from the two hand-written parts, the third
    // from the store's own write.
    for (const auto& [name, stored] : {std::pair{"PaperWidth", 2159L}, {"PaperLength", 2794L}, {"PaperOrientation", 2L}}) {
        // Starting from 0 for each name keeps a failed read from passing with the number of the
        // name before.
        long value = 0;
        EXPECT_TRUE(store.ReadNumber(kProductKey, name, value)) << name;
        EXPECT_EQ(value, stored) << name;
    }
}

TEST(CSettingsStore, NamesAreCaseInsensitiveLikeTheRegistry)
{
    CSettingsStore store(TempIni("case"));
    store.WriteString(kProductKey, "HausGrenze", "3");
    std::string value;
    // Both the key path and the value name differ in case from what was written.
    EXPECT_TRUE(store.ReadString("software\\kairoscope\\KAIROSCOPE40GER", "hausgrenze", value));
    EXPECT_EQ(value, "3");
}

TEST(CSettingsStore, MissingValuesAndDeletion)
{
    CSettingsStore store(TempIni("missing"));
    std::string text;
    std::vector<std::uint8_t> blob;
    // 7 is a marker: a failed ReadNumber must leave the caller's variable alone, so a default
    // placed there beforehand survives.
    long number = 7;
    EXPECT_FALSE(store.ReadString(kProductKey, "Nothing", text));
    EXPECT_FALSE(store.ReadBinary(kProductKey, "Nothing", blob));
    EXPECT_FALSE(store.ReadNumber(kProductKey, "Nothing", number));
    EXPECT_EQ(number, 7);
    store.WriteNumber(kProductKey, "Gone", 1);
    EXPECT_TRUE(store.ValueExists(kProductKey, "Gone"));
    EXPECT_TRUE(store.DeleteValue(kProductKey, "Gone"));
    EXPECT_FALSE(store.ValueExists(kProductKey, "Gone"));
}

TEST(CSettingsStore, ProcessStoreFollowsTheEnvironment)
{
    const std::string path = TempIni("env");
    // The variable is set before Reset, so that the store Get hands out next is one for this path.
    setenv("KAIROSCOPE_CONFIG", path.c_str(), 1);
    CSettingsStore::Reset();
    EXPECT_EQ(CSettingsStore::Get().FilePath(), path);
    CSettingsStore::Get().WriteString(kProductKey, "HouseSystem", "E");
    // Without this second Reset, the value could be answered from the memory of the store that
    // wrote it.
    CSettingsStore::Reset();
    std::string value;
    EXPECT_TRUE(CSettingsStore::Get().ReadString(kProductKey, "HouseSystem", value));
    EXPECT_EQ(value, "E");
    CSettingsStore::Reset();
}

TEST(MessageBox, CaptureRecordsAndAnswers)
{
    // The capture answers IDYES, while the default for a yes/no box is IDNO, as checked below; the
    // answer therefore shows that the capture was asked.
    kztest::MessageCapture capture(IDYES);
    EXPECT_EQ(KzMessageBox("Sind Sie sicher?", "Name löschen", MB_YESNO | MB_ICONQUESTION), IDYES);
    ASSERT_EQ(capture.Count(), 1u);
    EXPECT_EQ(capture.Messages()[0].caption, "Name löschen");
    EXPECT_EQ(capture.Messages()[0].style & MB_BUTTONS_MASK, MB_YESNO);
    EXPECT_EQ(DefaultMessageBoxAnswer(MB_YESNO), IDNO);
    EXPECT_EQ(DefaultMessageBoxAnswer(MB_OK | MB_ICONERROR), IDOK);
}

}  // namespace
