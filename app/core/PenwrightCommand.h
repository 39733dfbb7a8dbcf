#pragma once
// The separate text editor "Penwright", started by the TextManager command with the last
// text number, the chart's text group and the chart's text database. Its program comes
// from the setting "Penwright" under the product key.
#include <string>
#include <vector>

constexpr const char* kPenwrightSetting = "Penwright";

// The text group of a chart kind for the editor: 0 Radix, 1 Solar, 2 Lunar, 3 Transit and
// Prognose, 4 Synastrie, 5 Kombin and Komposit, 7 Sekundär-Direktionen.
int PenwrightGroup(unsigned chartKind);

// The argument vector; empty when no editor is set.
std::vector<std::string> PenwrightArguments(const std::string& editor, const std::string& textId,
                                            unsigned chartKind, const std::string& textDb);

// The editor set in the settings, "" when none.
std::string PenwrightProgram();
