// The GIF export's file name: ".gif" is added when the file's own name has no
// extension, whatever dots the folders carry.
#include <gtest/gtest.h>

#include "GifExportPath.h"

TEST(GifExportPath, AddsTheExtensionOnlyWhenTheFileNameHasNone)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    const Case cases[] = {
        {"chart", "chart.gif"},
        {"/home/anna/a.b/chart", "/home/anna/a.b/chart.gif"},
        {"/home/anna/v1.2/x.y/Radix Anna", "/home/anna/v1.2/x.y/Radix Anna.gif"},
        {"/home/anna/a.b/chart.gif", "/home/anna/a.b/chart.gif"},
        {"/home/anna/chart.GIF", "/home/anna/chart.GIF"},
        {"/home/anna/bild.png", "/home/anna/bild.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GifExportPath(c.chosen), c.written) << c.chosen;
}
