// The text window on the texts the program ships, under Xvfb: the "Texte" menu chosen with
// the mouse and the keys and the lists of bodies, signs, aspects and partners turn to each
// text of each section and kind; the commands that have no place on a prologue wait; an
// export shown in the window is saved into a file. Screenshots at two sizes.
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CMainFrame.h"
#include "CRichEditFrame.h"
#include "CRichEditView.h"
#include "CRichView.h"
#include "CommandIds.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "RichFileChooser.h"
#include "TextWindowsTestSupport.h"
#include "WxTestLoop.h"

namespace {

using kztest::DialogActor;
using kztest::TextWindows;

// The command chosen from "Texte" with the keys once the menu is open: down to it,
// then Enter.
bool KeyInTextMenu(int command)
{
    wxMenu* menu = TextWindows::OpenTextMenu();
    if (!menu)
        return false;
    int downs = 0;
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        ++downs;
        if (item->GetId() == ToWxId(command))
            break;
    }
    wxUIActionSimulator sim;
    for (int i = 0; i < downs; ++i) {
        sim.Char(WXK_DOWN);
        kztest::Settle();
    }
    sim.Char(WXK_RETURN);
    kztest::Settle();
    return true;
}

// The "Texte" menu open for a screenshot, then closed with Escape.
void ShotWithTextMenu(const std::string& name)
{
    ASSERT_NE(TextWindows::OpenTextMenu(), nullptr);
    kztest::ShotOfWindow(g_pMainFrame, TextWindows::kSelShots, name);
    wxUIActionSimulator().Char(WXK_ESCAPE);
    kztest::Settle();
}

bool TextCommandEnabled(int command)
{
    const wxMenuItem* item = TextWindows::UpdatedMenuItem(command);
    return item && item->IsEnabled();
}

// The text window on the texts the program ships: "Texte > Zodiak" chosen with the keys
// shows the Sun in Aries; Mars and Jungfrau chosen in the lists show their text; "Texte >
// Transit" keeps Mars in the 13 bodies and reads the transit table; back in Radix the
// Radix text shows again. The menu checks the section and kind shown.
TEST_F(TextWindows, TheTextMenuAndTheListsTurnToEachText)
{
    CRichEditView* view = OpenTextWindowOnBundledTexts();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    wxChoice* bodies = Frame(view)->List(ID_TEXT_LIST_BODY);
    wxChoice* seconds = Frame(view)->List(ID_TEXT_LIST_SECOND);
    wxChoice* partners = Frame(view)->List(ID_TEXT_LIST_PARTNER);
    ASSERT_TRUE(bodies && seconds && partners);

    EXPECT_EQ(editor->GetValue(), RecordShown("001000000"));
    EXPECT_TRUE(MenuChecked(ID_TEXT_SECTION_PLANETS));
    EXPECT_TRUE(MenuChecked(ID_TEXT_KIND_RADIX));
    EXPECT_EQ(bodies->GetCount(), 19u);
    EXPECT_EQ(bodies->GetStringSelection(), "Sonne");
    EXPECT_FALSE(seconds->IsEnabled());
    EXPECT_FALSE(partners->IsEnabled());

    ASSERT_TRUE(KeyInTextMenu(ID_TEXT_SECTION_SIGNS));
    EXPECT_TRUE(MenuChecked(ID_TEXT_SECTION_SIGNS));
    EXPECT_FALSE(MenuChecked(ID_TEXT_SECTION_PLANETS));
    EXPECT_EQ(bodies->GetCount(), 16u);
    EXPECT_EQ(seconds->GetStringSelection(), "Widder");
    EXPECT_FALSE(partners->IsEnabled());
    EXPECT_EQ(editor->TextId(), "001014000");
    EXPECT_EQ(editor->GetValue(), RecordShown("001014000"));

    ASSERT_TRUE(ChooseInList(bodies, "Mars"));
    EXPECT_EQ(editor->GetValue(), RecordShown("005014000"));
    ASSERT_TRUE(ChooseInList(seconds, "Jungfrau"));
    EXPECT_EQ(editor->TextId(), "005019000");
    EXPECT_EQ(editor->GetValue(), RecordShown("005019000"));
    EXPECT_FALSE(view->GetDocument()->IsModified());

    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_KIND_TRANSIT));
    EXPECT_TRUE(MenuChecked(ID_TEXT_KIND_TRANSIT));
    EXPECT_FALSE(MenuChecked(ID_TEXT_KIND_RADIX));
    EXPECT_EQ(bodies->GetCount(), 13u);
    EXPECT_EQ(bodies->GetStringSelection(), "Mars");
    EXPECT_EQ(seconds->GetStringSelection(), "Jungfrau");
    EXPECT_EQ(editor->TextKind(), 3);
    EXPECT_EQ(editor->GetValue(), wxString::FromUTF8("Transit-Mars in der Jungfrau\n\nEine Zeit sorgfältiger Arbeit."));
    kztest::ShotOfWindow(g_pMainFrame, kSelShots, "transit-lists-1000x640");
    ShotWithTextMenu("texte-menu-1000x640");
    kztest::SizeChartArea(760, 520);
    kztest::ShotOfWindow(g_pMainFrame, kSelShots, "transit-lists-760x520");
    ShotWithTextMenu("texte-menu-760x520");
    kztest::SizeChartArea(1000, 640);

    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_KIND_RADIX));
    EXPECT_EQ(editor->TextKind(), 0);
    EXPECT_EQ(editor->GetValue(), RecordShown("005019000"));

    // Aspekte: the second list turns to the aspects, the partner list offers the bodies
    // after Mars.
    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_SECTION_ASPECTS));
    EXPECT_EQ(seconds->GetStringSelection(), "Halb-Sextil");
    ASSERT_TRUE(partners->IsEnabled());
    EXPECT_EQ(partners->GetString(0), "Jupiter");
    EXPECT_EQ(editor->TextId(), "005031006");
    ASSERT_TRUE(ChooseInList(partners, "Pluto"));
    EXPECT_EQ(editor->TextId(), "005031010");
    kztest::ShotOfWindow(g_pMainFrame, kSelShots, "aspekte-lists-1000x640");
    kztest::SizeChartArea(760, 520);
    kztest::ShotOfWindow(g_pMainFrame, kSelShots, "aspekte-lists-760x520");
    kztest::SizeChartArea(1000, 640);

    view->GetFrame()->Close();
    kztest::Settle();
    EXPECT_EQ(g_pMainFrame->GetMenuBar()->FindMenu("Texte"), wxNOT_FOUND) << "the menu goes with the window";
    MakeTexts();
}

