// A factor's text from a text database made by the test: title, blank line, text; a
// missing key or an unreadable database gives the empty text.
#include <filesystem>

#include <gtest/gtest.h>

#include "FactorText.h"
#include "PaneTestSupport.h"
#include "ProgramState.h"

namespace {

TEST(FactorText, FoundMissingAndUnreadable)
{
    kztest::MakeTextDatabase({{"AstroTexte", "001026002", "Sonne Konjunktion Mond", "Wille und Gefühl."},
                              {"TransitTexte", "005028001", "Mars Quadrat Sonne", "Spannung."}});
    EXPECT_EQ(LoadFactorText(0, {1, 26, 2}), "Sonne Konjunktion Mond\n\nWille und Gefühl.");
    EXPECT_EQ(LoadFactorText(3, {5, 28, 1}), "Mars Quadrat Sonne\n\nSpannung.");
    EXPECT_EQ(LoadFactorText(3, {1, 28, 5}), "");  // the other order is another text
    EXPECT_EQ(LoadFactorText(0, {5, 28, 1}), "");  // another table
    g_strTxtDbName = (std::filesystem::temp_directory_path() / "kz_no_such_folder" / "none.adb").string();
    EXPECT_EQ(LoadFactorText(0, {1, 26, 2}), "");
}

}  // namespace
