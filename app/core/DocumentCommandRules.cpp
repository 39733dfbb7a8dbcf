/*
 * Derives a command's state from the command and the passed DocCommandState alone. Enabled and
 * Checked differ in the second field, which is true for the commands that carry a check mark.
 */
#include "DocumentCommandRules.h"

#include "DataPageIds.h"
#include "KzCommandIds.h"

namespace {

DocCommandUpdate Enabled(bool enable) { return {enable, false, false}; }

DocCommandUpdate Checked(bool enable, bool check) { return {enable, true, check}; }

}  // namespace

DocCommandUpdate DocumentCommandRules::UpdateOf(int command, const DocCommandState& s)
{
    const bool designerPage = s.dataPageId == kDataPageIdDesigner;
    switch (command) {
    case ID_EDIT_PERSON: return Enabled(!s.designerShown && !s.textMode && !designerPage);
    case ID_PLACES: return Enabled(!s.designerShown && !s.viewShowsText);
    // "Chart Daten" turns the pane to its first page and is checked while that shows.
    case ID_CHART_DATA: return Checked(!s.textMode, s.dataPageId == kDataPageIdTree);
    case ID_SHOW_ALL: return Checked(!s.textMode, designerPage);
    // Both commands need the graphic showing and the pane off the designer page.
    case ID_FULL_SCREEN:
    case ID_EXPORT_GRAPHIC: return Enabled(!s.textMode && !designerPage);
    case ID_ASPECT_SEARCH: return Checked(true, s.aspectSearch != FALSE);
    case ID_HOUSE_SEARCH: return Checked(true, s.houseSearch != FALSE);
    // A command without a case is enabled in every state.
    default: return Enabled(true);
    }
}
