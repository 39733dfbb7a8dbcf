// The names of the main window's bar panes, by which its layout is saved and its
// commands show and hide them.
#pragma once

namespace mainpanes {

inline constexpr const char* kMainBarPane = "MainBar";
inline constexpr const char* kPlanetBarPane = "PlanetBar";
inline constexpr const char* kChartBarPane = "ChartBar";
inline constexpr const char* kDesignerPane = "ChartDesigner";
inline constexpr const char* kStatistikPane = "Statistiker";

}  // namespace mainpanes
