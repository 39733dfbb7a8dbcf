// The character set an HTML page names in its head, in the spellings pages use.
#include <gtest/gtest.h>

#include "HtmlCharset.h"

namespace {

TEST(HtmlCharset, ReadsTheSetFromTheHeadInAnySpelling)
{
    const struct {
        const char* page;
        const char* charset;
    } cases[] = {
        {R"(<HTML><HEAD><META HTTP-EQUIV="content-type" CONTENT="text/html;CHARSET=utf-8"></HEAD>)", "utf-8"},
        {R"(<meta http-equiv="Content-Type" content="text/html; charset=ISO-8859-1">)", "iso-8859-1"},
        {R"(<meta charset="windows-1252"><body>)", "windows-1252"},
        {R"(<html><head></head><body>charset=utf-8 steht im Text</body>)", ""},  // the text's, not the page's
        {"<html><body>Sonne</body></html>", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlPageCharset(c.page), c.charset) << c.page;
}

}  // namespace