// On "Prolog (K.D.)" of the Radix body list the section and kind commands wait: that entry
// has no place in another section's or kind's list. The prologue and epilogue of the
// 13-body list of Transit leave them offered. An export shown in the window is saved into a
// file, also once it was exported, never over the text the window showed before; it ends
// when the user turns to a text.
TEST_F(TextWindows, TheCommandsWaitOnTheProloguesOfTheLongLists)
{
    CRichEditView* view = OpenTextWindowOnBundledTexts();
    ASSERT_NE(view, nullptr);
    const auto sun = Stored("001000000");
    view->ShowExport("{\\rtf1 Export der Deutung}", "Export: Anna");
    ASSERT_TRUE(view->HoldsExport());
    const std::filesystem::path file = std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "textwin" / "export-deutung.rtf";
    int chosen = 0;
    const RichFileChooser chooser = SetRichFileChooser([&](wxWindow*, bool save) {
        EXPECT_TRUE(save);
        ++chosen;
        return std::optional<RichFile>(RichFile{file.string(), false});
    });
    std::filesystem::remove(file);
    for (int round = 0; round < 2; ++round) {
        // The second round replaces the file of the first, as the user agrees when asked.
        const MessageBoxHandler old = SetMessageBoxHandler([](const MessageBoxRequest&) { return IDYES; });
        DialogActor format("Speichern", [](wxDialog* d) { d->EndModal(wxID_OK); });
        ClickTool(view, CRichEditView::kSave);
        SetMessageBoxHandler(old);
        EXPECT_TRUE(format.Done());
        EXPECT_EQ(chosen, round + 1) << "the export goes into a file";
    }
    SetRichFileChooser(chooser);
    EXPECT_EQ(Stored("001000000"), sun) << "the Sun's text stays as it was";
    EXPECT_TRUE(std::filesystem::exists(file));
    CRichView* editor = view->Editor();
    wxChoice* bodies = Frame(view)->List(ID_TEXT_LIST_BODY);

    ASSERT_TRUE(ChooseInList(bodies, "Prolog (K.D.)"));
    EXPECT_FALSE(view->HoldsExport());
    EXPECT_EQ(editor->TextId(), "054000000");
    EXPECT_EQ(editor->GetValue(), RecordShown("054000000"));
    EXPECT_EQ(Frame(view)->GetTitle(), "TextManager");
    for (const int command : CRichEditView::kSectionCommands)
        EXPECT_FALSE(TextCommandEnabled(command)) << command;
    for (const int command : CRichEditView::kKindCommands)
        EXPECT_FALSE(TextCommandEnabled(command)) << command;

    ASSERT_TRUE(ChooseInList(bodies, "Sonne"));
    EXPECT_TRUE(TextCommandEnabled(ID_TEXT_KIND_TRANSIT));
    ASSERT_TRUE(ClickInTextMenu(ID_TEXT_KIND_TRANSIT));
    ASSERT_TRUE(ChooseInList(bodies, "Epilog"));
    EXPECT_EQ(editor->TextId(), "052000000");
    EXPECT_EQ(editor->TextKind(), 3);
    EXPECT_TRUE(TextCommandEnabled(ID_TEXT_SECTION_HOUSES));
    EXPECT_TRUE(TextCommandEnabled(ID_TEXT_KIND_RADIX));

    view->GetFrame()->Close();
    kztest::Settle();
    MakeTexts();
}

}  // namespace
