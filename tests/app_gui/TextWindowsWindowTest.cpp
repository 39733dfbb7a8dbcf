// The chart window's text mode under Xvfb, driven as a user would: "Text/Graphikmodus"
// pressed as Ctrl+T and chosen from the menu on each page of the data pane, factors
// clicked in the tree while the chart view shows their texts, in rich text and as HTML
// pages, from a text database made here. The results are read where they land: the
// windows shown, the text in the chart view, the page files in the temporary folder, the
// message of a text database that cannot be read. Screenshots at two sizes.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CAstroDataBase.h"
#include "CChartCanvas.h"
#include "CChartPicture.h"
#include "CDaoDatabase.h"
#include "CDataPageTree.h"
#include "CDataSheetWithTab.h"
#include "CDataView.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "CRichView.h"
#include "CTextView.h"
#include "ChartTestSupport.h"
#include "CommandIds.h"
#include "DataStringIds.h"
#include "HouseSystem.h"
#include "CHTMLPrepare.h"
#include "KzCommandIds.h"
#include "MessageBox.h"
#include "SettingValues.h"
#include "ShellSettings.h"
#include "StringTable.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;

const std::string kShots = std::string(KZ_TEST_OUTPUT_DIR) + "/textwin";
constexpr int kSun = 0;
constexpr int kMars = 4;

// The text database a person of no group reads, with the texts the tests click.
void MakeTexts()
{
    const std::string path = CAstroDataBase::ResolveTextDatabasePath(LoadKzString(IDS_TXTDB_DEFAULT_FEMALE));
    std::filesystem::remove(path);
    {
        CAstroDataBase creator;
        creator.m_strFilePath = path;
        ASSERT_TRUE(creator.CreateTextTables());
    }
    CDaoDatabase db;
    db.Open(path);
    const char* rows[][3] = {{"005000000", "Mars", "Der Mars steht für Tatkraft.\nEr treibt an."},
                             {"001000000", "Sonne", "Ich & Du <immer> \"zusammen\"."},
                             {"051000000", "Einleitung", "Die Deutung beginnt hier."}};
    for (const auto& r : rows)
        db.Execute("INSERT INTO [AstroTexte] (TextID, Titel, Text) VALUES (?, ?, ?)",
                   {COleVariant(r[0]), COleVariant(r[1]), COleVariant(r[2])});
}

class TextWindows : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        MakeTexts();
        kztest::SizeChartArea(1000, 640);
    }

    static void TearDownTestSuite() { kztest::CloseProgram(); }

    void SetUp() override { m_ie = IE; }

    void TearDown() override
    {
        kztest::CloseCharts();
        IE = m_ie;
    }

    static CKairoscopeDoc* Open()
    {
        g_strHouseSystem = "P";
        CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(s_ids.firstId));
        kztest::Pump(300);
        if (doc) {
            g_pMainFrame->Raise();
            kztest::Pump(100);
        }
        return doc;
    }

    static CDataSheetWithTab& Sheet(CKairoscopeDoc* doc) { return *doc->m_pDataView->GetSheet(); }
    static CDataPageTree& Tree(CKairoscopeDoc* doc) { return *static_cast<CDataPageTree*>(Sheet(doc).GetPage(0)); }

    static void ClickAt(wxWindow* window, const wxPoint& client)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(window->ClientToScreen(client));
        kztest::Pump(120);
        sim.MouseClick();
        kztest::Pump(250);
    }

    static void ClickTab(CKairoscopeDoc* doc, int page)
    {
        wxToggleButton* tab = Sheet(doc).GetTab(page);
        ClickAt(tab, wxPoint(tab->GetSize().x / 2, tab->GetSize().y / 2));
    }

    // Ctrl+T as the user presses it, the chart window in front.
    static void PressCtrlT()
    {
        g_pMainFrame->Raise();
        kztest::Pump(50);
        wxUIActionSimulator().Char('t', wxMOD_CONTROL);
        kztest::Pump(400);
    }

    static void ClickTreeNode(CKairoscopeDoc* doc, int body)
    {
        wxTreeCtrl* tree = Tree(doc).GetTree();
        const wxTreeItemId node = Tree(doc).FindNode(body);
        ASSERT_TRUE(node.IsOk()) << body;
        tree->ScrollTo(node);
        kztest::Pump(100);
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(node, rect, true));
        ClickAt(tree, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }

    static bool MenuChecked(int command)
    {
        wxMenu* menu = nullptr;
        wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(command), &menu);
        if (!item)
            return false;
        menu->UpdateUI(g_pMainFrame);
        return item->IsChecked();
    }

    static std::string Shot(const std::string& name) { return kztest::ShotOfWindow(g_pMainFrame, kShots, name); }

    static inline kztest::PersonsFixture s_ids;
    int m_ie = 0;
};

