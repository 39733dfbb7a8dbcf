// The font generator: the same inputs give the same bytes, the font's names say
// "Glyphwerk" and nothing of the fonts it was made from, and its character map holds
// each glyph code where the program looks for it. Names and character map are read
// back with fontconfig's own fc-query.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "GlyphCodes.h"
#include "MessageCapture.h"

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string RunAndRead(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buf;
        while (fgets(buf.data(), buf.size(), pipe))
            out += buf.data();
        pclose(pipe);
    }
    return out;
}

int Generate(const std::string& output)
{
    const std::string command = std::string(KZ_FONTFORGE_PYTHON) + " " KZ_GLYPHWERK_SCRIPT
                                " --dejavu '" KZ_DEJAVU_SANS_TTF "' --symbola '" KZ_SYMBOLA_TTF
                                "' --output '" + output + "'";
    return std::system(command.c_str());
}

TEST(GlyphwerkBuild, SameInputsGiveTheSameBytes)
{
    const std::string dir = kztest::MakeTempDir("glyphwerk-build");
    ASSERT_EQ(Generate(dir + "/first.ttf"), 0);
    // Time stamps are the usual way a build stops being reproducible.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ASSERT_EQ(Generate(dir + "/second.ttf"), 0);
    const std::string first = ReadAll(dir + "/first.ttf");
    ASSERT_GT(first.size(), 10000u);
    EXPECT_TRUE(first == ReadAll(dir + "/second.ttf")) << "two builds differ";
}

TEST(GlyphwerkBuild, NamesSayGlyphwerkOnly)
{
    const std::string names =
        RunAndRead("fc-query --format='%{family}|%{fullname}|%{postscriptname}|%{style}' '"
                   KZ_DATA_BUILD_DIR "/Glyphwerk.ttf'");
    EXPECT_EQ(names, "Glyphwerk|Glyphwerk|Glyphwerk|Regular");
    // A font derived from DejaVu must not be called after its origins.
    EXPECT_EQ(names.find("Bitstream"), std::string::npos);
    EXPECT_EQ(names.find("Vera"), std::string::npos);
    EXPECT_EQ(names.find("DejaVu"), std::string::npos);
}

// "20 31-4b f020 ..." as fc-query writes a character set.
std::set<unsigned> ParseCharset(const std::string& text)
{
    std::set<unsigned> points;
    std::istringstream in(text);
    std::string range;
    while (in >> range) {
        const auto dash = range.find('-');
        const unsigned from = std::stoul(range.substr(0, dash), nullptr, 16);
        const unsigned to =
            dash == std::string::npos ? from : std::stoul(range.substr(dash + 1), nullptr, 16);
        for (unsigned cp = from; cp <= to; ++cp)
            points.insert(cp);
    }
    return points;
}

TEST(GlyphwerkBuild, EachCodeAtTheGlyphRangeAndBelow0x80AlsoAtAscii)
{
    std::set<unsigned> expected;
    for (const char c : kztest::AllGlyphCodes()) {
        const unsigned code = static_cast<unsigned char>(c);
        expected.insert(0xF000 + code);
        if (code < 0x80)
            expected.insert(code);
    }
    // The symbols also at their standard code points: bodies Sun to node and the part of
    // fortune, the retrograde mark, the twelve signs, the nine aspects with a symbol, the
    // two chart markers.
    for (const unsigned cp : {0x2609u, 0x263Du, 0x263Fu, 0x2640u, 0x2642u, 0x2643u, 0x2644u, 0x2645u, 0x2646u,
                              0x2647u, 0x26B7u, 0x26B8u, 0x260Au, 0x2297u, 0x211Eu, 0x260Cu, 0x260Du, 0x25A1u,
                              0x25B3u, 0x26B9u, 0x26BAu, 0x26BBu, 0x2220u, 0x26BCu, 0x2780u, 0x2781u})
        expected.insert(cp);
    for (unsigned cp = 0x2648; cp <= 0x2653; ++cp)
        expected.insert(cp);
    const auto mapped = ParseCharset(
        RunAndRead("fc-query --format='%{charset}' '" KZ_DATA_BUILD_DIR "/Glyphwerk.ttf'"));
    for (const unsigned cp : expected)
        EXPECT_TRUE(mapped.count(cp)) << "U+" << std::hex << cp << " has no glyph";
    for (const unsigned cp : mapped)
        EXPECT_TRUE(expected.count(cp)) << "U+" << std::hex << cp << " is no glyph code";
}

}  // namespace
