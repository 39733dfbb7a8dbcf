#pragma once
// The aspects page: for each of the 11 aspects whether its lines are drawn, their colour,
// line style and width. The aspect it edits is the chart's designer aspect.
#include "DesignerPageRules.h"
#include "KzColor.h"

class AspectPageRules : public DesignerPageRules {
public:
    using DesignerPageRules::DesignerPageRules;

    // The edited aspect, 0 to 10 (0 while none or all aspects are chosen).
    int Selected() const;
    // Slider positions are the value less one.
    SliderSetting StyleSlider() const;
    SliderSetting WidthSlider() const;
    bool IsShown(int aspect) const;

    bool MoveStyle(int position);
    bool MoveWidth(int position);
    // A click on list item k selects it; on its mark it also shows or hides the aspect.
    bool Click(int aspect, bool onMark);
    bool PickSwatch(int swatch);
    // "Standard": every aspect's visibility and colour back to the factory ones, the style
    // and width of the edited aspect only back to 1.
    bool Reset();
};
