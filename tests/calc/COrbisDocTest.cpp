// The five orb tables: built-in defaults, the user's saved values, saving, and the
// orb of a body and aspect per chart kind.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "COrbisDoc.h"
#include "CSettingsStore.h"
#include "MessageCapture.h"

namespace {

// Follows the orbs from the built-in defaults through the saved settings into g_dOrbTables and out
// again through GetOrb. Nine chart kinds draw on five tables of 176 doubles, 16 bodies by 11
// aspects, stored body by body. LoadOrbTables takes a target buffer (null for the global tables),
// a table index (-1 for all five) and a mode that says whether saved values may replace the
// defaults. The fixture gives each test an empty settings file and tables filled with -1.
constexpr UINT kRadix = 32700, kSolar = 32701, kLunar = 32702, kKombin = 32703,
               kKomposit = 32704, kSynastrie = 32705, kTransit = 32706, kPrognose = 32707,
               kDirektionen = 32708;

// Each test starts from a settings file of its own with nothing saved.
class COrbisDocTest : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string file = kztest::MakeTempDir("orbs") + "/Kairoscope.ini";
        setenv("KAIROSCOPE_CONFIG", file.c_str(), 1);
        // Comes after the new path is set, so that the store does not go on with what an earlier
        // test left in it.
        CSettingsStore::Reset();
        // No test expects -1 from a load, so an entry that still holds it was not written.
        for (auto& table : g_dOrbTables)
            std::fill(std::begin(table), std::end(table), -1.0);
    }
    void TearDown() override { CSettingsStore::Reset(); }

    // Writes a raw value whose byte count is chosen apart from the number of doubles, so tests can
    // save torn or overlong tables. Bytes beyond the doubles are filled with 0x7F, and the smaller
    // of the two sizes limits the copy, so neither buffer is overrun.
    static void Save(const char* name, const std::vector<double>& orbs, std::size_t bytes)
    {
        std::vector<std::uint8_t> raw(bytes, 0x7F);
        std::memcpy(raw.data(), orbs.data(), std::min(bytes, orbs.size() * sizeof(double)));
        CSettingsStore::Get().WriteBinary(kProductKey, name, raw.data(), raw.size());
    }
};

