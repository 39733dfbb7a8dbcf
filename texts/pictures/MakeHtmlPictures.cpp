// Draws the pictures of the HTML text pages from the symbol font into the data folder's
// html/GER: one GIF per body, sign, house and aspect a page can name, and the tile.
#include <cstdio>
#include <filesystem>
#include <string>

#include "GlyphRaster.h"
#include "HtmlPictureGif.h"
#include "HtmlPictures.h"

namespace {

// The glyph fills most of its square and keeps a little air at the edges.
constexpr int kGlyphEm = 30;
constexpr int kMargin = 4;

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <symbol font> <data folder>\n", argv[0]);
        return 2;
    }
    const GlyphRaster raster(argv[1]);
    if (!raster.IsOpen()) {
        std::fprintf(stderr, "kz_html_pictures: cannot open the font %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path folder = HtmlPictureFolder(argv[2]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "kz_html_pictures: cannot make %s\n", folder.c_str());
        return 1;
    }
    for (const HtmlPicture& picture : HtmlGlyphPictures()) {
        const CoverageMap glyph = raster.Draw(picture.glyphs, kHtmlPictureSize, kGlyphEm, kMargin);
        const std::string path = (folder / picture.fileName).string();
        if (glyph.value.empty() || !SaveGlyphPicture(path, glyph)) {
            std::fprintf(stderr, "kz_html_pictures: cannot draw %s\n", path.c_str());
            return 1;
        }
    }
    const std::string tile = (folder / kHtmlTileName).string();
    if (!SaveStarTile(tile, kHtmlTileSize)) {
        std::fprintf(stderr, "kz_html_pictures: cannot write %s\n", tile.c_str());
        return 1;
    }
    return 0;
}
