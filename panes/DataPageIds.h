#pragma once
// The ids under which the chart document keeps the data pane's active page
// (m_nDataPageId); each page writes its own when it becomes active. They are the
// commands' numbers of old, so the page index (0..3) and the id are two things.
constexpr int kDataPageIdTree = 32862;
constexpr int kDataPageIdChartData = 32863;
constexpr int kDataPageIdAspectarium = 32864;
constexpr int kDataPageIdWeightings = 32865;
// The value the chart designer writes while it takes the pane's place.
constexpr int kDataPageIdDesigner = 7076;
