/*
 * Lists the glyph pictures in the order bodies, signs, houses, aspects, taking the number in each
 * file name from CAstroCalc::GetTextObjectId, so that names and object numbers stay in step.
 */
#include "HtmlPictures.h"

#include "CAstroCalc.h"
#include "CKosmos.h"
#include "CPlanet.h"
#include "ChartNames.h"

namespace {

constexpr int kObjectBody = 0;
constexpr int kObjectAspect = 1;
constexpr int kObjectHouse = 2;
constexpr int kObjectSign = 3;
constexpr int kBodies = 16;
constexpr int kAspects = 11;
constexpr char kFirstGlyphDigit = static_cast<char>(0xC0);

std::string FileName(const char* kind, int objectNumber)
{
    return kind + std::to_string(objectNumber) + ".gif";
}

// The house number in the symbol font's own digits, as the chart writes numbers.
std::string HouseGlyphs(int house)
{
    std::string glyphs;
    // The digits follow each other from 0xC0, so house 12 gives the two bytes 0xC1 0xC2. The sum
    // is an int and has to be cast back to char.
    for (const char digit : std::to_string(house))
        glyphs += static_cast<char>(kFirstGlyphDigit + (digit - '0'));
    return glyphs;
}

}  // namespace

std::string HtmlPictureFolder(const std::string& dataFolder)
{
    std::string folder = dataFolder;
    // "data" and "data/" both give "data/html/GER"; an empty folder gets no slash, which keeps the
    // path relative instead of starting at the root.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + "html/GER";
}

std::vector<HtmlPicture> HtmlGlyphPictures()
{
    std::vector<HtmlPicture> pictures;
    for (int body = 0; body < kBodies; ++body)
        pictures.push_back({FileName("Planet", CAstroCalc::GetTextObjectId(kObjectBody, body)),
                            std::string(1, kBodyGlyphs[body])});
    for (int sign = 0; sign < 12; ++sign)
        pictures.push_back({FileName("Zodiak", CAstroCalc::GetTextObjectId(kObjectSign, sign)),
                            std::string(1, CKosmos::GetSignGlyphChar(sign))});
    // Houses are numbered from 1, unlike the zero-based bodies, signs and aspects.
    for (int house = 1; house <= 12; ++house)
        pictures.push_back(
            {FileName("House", CAstroCalc::GetTextObjectId(kObjectHouse, house)), HouseGlyphs(house)});
    for (int aspect = 0; aspect < kAspects; ++aspect)
        pictures.push_back({FileName("Aspect", CAstroCalc::GetTextObjectId(kObjectAspect, aspect)),
                            GetAspectGlyph(aspect)});
    return pictures;
}
