#pragma once
// The zodiac page: the colour of each sign glyph, the radius of the ring on which the
// glyphs stand, their size, and which of the symbol font's two glyph sets they use.
// The selected sign is the chart's m_nSelectedSign.
//
// "Tierkreis - Bilder" takes effect on the open chart at once: the chart view puts the
// sign glyphs' characters again before every drawing, so the repaint that the switch
// asks for shows the other set without a rebuild.
#include <string>

#include "DesignerPageRules.h"
#include "KzColor.h"

class ZodiacPageRules : public DesignerPageRules {
public:
    using DesignerPageRules::DesignerPageRules;

    int Selected() const;
    SliderSetting RadiusSlider() const;
    SliderSetting SizeSlider() const;
    std::string RadiusLabel() const;
    std::string SizeLabel() const;

    bool Select(int sign);
    bool MoveRadius(int position);
    bool MoveSize(int position);
    bool SetPictures(bool pictures);
    bool PickColour(COLORREF colour);

    // Radius base / 2.6, size base / -20, the four element colours, and all three with
    // the plain glyph set.
    bool ResetRadius();
    bool ResetSize();
    bool ResetColours();
    bool ResetAll();
};
