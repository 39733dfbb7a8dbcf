// The pictures the HTML text pages name: every one lies in the data folder the program
// gives its pages, and is a GIF of its size that shows something.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "CAstroCalc.h"
#include "CHTMLPrepare.h"
#include "HtmlPictures.h"
#include "TextsTestSupport.h"

#ifdef KZ_DATA_BUILD_DIR

namespace {

namespace fs = std::filesystem;

constexpr int kObjectBody = 0;
constexpr int kObjectAspect = 1;
constexpr int kObjectHouse = 2;
constexpr int kObjectSign = 3;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every picture address on every page the chart view can ask for: each body, each body in
// each sign and house, and each aspect.
std::set<std::string> PictureAddressesOfAllPages()
{
    kztexts::MapTextSource texts;  // no texts: every page is the "no text" page
    CHTMLPrepare pages(texts, HtmlPictureFolder(KZ_DATA_BUILD_DIR));
    std::set<std::string> addresses;
    const std::regex picture("(?:SRC|BACKGROUND)=\"([^\"]+)\"");
    auto collect = [&](const HtmlPageResult& page) {
        const std::string html = ReadFile(page.path);
        for (std::sregex_iterator it(html.begin(), html.end(), picture), end; it != end; ++it)
            addresses.insert((*it)[1]);
    };
    const int firstBody = CAstroCalc::GetTextObjectId(kObjectBody, 0);
    for (int body = 0; body < 16; ++body)
        collect(pages.WritePlanetPage(0, CAstroCalc::GetTextObjectId(kObjectBody, body)));
    for (int sign = 0; sign < 12; ++sign)
        collect(pages.WriteSignPage(0, firstBody, CAstroCalc::GetTextObjectId(kObjectSign, sign)));
    for (int house = 1; house <= 12; ++house)
        collect(pages.WriteHousePage(0, firstBody, CAstroCalc::GetTextObjectId(kObjectHouse, house)));
    for (int aspect = 0; aspect <= 10; ++aspect)
        collect(pages.WriteAspectPage(0, firstBody, CAstroCalc::GetTextObjectId(kObjectAspect, aspect),
                                      CAstroCalc::GetTextObjectId(kObjectBody, 1)));
    return addresses;
}

// "GIF <width> <height> <colours>" as ImageMagick reads the file.
std::string Identify(const std::string& path)
{
    const std::string command = "identify -format '%m %w %h %k' '" + path + "' 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    return out;
}

TEST(HtmlPictures, EveryPictureAPageNamesIsAGifOfItsSizeThatShowsSomething)
{
    const std::set<std::string> addresses = PictureAddressesOfAllPages();
    // 16 bodies, 12 signs, 12 houses, 11 aspects and the tile.
    ASSERT_EQ(addresses.size(), 52u);
    const std::string base = "file://" + fs::absolute(HtmlPictureFolder(KZ_DATA_BUILD_DIR)).string() + "/";
    std::set<std::string> contents;
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        ASSERT_EQ(address.rfind(base, 0), 0u);
        const std::string path = address.substr(std::string("file://").size());
        ASSERT_TRUE(fs::is_regular_file(path));
        const bool tile = fs::path(path).filename() == kHtmlTileName;
        const int side = tile ? kHtmlTileSize : kHtmlPictureSize;
        std::istringstream info(Identify(path));
        std::string format;
        int width = 0, height = 0, colours = 0;
        info >> format >> width >> height >> colours;
        EXPECT_EQ(format, "GIF");
        EXPECT_EQ(width, side);
        EXPECT_EQ(height, side);
        EXPECT_GT(colours, 1) << "a blank picture";
        contents.insert(ReadFile(path));
    }
    // A glyph looked up wrongly tends to give the same picture (or the same blank) twice.
    EXPECT_EQ(contents.size(), addresses.size()) << "two pictures are the same";
}

TEST(HtmlPictures, TheFolderLiesBelowTheDataFolderWhateverItsName)
{
    const struct {
        const char* dataFolder;
        const char* folder;
    } cases[] = {
        {"/usr/share/kairoscope", "/usr/share/kairoscope/html/GER"},
        {"/usr/share/kairoscope/", "/usr/share/kairoscope/html/GER"},
        {"/home/jörg/Sterne #2", "/home/jörg/Sterne #2/html/GER"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlPictureFolder(c.dataFolder), c.folder) << c.dataFolder;
}

}  // namespace

#endif
