/*
 * Composes titles and kind names from string table entries. TitleNameId maps a kind to its string,
 * and its 0 for an unknown kind turns into an empty text in FormatChartTitle and ChartKindName.
 * ChartTabText works on a finished title and measures it in UTF-8 characters, not bytes.
 */
#include "ChartTitle.h"

#include "ChartKind.h"
#include "FormatText.h"
#include "StringTable.h"

namespace {

constexpr unsigned kRadixName = 130, kSolarName = 131, kLunarName = 132, kTransitName = 133,
                   kSynastrieName = 135, kKombinName = 136, kKompositName = 137, kPrognoseName = 210,
                   kLifeYear = 825, kAnd = 7166, kOn = 7250;

// The string of a kind's own title; 0 for no kind.
unsigned TitleNameId(UINT kind)
{
    switch (kind) {
    case kChartRadix: return kRadixName;
    case kChartSolar: return kSolarName;
    case kChartLunar: return kLunarName;
    case kChartKombin: return kKombinName;
    case kChartKomposit: return kKompositName;
    case kChartSynastrie: return kSynastrieName;
    case kChartTransit: return kTransitName;
    case kChartPrognose: return kPrognoseName;
    // This kind's number is also its string id; PrintDialogKindName relies on the same.
    case kChartSekDirektion: return kChartSekDirektion;
    default: return 0;
    }
}

}  // namespace

std::string FormatChartTitle(UINT kind, const std::string& houseSystem, const std::string& person,
                             const std::string& partner)
{
    const unsigned name = TitleNameId(kind);
    if (name == 0)
        return {};
    // The range test needs the two-person kinds numbered without a gap: a one-person kind placed
    // between them would get a partner in its title.
    if (kind >= kChartKombin && kind <= kChartSynastrie)
        return FormatText("[%s] %s: %s %s %s", houseSystem, LoadKzString(name), person,
                          LoadKzString(kAnd), partner);
    return FormatText("[%s] %s: %s", houseSystem, LoadKzString(name), person);
}

std::string ChartKindName(UINT kind, int lifeYearChoice)
{
    switch (kind) {
    case kChartTransit: return LoadKzString(kTransitName);
    case kChartSekDirektion:
        return FormatText("%s  %d %s", LoadKzString(kLifeYear), lifeYearChoice + 1, LoadKzString(kOn));
    default: {
        const unsigned name = TitleNameId(kind);
        return name ? LoadKzString(name) : std::string();
    }
    }
}

std::string PrintDialogKindName(UINT kind, int lifeYearChoice)
{
    if (kind != kChartSekDirektion)
        return ChartKindName(kind, lifeYearChoice);
    return FormatText("%s, %d. %s", LoadKzString(kChartSekDirektion), lifeYearChoice + 1, LoadKzString(kLifeYear));
}

std::string FormatMainFrameTitle(const std::string& chartTitle)
{
    return chartTitle.empty() ? std::string("Kairoscope") : "Kairoscope - " + chartTitle;
}

std::string ChartTabText(const std::string& title, size_t maxChars)
{
    // Counted in characters, cut only before the first byte of one.
    size_t chars = 0;
    // With maxChars 4, "Jörg" stays whole, because nothing follows its fourth character, while
    // "Jörgs" becomes "Jör…": the ellipsis takes the place of the fourth character, so the limit
    // holds. A maxChars of 0 never matches the count and leaves the title uncut.
    for (size_t i = 0; i < title.size(); ++i) {
        if ((static_cast<unsigned char>(title[i]) & 0xC0) == 0x80)
            continue;
        if (++chars == maxChars) {
            size_t next = i + 1;
            while (next < title.size() && (static_cast<unsigned char>(title[next]) & 0xC0) == 0x80)
                ++next;
            return next >= title.size() ? title : title.substr(0, i) + "…";
        }
    }
    return title;
}
