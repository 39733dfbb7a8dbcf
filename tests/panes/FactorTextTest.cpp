// A factor's text from a text database made by the test: title, blank line, text; a
// missing key gives the factor's name with the note that no text is stored, or without a
// name the empty text; an unreadable database gives the empty text, not the note.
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
    EXPECT_EQ(LoadFactorText(0, {1, 26, 2}, "Sonne Konjunktion Mond"), "Sonne Konjunktion Mond\n\nWille und Gefühl.");
    EXPECT_EQ(LoadFactorText(0, {4, 15, 0}, "Venus im Zeichen Stier"),
              "Venus im Zeichen Stier\n\nFür diese astrologische Konstellation ist kein Text vorhanden.\n"
              "Mit dem TextManager können Sie jeden Text ändern\nund fehlende Texte selbst schreiben.");
    g_strTxtDbName = (std::filesystem::temp_directory_path() / "kz_no_such_folder" / "none.adb").string();
    EXPECT_EQ(LoadFactorText(0, {1, 26, 2}), "");
    EXPECT_EQ(LoadFactorText(0, {4, 15, 0}, "Venus im Zeichen Stier"), "");
}

}  // namespace
