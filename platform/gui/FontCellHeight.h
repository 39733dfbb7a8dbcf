#pragma once
// Fonts asked for by the height of their character cell on the screen.
class wxFont;
class wxFontInfo;

// Sets the font's point size to the largest whose character cell is at most pixelHeight
// pixels high on the screen: the size wxFont::SetPixelSize settles on. The toolkit finds
// it by loading sizes from the font's own one upwards or downwards, each a new font for
// the text layout; here each face's cell heights are measured once a session and the next
// size is guessed from the nearest one measured, so a chart's dozen sizes cost a few
// loads instead of a hundred.
void SetCellHeight(wxFont& font, int pixelHeight);

// A font of that description with that cell height.
wxFont FontOfCellHeight(const wxFontInfo& info, int pixelHeight);
