// Text written into RTF: nothing a user typed may break the document or vanish from it.
#include <string>

#include <gtest/gtest.h>

#include "RtfEscape.h"

namespace {

TEST(RtfEscape, EveryCharacterKindIsWrittenSoReadersGetItBack)
{
    const struct {
        std::string in;
        std::string rtf;
    } rows[] = {
        {"a\\b{c}d", "a\\\\b\\{c\\}d"},                 // RTF's own characters
        {"\xC3\xA4\xC3\x9F", "\\'e4\\'df"},               // ä ß: Windows-1252 bytes, lower case
        {"\xE2\x82\xAC", "\\'80"},                        // the euro sign has a 1252 byte
        {"\xE2\x99\x82", "\\u9794\\'3f"},                 // ♂ has none; its stand-in "?" as a byte
        {"\xEF\x80\x81", "\\u-4095\\'3f"},                // U+F001 is a negative 16-bit number
        {"\xF0\x9F\x98\x80", "\\u-10179\\'3f\\u-8704\\'3f"},  // beyond 16 bits: a surrogate pair
        {"eins\r\nzwei\nx", "eins\\par\r\nzwei\\par\r\nx"},
        {"a\tb\x01", "a\\tab b"},
        {"M\xFC", "M\\'fc"},                              // not UTF-8: read as Windows-1252
    };
    for (const auto& r : rows) {
        std::string out;
        AppendRtfText(out, r.in);
        EXPECT_EQ(out, r.rtf) << r.in;
    }
}

TEST(RtfEscape, Windows1252HasNoPlaceForTheUndefinedBytesOrOtherScripts)
{
    EXPECT_EQ(UnicodeToCp1252(0x81), 0);
    EXPECT_EQ(UnicodeToCp1252(0x0160), 0x8A);
    EXPECT_EQ(UnicodeToCp1252(0x00FC), 0xFC);
    EXPECT_EQ(UnicodeToCp1252(0x0416), 0);
}

}  // namespace
