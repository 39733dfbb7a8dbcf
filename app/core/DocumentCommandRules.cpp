#include "DocumentCommandRules.h"

namespace {

DocCommandUpdate Enabled(bool enable) { return {enable, false, false}; }

DocCommandUpdate Checked(bool enable, bool check) { return {enable, true, check}; }

}  // namespace

DocCommandUpdate DocumentCommandRules::UpdateOf(int command, const DocCommandState& s)
{
    const bool designerPage = s.dataPageId == kDesignerPage;
    switch (command) {
    case kEditPerson: return Enabled(!s.designerShown && !s.textMode && !designerPage);
    case kPlaces: return Enabled(!s.designerShown && !s.viewShowsText);
    case kChartData: return Checked(!s.textMode, s.dataPageId == kChartData);
    case kShowAll: return Checked(!s.textMode, designerPage);
    case kFullScreen:
    case kExportGraphic: return Enabled(!s.textMode && !designerPage);
    case kAspectSearch: return Checked(true, s.aspectSearch != FALSE);
    case kHouseSearch: return Checked(true, s.houseSearch != FALSE);
    default: return Enabled(true);
    }
}
