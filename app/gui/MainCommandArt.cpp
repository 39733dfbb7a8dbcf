#include "MainCommandArt.h"

#include <string>

#include <wx/defs.h>

#include "CPlanet.h"
#include "ChartNames.h"
#include "ChartVisibilityCommands.h"
#include "ColorTables.h"
#include "KzCommandIds.h"
#include "CommandArt.h"

namespace {

// Main toolbar and menus: commands of the program with the theme's icon of the action.
constexpr struct {
    int command;
    const char* icon;
} kThemeIcons[] = {
    {32885, "document-open"},          {32842, "document-open"},
    {32903, "document-send"},          {3066, "document-send"},
    {32839, "accessories-text-editor"}, {7140, "help-contents"},
    {32897, "go-home"},                {7076, "applications-graphics"},
    {32826, "appointment-soon"},       {32887, "x-office-spreadsheet"},
    {6634, "contact-new"},             {3965, "document-print-preview"},
    {32812, "document-print"},         {32861, "help-about"},
    {wxID_CONTEXT_HELP, "help-browser"}, {wxID_CUT, "edit-cut"},
    {wxID_COPY, "edit-copy"},          {wxID_PASTE, "edit-paste"},
    {wxID_UNDO, "edit-undo"},          {wxID_CLEAR, "edit-delete"},
    {779, "go-previous"},              {778, "go-next"},
    {32831, "media-playback-stop"},    {3972, "media-seek-backward"},
    {3969, "media-playback-pause"},    {3973, "media-seek-forward"},
    // The chart toolbar.
    {32866, "text-x-generic"},         {32872, "view-fullscreen"},
    {32836, "go-home"},                {32835, "edit-find"},
    {32834, "process-stop"},           {32795, "preferences-system"},
    {32855, "x-office-spreadsheet"},
    // Writing a text: its save and its formats.
    {32773, "document-save"},          {57696, "preferences-desktop-font"},
    {32793, "format-text-bold"},       {32794, "format-text-italic"},
    {32796, "format-text-underline"},  {32797, "format-text-strikethrough"},
    {32798, "color-select-symbolic"},      {32859, "format-justify-left"},
    {32860, "format-justify-center"},  {32858, "format-justify-right"},
};

// Chart toolbar buttons that show a chart kind's picture: the kind menu's buttons the
// natal wheel, the transit button the transit's.
constexpr struct {
    int command;
    int kind;
} kKindPictures[] = {{32829, 32700}, {32825, 32700}, {32891, 32700}, {32904, 32706}};
constexpr int kAspectSearchCommand = ID_ASPECT_SEARCH;

// The planet toolbar's house systems, Placidus to Equal, by their letters.
constexpr int kFirstHouseSystemCommand = 600;
constexpr char kHouseLetters[] = "PKRCVE";
constexpr int kInnerRingCommand = 6625;
constexpr int kOuterRingCommand = 6626;
// Drawn in the text's dark grey, like the bar's other pictures that are no glyphs.
constexpr COLORREF kDrawingColour = KzRgb(48, 48, 48);

constexpr int kAspectViewCommand = 6447;
constexpr int kPlanetViewCommand = 6448;

CommandArt Glyphs(const std::string& codes, COLORREF colour) { return {"", codes, colour}; }

}  // namespace

void RegisterMainCommandArt()
{
    for (const auto& entry : kThemeIcons)
        RegisterCommandArt(entry.command, {entry.icon, "", 0});
    for (int aspect = 0; aspect < 11; ++aspect)
        RegisterCommandArt(kAspectCommands[aspect],
                           Glyphs(GetAspectGlyph(aspect), g_crAspectColors[aspect]));
    // Bodies 0 to 13, then the ascendant and the midheaven, in the body glyph order.
    for (int body = 0; body < 16; ++body)
        RegisterCommandArt(kFirstBodyCommand + body,
                           Glyphs(std::string(1, kBodyGlyphs[body]), g_crPlanetColors[body]));
    RegisterCommandArt(kAllBodiesCommand,
                       Glyphs(std::string(kBodyGlyphs, 2), g_crPlanetColors[kAllBodiesColor]));
    RegisterCommandArt(kAspectViewCommand, Glyphs(GetAspectGlyph(0), g_crAspectColors[0]));
    for (const auto& entry : kKindPictures)
        if (const auto art = FindCommandArt(entry.kind))
            RegisterCommandArt(entry.command, *art);
    for (int system = 0; system < 6; ++system)
        RegisterCommandArt(kFirstHouseSystemCommand + system,
                           {"", "", kDrawingColour, kHouseLetters[system], 0});
    RegisterCommandArt(kInnerRingCommand, {"", "", kDrawingColour, 0, 1});
    RegisterCommandArt(kOuterRingCommand, {"", "", kDrawingColour, 0, 2});
    RegisterCommandArt(kAspectSearchCommand, Glyphs(GetAspectGlyph(0), g_crAspectColors[0]));
    RegisterCommandArt(kPlanetViewCommand, Glyphs(std::string(1, kBodyGlyphs[0]), g_crPlanetColors[0]));
}
