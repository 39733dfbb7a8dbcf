#pragma once
// What the test programs of the chart window's text mode and of the text window share:
// the program started on fresh settings with two persons and a text database made here,
// and the user's steps there (clicks in the data pane, Ctrl+T, the "Texte" menu, the text
// window's lists and buttons), with the records read back from the text database.
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "ChartTestSupport.h"

class CDataPageTree;
class CDataSheetWithTab;
class CKairoscopeDoc;
class CRichEditFrame;
class CRichEditView;
class wxChoice;
class wxMenu;
class wxMenuItem;
class wxWindow;

namespace kztest {

class TextWindows : public testing::Test {
public:
    // The screenshots' folders.
    static const std::string kShots;
    static const std::string kSelShots;
    static constexpr int kSun = 0;
    static constexpr int kMars = 4;
    // How long a step waits for the state it needs: the toolkit of a busy machine takes
    // seconds over a key, a click or a menu.
    static constexpr int kPatience = 10000;

    // The text database a person of no group reads, with the texts the tests click.
    static void MakeTexts();

    // Where the toolkit shows a widget on the screen (a menu title, a menu, an entry);
    // empty while it does not show. The few GTK calls are found in the loaded toolkit.
    static wxRect ScreenRectOf(void* widget);

    static CKairoscopeDoc* Open();
    static CDataSheetWithTab& Sheet(CKairoscopeDoc* doc);
    static CDataPageTree& Tree(CKairoscopeDoc* doc);
    // A click as the user clicks, once the program has taken it. releaseSeen false for
    // the controls that keep the button's release to themselves (a list that drops down,
    // the month calendar): the click then waits a fixed while.
    static void ClickAt(wxWindow* window, const wxPoint& client, bool releaseSeen = true);
    static void ClickTab(CKairoscopeDoc* doc, int page);

    // Ctrl+T as the user presses it, the chart window in front; once the active chart
    // view has switched between picture and text (at most kPatience).
    static void PressCtrlT();

    static void ClickTreeNode(CKairoscopeDoc* doc, int body);

    // The main menu's item of a command as its update handler leaves it; null when absent.
    static wxMenuItem* UpdatedMenuItem(int command);

    static bool MenuChecked(int command);
    static std::string Shot(const std::string& name);

    // The text window as the program opens it (command 3995); null when none opened.
    static CRichEditView* OpenTextWindow();

    // A chart of the bundled texts and a text window over it; null when either fails to open.
    static CRichEditView* OpenTextWindowOnBundledTexts();

    static CRichEditView* TextWindow();

    // A click on the text window's button of that command.
    static void ClickTool(CRichEditView* view, int command);

    // "Export" clicked with the file chooser answering that path as an RTF or text file:
    // the bytes the file then holds, empty when none was written.
    static std::string ExportedFile(CRichEditView* view, const std::string& path, bool plainText);

    // Titel and Text stored under that text number in the text kind's table (the radix
    // texts unless said); nullopt when none.
    static std::optional<std::pair<std::string, std::string>> Stored(const std::string& textId, int textKind = 0);

    // "Speichern" answered with the format and OK, from Ctrl+S in the focused view.
    static bool PressCtrlSAndSave(bool rtf);

    static CRichEditFrame* Frame(CRichEditView* view);

    // The text database the program ships in place of the tests' own, with one text of
    // the transit table besides.
    static void UseBundledTexts();
    // A record added to the text kind's table of the text database a person of no group reads.
    static void AddText(int textKind, const char* textId, const char* title, const char* text);

    // The record as the text window shows it: title, an empty line, text.
    static wxString RecordShown(const std::string& textId, int textKind = 0);

    // The "Texte" title clicked in the menu bar: the menu that dropped down; null when the
    // bar has no "Texte" or the menu did not show.
    static wxMenu* OpenTextMenu();

    // The title clicked in the menu bar: the menu that dropped down; null when the bar has
    // no such title or the menu did not show.
    static wxMenu* OpenMenu(const char* titleText);

    // The command chosen from "Texte" with the mouse: the menu opened, the entry clicked.
    static bool ClickInTextMenu(int command);
    // The same from the menu of that title. False, and no menu left open, when the menu or
    // its entry did not show.
    static bool ClickInMenu(const char* titleText, int command);
    // Escape until the menu has closed.
    static void CloseMenu(wxMenu* menu);

    // The list clicked, its entries dropped down, and the entry chosen there with the keys:
    // up or down to it, then Enter. False when the list has no such entry.
    static bool ChooseInList(wxChoice* list, const char* entry);

    static inline PersonsFixture s_ids;

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // TearDown after a road of the calendar bar: the stepping stopped, the bar put away;
    // after a failure a text still changed is dropped ("Nein") as its window closes.
    void TearDownDroppingChanges();

    int m_ie = 0;
};

}  // namespace kztest
