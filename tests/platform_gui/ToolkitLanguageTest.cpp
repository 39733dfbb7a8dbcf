// The toolkit's own texts in German in a session that asks for English (the test runs
// with an English LC_ALL and LANGUAGE): wxWidgets' stock labels and accelerator names,
// GTK's messages, and the user's time locale left alone.
#include <clocale>
#include <libintl.h>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/stockitem.h>

#include "ToolkitLanguage.h"

namespace {

std::string GtkText(const char* msgid) { return dgettext("gtk30", msgid); }

TEST(ToolkitLanguage, TheToolkitSpeaksGermanInAnEnglishSession)
{
    // The session really is English: without the call the texts would be.
    ASSERT_EQ(wxGetStockLabel(wxID_YES), "&Yes");
    ASSERT_EQ(GtkText("_Cancel"), "_Cancel");
    const std::string timeLocale = std::setlocale(LC_TIME, nullptr);
    const std::string typeLocale = std::setlocale(LC_CTYPE, nullptr);

    ASSERT_TRUE(UseGermanToolkitTexts());

    EXPECT_EQ(wxGetTranslation("Cancel"), "Abbrechen");
    EXPECT_EQ(wxGetStockLabel(wxID_YES), "&Ja");
    EXPECT_EQ(wxGetStockLabel(wxID_NO), "&Nein");
    EXPECT_EQ(wxGetStockLabel(wxID_SAVE, wxSTOCK_NOFLAGS), "Speichern");
    EXPECT_EQ(wxGetTranslation("Page %d of %d"), "Seite %d von %d");  // the print preview
    EXPECT_EQ(wxAcceleratorEntry(wxACCEL_CTRL, 'N').ToString(), "Strg+N");
    // A menu item written as the program writes it shows the German key name.
    wxMenu menu;
    const std::unique_ptr<wxAcceleratorEntry> accel(menu.Append(wxID_NEW, "&Neu...\tCtrl+N")->GetAccel());
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->ToString(), "Strg+N");
    // GTK's own dialogs and buttons.
    EXPECT_EQ(GtkText("_Cancel"), "_Abbrechen");
    EXPECT_EQ(GtkText("_Save"), "_Speichern");

    EXPECT_EQ(std::setlocale(LC_TIME, nullptr), timeLocale);
    EXPECT_EQ(std::setlocale(LC_CTYPE, nullptr), typeLocale);
}

}  // namespace