// Ctrl+T on the tree, the chart data and the aspectarium puts the text window over the
// whole chart and the chart picture in place of the page's text; Ctrl+T again takes the
// text window away and gives the page its text back.
TEST_F(TextWindows, CtrlTSwitchesEachPageAndBack)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CKairoscopeView* view = doc->m_pChartView;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        ClickTab(doc, page);
        ASSERT_EQ(doc->m_pDataView->GetActivePage(), page);
        CDataPageBase* shown = Sheet(doc).GetPage(page);

        PressCtrlT();
        ASSERT_NE(view->RichView(), nullptr);
        EXPECT_TRUE(view->m_bShowsText);
        EXPECT_TRUE(doc->m_bTextMode);
        EXPECT_TRUE(view->RichView()->IsShown());
        EXPECT_EQ(view->RichView()->GetSize(), view->Canvas()->GetClientSize());
        EXPECT_FALSE(shown->GetTextColumn()->IsShown());
        EXPECT_TRUE(shown->GetChartPicture()->IsShown());
        EXPECT_GT(shown->GetChartPicture()->GetSize().y, 20);
        EXPECT_TRUE(MenuChecked(ID_TEXT_GRAPHIC_MODE));
        // The chart commands wait while the texts are shown.
        wxUpdateUIEvent kind(ToWxId(32706));
        doc->ProcessEvent(kind);
        EXPECT_FALSE(kind.GetEnabled());

        PressCtrlT();
        EXPECT_EQ(view->RichView(), nullptr);
        EXPECT_EQ(wxWindow::FindWindowById(CRichView::kChartChildId, view->Canvas()), nullptr);
        EXPECT_FALSE(view->m_bShowsText);
        EXPECT_FALSE(doc->m_bTextMode);
        EXPECT_TRUE(shown->GetTextColumn()->IsShown());
        EXPECT_FALSE(shown->GetChartPicture()->IsShown());
        EXPECT_FALSE(MenuChecked(ID_TEXT_GRAPHIC_MODE));
    }
}

// In rich text a factor clicked in the tree shows in the chart view: title, an empty line,
// the text; the page's own column keeps what it had.
TEST_F(TextWindows, TheChartViewShowsTheClickedFactorAsRichText)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    kztest::ChooseFromMenu(ID_TEXT_GRAPHIC_MODE);
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->GetValue(), wxString::FromUTF8("Einleitung\n\nDie Deutung beginnt hier."));
    const wxString column = Tree(doc).GetTextView()->GetValue();

    ClickTreeNode(doc, kMars);
    EXPECT_EQ(rich->GetValue(), wxString::FromUTF8("Mars\n\nDer Mars steht für Tatkraft.\nEr treibt an."));
    EXPECT_FALSE(rich->IsModified());
    // A plain text reads in the view's own face, not in the chart window's bold one.
    wxRichTextAttr text;
    ASSERT_TRUE(rich->GetStyle(10, text));
    EXPECT_EQ(text.GetFontWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(Tree(doc).GetTextView()->GetValue(), column);
    Shot("rich-mars-1000x640");
    kztest::SizeChartArea(760, 520);
    EXPECT_EQ(rich->GetSize(), doc->m_pChartView->Canvas()->GetClientSize());
    Shot("rich-mars-760x520");
    kztest::SizeChartArea(1000, 640);
}

// With the HTML setting the same text comes as a page in the temporary folder; markup
// characters of a text show as they are; the pages go with the chart window.
TEST_F(TextWindows, TheHtmlModeShowsTheSameTextAndCleansUp)
{
    IE = 1;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    PressCtrlT();
    CTextView* html = doc->m_pChartView->HtmlView();
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(doc->m_pChartView->RichView(), nullptr);

    ClickTreeNode(doc, kMars);
    EXPECT_NE(html->ToText().Find(wxString::FromUTF8("Der Mars steht für Tatkraft.")), wxNOT_FOUND) << html->ToText();
    EXPECT_NE(html->ToText().Find("Mars"), wxNOT_FOUND);
    ClickTreeNode(doc, kSun);
    EXPECT_NE(html->ToText().Find("Ich & Du <immer> \"zusammen\"."), wxNOT_FOUND) << html->ToText();
    Shot("html-sun-1000x640");
    kztest::SizeChartArea(760, 520);
    Shot("html-sun-760x520");
    kztest::SizeChartArea(1000, 640);

    const std::vector<std::string> pages = doc->m_pChartView->HtmlPages()->WrittenPages();
    ASSERT_EQ(pages.size(), 3u) << "prologue, Mars, Sonne";
    for (const std::string& page : pages)
        EXPECT_TRUE(std::filesystem::exists(page)) << page;
    kztest::CloseCharts();
    for (const std::string& page : pages)
        EXPECT_FALSE(std::filesystem::exists(page)) << page;
}

// A text database that cannot be read while the texts are shown: a German message with
// the file's name, and the chart view keeps the text it showed.
TEST_F(TextWindows, AnUnreadableTextDatabaseIsToldInGerman)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    PressCtrlT();
    ClickTreeNode(doc, kMars);
    CRichView* rich = doc->m_pChartView->RichView();
    ASSERT_NE(rich, nullptr);
    const wxString before = rich->GetValue();

    const std::string missing = (std::filesystem::path(KZ_TEST_OUTPUT_DIR) / "fehlt" / "Texte.adb").string();
    const std::string kept = doc->m_strTxtDb;
    doc->m_strTxtDb = missing;
    std::vector<std::string> messages;
    const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        messages.push_back(r.text);
        return IDOK;
    });
    ClickTreeNode(doc, kSun);
    SetMessageBoxHandler(old);
    doc->m_strTxtDb = kept;

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Text-Datenbank"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(missing), std::string::npos) << messages[0];
    EXPECT_EQ(rich->GetValue(), before);
}

}  // namespace
