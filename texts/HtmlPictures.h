#pragma once
// The pictures of the HTML text pages: one per body, sign, house and aspect that a page
// can name, called after the factor's object number, and the background tile. They lie
// in the folder html/GER of the program's data folder.
#include <string>
#include <vector>

struct HtmlPicture {
    std::string fileName;  // "Planet1.gif"
    std::string glyphs;    // the characters of the symbol font that it shows
};

// Side of a glyph picture and of the background tile, in pixels.
constexpr int kHtmlPictureSize = 40;
constexpr int kHtmlTileSize = 128;
constexpr const char* kHtmlTileName = "bluestar.gif";

// "<dataFolder>/html/GER".
std::string HtmlPictureFolder(const std::string& dataFolder);

// Every glyph picture a page can name: bodies, signs, houses (their number in the
// symbol font's digits) and aspects.
std::vector<HtmlPicture> HtmlGlyphPictures();
