#pragma once
// The images of the main window's commands, added to the program's table of command
// images (CommandArt.h): theme icons for the standard actions, glyphs of the symbol font
// in their current colours for the aspects and bodies of the planet toolbar. Called once
// the colours are loaded; again after they changed.
void RegisterMainCommandArt();
