#pragma once
// The options word of a printout: what the print-option dialog chose, as bits, with the
// size percentage of the page model in the high word.
#include <vector>

#include "KzColor.h"
#include "KzTypes.h"

namespace PrintOption {
constexpr DWORD kChartPage = 0x1;
constexpr DWORD kDataSheet = 0x2;
constexpr DWORD kContents = 0x4;
constexpr DWORD kPrologue = 0x8;
constexpr DWORD kColour = 0x10;
constexpr DWORD kPlanetMeaning = 0x20;
constexpr DWORD kPlanetInSign = 0x40;
constexpr DWORD kPlanetInHouse = 0x80;
constexpr DWORD kPlanetAspects = 0x100;
constexpr DWORD kEpilogue = 0x200;
constexpr DWORD kCover = 0x400;
constexpr DWORD kFrame = 0x800;
constexpr DWORD kByPlanet = 0x1000;
constexpr DWORD kShortForm = 0x2000;
// The chart page's data block and tables ("Chartdaten"), kept in the word with the other
// choices so that the next print, from the dialog or the command line, prints them too.
constexpr DWORD kChartData = 0x4000;
// 100 %, chart page, data sheet, colour, cover and frame.
constexpr DWORD kDefault = 0x640C13;
constexpr int kMinSize = 20;
constexpr int kMaxSize = 100;
}  // namespace PrintOption

// The size percentage of the word, kept within the slider's 20..100: a stored word
// without a size (or a damaged one) would give a page of no size at all.
int PrintSizePercent(DWORD options);

// The pages drawn anew on every request, ahead of the recorded pages.
enum class FixedPage { Cover, Chart, DataSheet };
std::vector<FixedPage> FixedPagesOf(DWORD options);

// What page n (from 1) of a printout shows: a fixed page, or the recorded page of the
// given index (which may lie past the recorded ones: then nothing is drawn).
struct PrintedPage {
    bool fixed = false;
    FixedPage kind = FixedPage::Cover;
    int recordedIndex = -1;
};
PrintedPage PageAt(DWORD options, int page);

// The colour as the printer gets it: itself in colour printing on a colour device, else
// the grey of the same brightness.
COLORREF PrintColorOf(COLORREF colour, DWORD options, int deviceColours);
