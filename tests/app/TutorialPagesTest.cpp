// Where the tutorial's pages are found, what the user is told when one cannot be shown,
// and the pages the build ships: German text the HTML view decodes, and no dead links.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "TutorialPages.h"

namespace fs = std::filesystem;

namespace {

// Bytes come back unchanged because of the binary mode. A file that cannot be opened gives an
// empty string, which IsUtf8 then rejects.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Invalid UTF-8 converts to an empty string.
bool IsUtf8(const std::string& s) { return !wxString::FromUTF8(s.data(), s.size()).empty(); }

TEST(TutorialPages, TheStartPageLiesBelowTheDataFolderWhateverItsName)
{
    // A trailing slash on the folder must not double the separator, and "#" and "%20" must come
    // through as they stand: the result is a file path, not a URL.
    const struct {
        const char* folder;
        const char* page;
    } cases[] = {
        {"/usr/share/kairoscope", "/usr/share/kairoscope/html/ger/T_astro_ger.htm"},
        {"/usr/share/kairoscope/", "/usr/share/kairoscope/html/ger/T_astro_ger.htm"},
        {"/home/ute/Sterne #2/Daten", "/home/ute/Sterne #2/Daten/html/ger/T_astro_ger.htm"},
        {"/home/jörg/Kairo%20scope", "/home/jörg/Kairo%20scope/html/ger/T_astro_ger.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TutorialStartPagePath(c.folder), c.page) << c.folder;
}

TEST(TutorialPages, APageThatCannotBeShownIsNamedWithTheReason)
{
    const fs::path dir = fs::path(std::getenv("KZ_TEST_TMP")) / "seiten";
    // Makes the parent folder in the same call, which the file written next needs. The folder
    // bearing a page's name is the case of something that exists but is no file.
    fs::create_directories(dir / "T_ordner.htm");
    // The temporary stream closes at the end of the statement, so the page is complete on disk
    // before it is checked.
    std::ofstream(dir / "T_da.htm") << "<html><body>da</body></html>";

    EXPECT_EQ(HtmlPageProblem((dir / "T_da.htm").string()), "");
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"T_fehlt.htm", "die Datei fehlt"},
                 {"T_ordner.htm", "an ihrer Stelle liegt ein Ordner"}};
    for (const auto& c : cases) {
        const std::string path = (dir / c.name).string();
        const std::string message = HtmlPageProblem(path);
        EXPECT_NE(message.find("Die Seite\n" + path + "\nlässt sich nicht anzeigen"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST(TutorialPages, TheShippedPagesAreGermanUtf8AndLinkOnlyToEachOther)
{
    const fs::path start = TutorialStartPagePath(KZ_DATA_BUILD_DIR);
    ASSERT_TRUE(fs::is_regular_file(start)) << start;
    // Group 1 is the target without its fragment: "a.htm#x" gives "a.htm", and "#x" gives an empty
    // target.
    const std::regex href("href=\"([^\"#]*)(#[^\"]*)?\"", std::regex::icase);
    // Pending holds the pages still to be read, seen every page ever queued.
    std::set<fs::path> seen{start.filename()}, pending{start.filename()};
    while (!pending.empty()) {
        // A copy, since the erase below destroys the set's own element.
        const fs::path page = *pending.begin();
        pending.erase(pending.begin());
        const std::string text = ReadFile(start.parent_path() / page);
        EXPECT_TRUE(IsUtf8(text)) << page;
        // The HTML view decodes by the page's own declaration, not by the locale.
        EXPECT_NE(text.find("charset=utf-8"), std::string::npos) << page;
        EXPECT_NE(text.find("<title>"), std::string::npos) << page;
        for (std::sregex_iterator m(text.begin(), text.end(), href), end; m != end; ++m) {
            const std::string target = (*m)[1];
            // A link within the same page leads to no other file.
            if (target.empty())
                continue;
            EXPECT_EQ(target.find(':'), std::string::npos)
                << page << " leads out of the tutorial: " << target;
            EXPECT_TRUE(fs::is_regular_file(start.parent_path() / target))
                << page << " links to a missing page: " << target;
            // Only a name new to seen is queued, so pages linking to each other in a circle still
            // let the walk end.
            if (seen.insert(target).second)
                pending.insert(target);
        }
    }
    // Every page the build ships is reachable from the start page.
    for (const auto& entry : fs::directory_iterator(start.parent_path()))
        EXPECT_TRUE(seen.count(entry.path().filename())) << entry.path() << " is reached by no link";
    // A lone start page without links would pass all the checks above.
    EXPECT_GE(seen.size(), 5u);
}

}  // namespace
