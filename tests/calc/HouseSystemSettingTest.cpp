// The house-system letter round-trips through the settings file; letters that name no
// house system never reach the calculator.
#include <gtest/gtest.h>

#include "CKosmosEx.h"
#include "CSettingsStore.h"
#include "HouseSystem.h"

namespace {

// The letter is a global that outlives a test, so it is put back to P after each one.
class HouseSystemSetting : public ::testing::Test {
protected:
    void TearDown() override { g_strHouseSystem = "P"; }
};

TEST_F(HouseSystemSetting, SavedLetterReachesTheNextCalculator)
{
    g_strHouseSystem = "K";
    ASSERT_TRUE(SaveHouseSystemSetting());
    // Changed after saving, so that K can only come back from the store.
    g_strHouseSystem = "P";
    LoadHouseSystemSetting();
    EXPECT_EQ(g_strHouseSystem, "K");
    CKosmosEx calculator;
    EXPECT_EQ(calculator.GetHouseSystem(), 'K');
}

TEST_F(HouseSystemSetting, UnknownOrMissingLettersKeepTheCurrentOne)
{
    CSettingsStore& store = CSettingsStore::Get();
    for (const char* bad : {"X", "", "PK", "p", "G"}) {
        // Set anew for each letter; a reload that fell back to P would show.
        g_strHouseSystem = "R";
        store.WriteString(kProductKey, kHouseSystemSetting, bad);
        LoadHouseSystemSetting();
        EXPECT_EQ(g_strHouseSystem, "R") << '"' << bad << '"';
    }
    // An absent entry must leave R alone, just as an unusable one does.
    store.DeleteValue(kProductKey, kHouseSystemSetting);
    LoadHouseSystemSetting();
    EXPECT_EQ(g_strHouseSystem, "R");
}

}  // namespace
