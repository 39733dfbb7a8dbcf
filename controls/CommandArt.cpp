#include "CommandArt.h"

#include <map>

#include "ChartKind.h"

namespace {

constexpr COLORREF kInk = 0x000000;
constexpr COLORREF kSunColour = 0x0080FF;   // orange
constexpr COLORREF kMoonColour = 0xC06000;  // blue
constexpr COLORREF kFireRed = 0x0000C0;
constexpr COLORREF kGreen = 0x008000;

CommandArt Theme(const char* name) { return {name, "", 0}; }
CommandArt Glyphs(const char* codes, COLORREF colour) { return {"", codes, colour}; }

std::map<int, CommandArt>& Table()
{
    // Command ids of the standard actions are the framework's; the program's own
    // commands follow. Chart kinds show the factor that makes the kind: the sun for the
    // solar return, the moon for the lunar one, the two chart marks for the
    // combinations, and so on.
    static std::map<int, CommandArt> table = {
        {0xE100, Theme("document-new")},    {0xE101, Theme("document-open")},
        {0xE103, Theme("document-save")},   {0xE107, Theme("document-print")},
        {0xE109, Theme("document-print-preview")},
        {0xE122, Theme("edit-copy")},       {0xE146, Theme("help-browser")},
        {0xE140, Theme("help-about")},      {32771, Theme("document-new")},
        {kChartRadix, Glyphs("]", kInk)},
        {kChartRadix + 1, Glyphs("p", kSunColour)},
        {kChartRadix + 2, Glyphs("1", kMoonColour)},
        {kChartRadix + 3, Glyphs("nm", kInk)},
        {kChartRadix + 4, Glyphs("@", kFireRed)},
        {kChartRadix + 5, Glyphs("A", kFireRed)},
        {kChartRadix + 6, Glyphs("6", kInk)},
        {kChartRadix + 7, Glyphs("5", kGreen)},
        {kChartRadix + 8, Glyphs("2", kGreen)},
        {32880, Theme("image-x-generic")},  // Export Graphik
        {32881, Theme("text-x-generic")},   // Export Text
        // Bitmaps: the designer's tabs (Planeten, Aspekte, Tierkreiszeichen, LayOut)...
        {136, Glyphs("p", kSunColour)},     {137, Glyphs("C", kFireRed)},
        {138, Glyphs("P", kFireRed)},       {139, Glyphs("]", kInk)},
        // ... the "Standard" buttons (normal, hot) and the "Farben" buttons.
        {134, Theme("edit-undo")},          {135, Theme("document-revert")},
        {516, Theme("applications-graphics")}, {242, Theme("color-select-symbolic")},
        // The close button of the docking bars.
        {115, Theme("window-close")},
        // The shown and hidden marks of the designer's lists (clicked to switch).
        {429, Theme("view-reveal-symbolic")}, {430, Theme("view-conceal-symbolic")},
    };
    return table;
}

}  // namespace

std::optional<CommandArt> FindCommandArt(int id)
{
    // The pictures of the chart-kind and export menus are those of their commands.
    if (id >= 500 && id <= 508)
        id = kChartRadix + (id - 500);
    else if (id == 510 || id == 511)
        id = 32880 + (id - 510);
    const auto& table = Table();
    const auto it = table.find(id);
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

void RegisterCommandArt(int id, const CommandArt& art) { Table()[id] = art; }
