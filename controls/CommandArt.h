#pragma once
// Where the image of a command (or of a bitmap the program shows) comes from: a theme
// icon for a standard action, or glyphs of the symbol font for an astrological one.
// KzArt (controls/gui) turns a source into pixels; this table decides, without a display.
#include <optional>
#include <string>

#include "KzColor.h"

struct CommandArt {
    // A standard action: the icon theme's name of it ("document-open", "edit-copy", ...).
    std::string themeIcon;
    // An astrological one: codes of the symbol font, drawn in colour.
    std::string glyphs;
    COLORREF colour = 0;
    // What neither says, drawn in the colour: a chart wheel with a letter in its middle
    // (a house system), or two rings with the inner (1) or the outer (2) one bold.
    char wheelLetter = 0;
    int boldRing = 0;

    bool IsGlyph() const { return themeIcon.empty() && !glyphs.empty(); }
    bool IsDrawing() const { return wheelLetter != 0 || boldRing != 0; }
};

// The source for a command id (chart kinds, export, the stock actions...) or for one
// of the program's bitmap ids (chart-kind pictures 500..508, export pictures 510 and
// 511, the designer's tab pictures, button pictures and shown/hidden marks); nullopt
// for an unknown id.
std::optional<CommandArt> FindCommandArt(int id);
// Adds or replaces a source: the windows built later (main frame, panes) name theirs.
void RegisterCommandArt(int id, const CommandArt& art);