TEST_F(COrbisDocTest, FirstStartLoadsTheDefaultsSilently)
{
    kztest::MessageCapture boxes;
    EXPECT_EQ(COrbisDoc::LoadOrbTables(nullptr, -1, 1), 0);
    EXPECT_EQ(boxes.Count(), 0u);
    struct Row {
        UINT kind;
        int aspect, body;
        double orb;
    };
    // Each row gives kind, aspect, body, orb, in the order of GetOrb's arguments. The tables
    // themselves put the body first.
    const Row rows[] = {
        {kRadix, 0, 0, 8.0},   {kRadix, 4, 1, 6.0},   {kRadix, 6, 1, 5.0},
        {kRadix, 6, 5, 4.0},   {kRadix, 6, 6, 3.0},   {kRadix, 6, 9, 2.0},
        {kRadix, 9, 0, 2.0},   {kRadix, 9, 3, 1.0},   {kRadix, 0, 10, 6.0},
        {kRadix, 4, 14, 4.0},  {kRadix, 0, 15, 4.0},  {kRadix, 5, 15, 2.0},
        {kKombin, 3, 7, 4.0},  {kKomposit, 10, 15, 4.0}, {kSynastrie, 0, 0, 4.0},
        {kSolar, 1, 2, 4.0},   {kLunar, 8, 12, 4.0},  {kTransit, 0, 0, 1.0},
        {kPrognose, 2, 9, 1.0}, {kDirektionen, 10, 15, 1.0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(COrbisDoc::GetOrb(r.kind, r.aspect, r.body), r.orb)
            << r.kind << " aspect " << r.aspect << " body " << r.body;
}

TEST_F(COrbisDocTest, OrbsOutsideTheTables)
{
    COrbisDoc::LoadOrbTables(nullptr, -1, 1);
    // 32699 and 32709 lie directly outside the nine kinds; 11 and 16 are the first aspect and body
    // past the end.
    EXPECT_EQ(COrbisDoc::GetOrb(32709, 0, 0), 0.0);
    EXPECT_EQ(COrbisDoc::GetOrb(32699, 0, 0), 0.0);
    EXPECT_EQ(COrbisDoc::GetOrb(kRadix, 11, 0), 0.0);
    EXPECT_EQ(COrbisDoc::GetOrb(kRadix, 0, 16), 0.0);
    EXPECT_EQ(COrbisDoc::GetOrb(kRadix, -1, 0), 0.0);
    // Solar and Lunar share one table.
    g_dOrbTables[4][3 * kOrbAspects + 2] = 2.5;
    // Body 3 with aspect 2 is entry 3 * 11 + 2 = 35, written once and read through both kinds.
    EXPECT_EQ(COrbisDoc::GetOrb(kSolar, 2, 3), 2.5);
    EXPECT_EQ(COrbisDoc::GetOrb(kLunar, 2, 3), 2.5);
}

TEST_F(COrbisDocTest, SavedTablesComeBack)
{
    COrbisDoc::LoadOrbTables(nullptr, -1, 1);
    g_dOrbTables[0][0] = 9.5;
    // The last entry: body 15, aspect 10, as 15 * 11 + 10 = 175.
    g_dOrbTables[3][175] = 0.25;
    COrbisDoc::SaveOrbTables();
    std::vector<std::uint8_t> raw;
    ASSERT_TRUE(CSettingsStore::Get().ReadBinary(kProductKey, "TransitOrben", raw));
    // 176 doubles of 8 bytes.
    EXPECT_EQ(raw.size(), 1408u);

    CSettingsStore::Reset();  // as at the next start
    // Cleared so that 9.5 and 0.25 can only come from the saved settings.
    g_dOrbTables[0][0] = 0.0;
    g_dOrbTables[3][175] = 0.0;
    COrbisDoc::LoadOrbTables(nullptr, -1, 1);
    EXPECT_EQ(COrbisDoc::GetOrb(kRadix, 0, 0), 9.5);
    EXPECT_EQ(COrbisDoc::GetOrb(kTransit, 10, 15), 0.25);

    // Mode 0 ignores what was saved: the editor's "Standard".
    COrbisDoc::LoadOrbTables(nullptr, 0, 0);
    EXPECT_EQ(COrbisDoc::GetOrb(kRadix, 0, 0), 8.0);
    EXPECT_EQ(COrbisDoc::GetOrb(kTransit, 10, 15), 0.25);  // other tables untouched
}

TEST_F(COrbisDocTest, ShortSavedValuesReplaceOnlyTheOrbsTheyHold)
{
    Save("RadixOrben", std::vector<double>(100, 3.5), 800);  // 100 doubles
    Save("SynastryOrben", std::vector<double>(2, 7.0), 20);  // 2 doubles and 4 stray bytes
    // 1409 bytes are one more than a full table. The whole value is refused, even though its first
    // 176 doubles would be usable.
    Save("KompositOrben", std::vector<double>(177, 2.0), 1409);  // too long: not a table
    COrbisDoc::LoadOrbTables(nullptr, -1, 1);
    for (int i = 0; i < kOrbTableSize; ++i) {
        // Entries 0 to 99 come from the saved value, the others from the defaults.
        const double expected = i < 100 ? 3.5 : DefaultOrbTable(0)[i];
        EXPECT_EQ(g_dOrbTables[0][i], expected) << "orb " << i;
    }
    EXPECT_EQ(g_dOrbTables[2][0], 7.0);
    EXPECT_EQ(g_dOrbTables[2][1], 7.0);
    EXPECT_EQ(g_dOrbTables[2][2], 4.0);  // the torn third double keeps its default
    EXPECT_TRUE(std::equal(g_dOrbTables[1], g_dOrbTables[1] + kOrbTableSize,
                           DefaultOrbTable(1)));
}

// An empty saved value, and saved orbs that are no angle (an edited settings file), leave
// the defaults in place.
TEST_F(COrbisDocTest, EmptyOrUnusableSavedOrbsKeepTheirDefaults)
{
    Save("RadixOrben", {}, 0);
    const double inf = std::numeric_limits<double>::infinity();
    // Seven doubles, 56 bytes, each judged by itself: 6.5 is taken although five bad ones precede
    // it. -361 is refused but -2 is kept, so a negative sign alone does not disqualify an orb.
    Save("TransitOrben", {inf, -inf, std::nan(""), 1e300, -361.0, 6.5, -2.0}, 56);
    COrbisDoc::LoadOrbTables(nullptr, -1, 1);
    EXPECT_TRUE(std::equal(g_dOrbTables[0], g_dOrbTables[0] + kOrbTableSize, DefaultOrbTable(0)));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g_dOrbTables[3][i], DefaultOrbTable(3)[i]) << "orb " << i;
    EXPECT_EQ(g_dOrbTables[3][5], 6.5);
    EXPECT_EQ(g_dOrbTables[3][6], -2.0);
}

TEST_F(COrbisDocTest, LoadingIntoACallersBufferLeavesTheTablesAlone)
{
    Save("TransitOrben", std::vector<double>(176, 0.5), 1408);
    // Filled with -2 to differ from the -1 in the global tables, so a write to the wrong target
    // shows on either side.
    std::vector<double> buffer(kOrbTableSize, -2.0);
    EXPECT_EQ(COrbisDoc::LoadOrbTables(buffer.data(), 3, 1), 0);
    EXPECT_EQ(buffer[0], 0.5);
    EXPECT_EQ(g_dOrbTables[3][0], -1.0);
    EXPECT_EQ(COrbisDoc::LoadOrbTables(buffer.data(), 3, 0), 0);
    EXPECT_EQ(buffer[0], 1.0);  // the default
    EXPECT_EQ(g_dOrbTables[3][0], -1.0);
}

TEST_F(COrbisDocTest, ThereIsNoSixthTable)
{
    kztest::MessageCapture boxes;
    // The tables are numbered 0 to 4. The capture has to exist before this call to receive the
    // message.
    EXPECT_NE(COrbisDoc::LoadOrbTables(nullptr, 5, 1), 0);
    // ASSERT, because the lines below read the first message.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].text, "Can't open resource");
    EXPECT_EQ(boxes.Messages()[0].caption, "Error");
    EXPECT_EQ(boxes.Messages()[0].owner, MessageOwner::None);
}

}  // namespace
