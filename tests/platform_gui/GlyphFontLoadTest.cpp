// Finding and loading the symbol font, and what the user hears when it fails.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "GlyphFont.h"
#include "MessageCapture.h"

namespace {

// Points KAIROSCOPE_DATA_DIR somewhere for one test and puts it back afterwards.
class DataDirOverride {
public:
    explicit DataDirOverride(const std::string& dir)
    {
        // The old value is copied at once, because the pointer from getenv may no longer be valid
        // after setenv.
        if (const char* old = std::getenv("KAIROSCOPE_DATA_DIR")) {
            m_had = true;
            m_old = old;
        }
        setenv("KAIROSCOPE_DATA_DIR", dir.c_str(), 1);
    }
    ~DataDirOverride()
    {
        if (m_had)
            setenv("KAIROSCOPE_DATA_DIR", m_old.c_str(), 1);
        else
            unsetenv("KAIROSCOPE_DATA_DIR");
    }

private:
    // Tells a variable that was unset from one set to an empty string; the destructor has to
    // restore these two differently.
    bool m_had = false;
    std::string m_old;
};

TEST(GlyphFontLoad, BuiltFontIsFoundByFamilyName)
{
    // With the variable absent, the path must fall back to the build folder.
    unsetenv("KAIROSCOPE_DATA_DIR");
    EXPECT_EQ(GlyphFontPath(), KZ_DATA_BUILD_DIR "/Glyphwerk.ttf");
    EXPECT_TRUE(LoadGlyphFont());  // any message box would fail the test
    EXPECT_TRUE(IsGlyphFontUsable());
    EXPECT_TRUE(LoadGlyphFont()) << "a second load must not fail";
}

TEST(GlyphFontLoad, DataDirectoryFromTheEnvironment)
{
    const std::string dir = kztest::MakeTempDir("glyph-copy");
    std::filesystem::copy_file(KZ_DATA_BUILD_DIR "/Glyphwerk.ttf", dir + "/Glyphwerk.ttf");
    // Must outlive the checks below: the directory counts only as long as this object exists.
    DataDirOverride env(dir);
    EXPECT_EQ(GlyphFontPath(), dir + "/Glyphwerk.ttf");
    EXPECT_TRUE(LoadGlyphFont());
}

TEST(GlyphFontLoad, MissingOrBrokenFontIsReportedInGerman)
{
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file at all
        const char* phrase;
    };
    // A null content leaves the directory without a file, while "" creates an empty one. The empty
    // file is found but cannot be loaded, so it shares its phrase with the broken one.
    const Case cases[] = {
        {"missing", nullptr, "wurde nicht gefunden"},
        {"broken", "this is no TrueType font", "konnte nicht geladen werden"},
        {"empty", "", "konnte nicht geladen werden"},
    };
    for (const auto& c : cases) {
        const std::string dir = kztest::MakeTempDir(std::string("glyph-") + c.name);
        // Tests the pointer, not the text, so "" still creates the file. The temporary stream
        // closes at the end of the statement, before the font is loaded.
        if (c.content)
            std::ofstream(dir + "/Glyphwerk.ttf") << c.content;
        DataDirOverride env(dir);
        // A new capture in each round starts at zero, so exactly one box is expected per case.
        kztest::MessageCapture capture;
        EXPECT_FALSE(LoadGlyphFont()) << c.name;
        // Ends the test when no box came, since the reference below needs a first message.
        ASSERT_EQ(capture.Count(), 1u) << c.name;
        const auto& box = capture.Messages()[0];
        EXPECT_NE(box.text.find(c.phrase), std::string::npos) << c.name << ": " << box.text;
        EXPECT_NE(box.text.find(dir + "/Glyphwerk.ttf"), std::string::npos)
            << c.name << ": the message names the file";
        EXPECT_EQ(box.style & MB_ICON_MASK, MB_ICONWARNING) << c.name;
    }
}

TEST(GlyphFontLoad, EmptyDataDirVariableMeansTheBuildFolder)
{
    // The variable is set here, but to an empty string, which must count the same as unset and not
    // give the path "/Glyphwerk.ttf".
    DataDirOverride env("");
    EXPECT_EQ(GlyphFontPath(), KZ_DATA_BUILD_DIR "/Glyphwerk.ttf");
}

}  // namespace
