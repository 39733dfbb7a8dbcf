// Glyph strings become characters of the symbol font's code range.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlyphText.h"

namespace {

struct Case {
    std::string codes;
    std::vector<unsigned> expected;
};

TEST(GlyphText, EveryByteLandsAtTheGlyphRange)
{
    const Case cases[] = {
        {"p", {0xF070}},                    // Sun
        {"1K", {0xF031, 0xF04B}},           // retrograde Moon
        {"\x50", {0xF050}},                 // Aries
        {"\x6B", {0xF06B}},                 // Pisces, pictorial
        {"\x9D", {0xF09D}},                 // degree: a C1 control code in Latin-1
        {"\xC1\xC2\xCC\xC3\xC4\xCD", {0xF0C1, 0xF0C2, 0xF0CC, 0xF0C3, 0xF0C4, 0xF0CD}},
        {std::string("\x00\xFF", 2), {0xF000, 0xF0FF}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const wxString text = GlyphText(c.codes);
        ASSERT_EQ(text.length(), c.expected.size()) << "codes of length " << c.codes.size();
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(static_cast<unsigned>(text[i].GetValue()), c.expected[i])
                << "byte " << i << " of a string of length " << c.codes.size();
    }
}

}  // namespace
