// The HTML text pages: named by page, kind and text number in a private folder of the
// process, the text shown literally and as it now stands, and gone with their chart view.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "CHTMLPrepare.h"
#include "HtmlPageView.h"
#include "TextsTestSupport.h"

namespace {

using kztexts::MapTextSource;
namespace fs = std::filesystem;

struct RecordingView : HtmlPageView {
    void ShowHtmlPage(const std::string& path) override { shown.push_back(path); }
    std::vector<std::string> shown;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HtmlPages, NamedByPageKindAndTextNumberInAPrivateFolder)
{
    EXPECT_EQ(CHTMLPrepare::PageFileName("/x/", 0, 0, "001014000"), "/x/Page00001014000.html");
    EXPECT_EQ(CHTMLPrepare::PageFileName("/x/", 12, 3, "001028002"), "/x/Page123001028002.html");

    const std::string folder = CHTMLPrepare::TemporaryFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // Not a fixed name in the shared temporary folder that another user could prepare.
    EXPECT_NE(fs::path(folder).parent_path().filename(), "kairoscope");
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
}

TEST(HtmlPages, TextIsShownLiterallyInUtf8)
{
    MapTextSource texts;
    texts.Add(0, "001014000", "{\\rtf1\\ansi Sonne im \\'c4rger\\par}",
              "Mut & <b>Tatkraft</b> \"Widder\"\r\nZweite Zeile");
    RecordingView view;
    CHTMLPrepare pages(texts, "html/GER");
    pages.SetOwnerView(&view);

    const HtmlPageResult result = pages.WriteSignPage(0, 1, 14);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.path, pages.PageName(0, "001014000"));
    EXPECT_EQ(fs::path(result.path).filename().string(),
              "Page" + std::to_string(pages.GetPageNumber()) + "0001014000.html");
    ASSERT_EQ(view.shown, std::vector<std::string>{result.path});

    const std::string page = ReadFile(result.path);
    EXPECT_NE(page.find("CHARSET=utf-8"), std::string::npos);
    EXPECT_NE(page.find("Mut &amp; &lt;b&gt;Tatkraft&lt;/b&gt; &quot;Widder&quot;<BR>Zweite Zeile"),
              std::string::npos) << page;
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_NE(page.find("<B>Sonne im Ärger</B>"), std::string::npos) << page;
    EXPECT_NE(page.find("Zodiak14.gif"), std::string::npos);
    EXPECT_NE(page.find("file://" + fs::absolute("html/GER").generic_string() + "/bluestar.gif"),
              std::string::npos);

    // A plain title and text of the previous version, in Windows-1252.
    texts.Add(0, "002015000", "Mond im St\xfcrmer", "Gef\xfchle & Tr\xe4ume");
    const std::string older = ReadFile(pages.WriteSignPage(0, 2, 15).path);
    EXPECT_NE(older.find("<B>Mond im Stürmer</B>"), std::string::npos) << older;
    EXPECT_NE(older.find("Gefühle &amp; Träume"), std::string::npos) << older;

    const HtmlPageResult missing = pages.WriteAspectPage(0, 1, 28, 2);
    const std::string none = ReadFile(missing.path);
    EXPECT_NE(none.find("<B>Kein Text vorhanden!</B>"), std::string::npos);
    EXPECT_NE(none.find("Planet1.gif\"><IMG SRC=\"file://"), std::string::npos);
    EXPECT_NE(none.find("Aspect28.gif"), std::string::npos);

    // The prologue has no picture: its page names none rather than a broken one.
    texts.Add(0, "051000000", "Einführung", "Diese Deutung beschreibt");
    const std::string prologue = ReadFile(pages.WritePlanetPage(0, 51).path);
    EXPECT_NE(prologue.find("<B>Einführung</B>"), std::string::npos) << prologue;
    EXPECT_EQ(prologue.find("<IMG"), std::string::npos) << prologue;
    EXPECT_NE(ReadFile(pages.WritePlanetPage(0, 1).path).find("Planet1.gif"), std::string::npos);
}

TEST(HtmlPages, EachViewKeepsItsOwnPagesAndDeletesOnlyThem)
{
    MapTextSource texts;
    texts.Add(0, "001000000", "Sonne", "Radix");
    texts.Add(1, "001000000", "Sonne", "Solar");
    std::string kept, gone;
    CHTMLPrepare first(texts, "html/GER");
    {
        CHTMLPrepare second(texts, "html/GER");
        EXPECT_NE(first.GetPageNumber(), second.GetPageNumber());
        kept = first.WritePlanetPage(0, 1).path;
        gone = second.WritePlanetPage(0, 1).path;
        const std::string solar = second.WritePlanetPage(1, 1).path;
        EXPECT_NE(kept, gone);
        EXPECT_NE(gone, solar);  // the same number in another kind is another page
        EXPECT_EQ(second.WrittenPages().size(), 2u);

        // Asked again after the text was saved, the page shows the text as it now stands.
        texts.Add(0, "001000000", "Sonne", "Radix, neu geschrieben");
        EXPECT_EQ(second.WritePlanetPage(0, 1).path, gone);
        EXPECT_NE(ReadFile(gone).find("Radix, neu geschrieben"), std::string::npos);
        EXPECT_EQ(second.WrittenPages().size(), 2u);
    }
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(kept));
}

TEST(HtmlPages, FailuresShowNothingAndAreTriedAgain)
{
    MapTextSource texts;
    texts.Add(0, "002000000", "Mond", "Gefühl");
    RecordingView view;
    CHTMLPrepare pages(texts, "html/GER");
    pages.SetOwnerView(&view);

    // Something else stands where the page goes: it cannot be created.
    const std::string name = pages.PageName(0, "002000000");
    fs::create_directory(name);
    const HtmlPageResult blocked = pages.WritePlanetPage(0, 2);
    EXPECT_FALSE(blocked.ok());
    EXPECT_NE(blocked.error.find(name), std::string::npos) << blocked.error;
    EXPECT_TRUE(view.shown.empty());
    EXPECT_TRUE(pages.WrittenPages().empty());
    fs::remove(name);
    EXPECT_TRUE(pages.WritePlanetPage(0, 2).ok());
    EXPECT_NE(ReadFile(name).find("Gefühl"), std::string::npos);
    EXPECT_EQ(pages.WrittenPages(), std::vector<std::string>{name});
    // A written page that cannot be written again is no longer counted as written.
    fs::remove(name);
    fs::create_directory(name);
    EXPECT_FALSE(pages.WritePlanetPage(0, 2).ok());
    EXPECT_TRUE(pages.WrittenPages().empty());
    fs::remove(name);

    texts.failing = true;
    const HtmlPageResult unreadable = pages.WritePlanetPage(0, 3);
    EXPECT_FALSE(unreadable.ok());
    EXPECT_NE(unreadable.error.find("/daten/kz40ger.adb"), std::string::npos) << unreadable.error;
    EXPECT_FALSE(fs::exists(pages.PageName(0, "003000000")));
    EXPECT_EQ(view.shown.size(), 1u);
}

}  // namespace
