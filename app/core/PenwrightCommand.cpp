/*
 * Assembles the editor's argument vector from the stored setting and the chart's data. An unset
 * editor gives an empty vector, so there is nothing to start.
 */
#include "PenwrightCommand.h"

#include "CAstroCalc.h"
#include "CSettingsStore.h"

int PenwrightGroup(unsigned chartKind)
{
    const int group = CAstroCalc::GetChartKindIndex(chartKind);
    // Index 6 is folded into group 3; other values pass unchanged.
    return group == 6 ? 3 : group;
}

std::vector<std::string> PenwrightArguments(const std::string& editor, const std::string& textId,
                                            unsigned chartKind, const std::string& textDb)
{
    if (editor.empty())
        return {};
    return {editor, textId, std::to_string(PenwrightGroup(chartKind)), textDb};
}

std::string PenwrightProgram()
{
    std::string editor;
    CSettingsStore::Get().ReadString(kProductKey, kPenwrightSetting, editor);
    return editor;
}
