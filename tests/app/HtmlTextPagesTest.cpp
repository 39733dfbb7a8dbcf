// The HTML pages of the chart window's text mode, written into a folder of the test: the
// names of two chart windows' pages, what a page says, and what goes with its owner.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "HtmlTextPages.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class HtmlTextPagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("kz-html-pages-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "bilder");
        std::ofstream(m_folder / "bilder" / "Planet5.gif") << "GIF89a";
        std::ofstream(m_folder / "bilder" / "House40.gif") << "GIF89a";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // The texts of the table, keyed by kind and text number.
    HtmlTextPages::TextSource Source()
    {
        return [this](int kind, const std::array<int, 3>& key) -> std::optional<HtmlPageText> {
            const auto it = m_rows.find({kind, key});
            if (it == m_rows.end())
                return std::nullopt;
            return it->second;
        };
    }

    HtmlTextPages Pages() { return HtmlTextPages(m_folder.string(), (m_folder / "bilder").string(), Source()); }

    fs::path m_folder;
    std::map<std::pair<int, std::array<int, 3>>, HtmlPageText> m_rows{
        {{0, {5, 0, 0}}, {"Mars", "Tatkraft & <Mut>\r\nzweite Zeile"}},
        {{1, {5, 0, 0}}, {"Mars im Solar", "anders"}},
        {{0, {5, 40, 0}}, {"Mars im 4. Haus", "zu Hause"}}};
};

// Two chart windows never write the same file, the same number in two kinds gives two
// files, and each owner takes only its own pages with it.
TEST_F(HtmlTextPagesTest, PagesOfTwoWindowsAndTwoKindsNeverMeet)
{
    auto first = std::make_unique<HtmlTextPages>(m_folder.string(), m_folder.string(), Source());
    HtmlTextPages second(m_folder.string() + "/", m_folder.string(), Source());
    EXPECT_EQ(second.PageNumber(), first->PageNumber() + 1);
    const auto radix = first->Write(0, {5, 0, 0});
    const auto solar = first->Write(1, {5, 0, 0});
    const auto other = second.Write(0, {5, 0, 0});
    ASSERT_TRUE(radix && solar && other);
    EXPECT_EQ(fs::path(*radix).filename(), "Page" + std::to_string(first->PageNumber()) + "0005000000.html");
    EXPECT_NE(*radix, *solar);
    EXPECT_NE(*radix, *other);
    EXPECT_NE(ReadAll(*solar).find("Mars im Solar"), std::string::npos);

    // Asked again, the page is written again (a saved text shows as it now stands) but
    // listed once.
    m_rows[{0, {5, 0, 0}}].text = "neu";
    first->Write(0, {5, 0, 0});
    EXPECT_NE(ReadAll(*radix).find("neu"), std::string::npos);
    EXPECT_EQ(first->WrittenPages().size(), 2u);

    first.reset();
    EXPECT_FALSE(fs::exists(*radix));
    EXPECT_FALSE(fs::exists(*solar));
    EXPECT_TRUE(fs::exists(*other));
}

// The text shows as written: markup characters escaped, a line end a line break; the
// pictures that exist are shown, the others left out; a missing row says so.
TEST_F(HtmlTextPagesTest, APageShowsItsTextAsWritten)
{
    HtmlTextPages pages = Pages();
    const std::string body = ReadAll(*pages.Write(0, {5, 0, 0}));
    EXPECT_NE(body.find("<B>Mars</B>"), std::string::npos);
    EXPECT_NE(body.find("Tatkraft &amp; &lt;Mut&gt;<BR>zweite Zeile"), std::string::npos) << body;
    EXPECT_EQ(body.find('\r'), std::string::npos);
    EXPECT_NE(body.find("bilder/Planet5.gif"), std::string::npos);

    const std::string house = ReadAll(*pages.Write(0, {5, 40, 0}));
    EXPECT_NE(house.find("bilder/House40.gif"), std::string::npos);
    EXPECT_EQ(house.find("Planet5.gif"), std::string::npos);

    const std::string aspect = ReadAll(*pages.Write(0, {5, 28, 1}));
    EXPECT_NE(aspect.find("Kein Text vorhanden!"), std::string::npos);
    EXPECT_NE(aspect.find("Für diese astrologische Konstellation ist kein Text vorhanden."), std::string::npos);
    EXPECT_EQ(aspect.find("Aspect28.gif"), std::string::npos) << "no such picture";
}

// A folder that cannot take the page: no page to show, and nothing left behind.
TEST_F(HtmlTextPagesTest, AnUnwritableFolderGivesNoPage)
{
    HtmlTextPages pages((m_folder / "fehlt" / "tiefer").string(), m_folder.string(), Source());
    EXPECT_FALSE(pages.Write(0, {5, 0, 0}));
    EXPECT_FALSE(fs::exists(m_folder / "fehlt"));
}

}  // namespace
