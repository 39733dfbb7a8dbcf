#pragma once
// String-table ids of the texts the chart kinds, the transit engine, the transit finder
// and the ephemeris table show or use.

constexpr unsigned IDS_HOUSE_RANGE = 7239;  // "vom %s bis %s"

constexpr unsigned IDS_SOLAR_NOT_FOUND = 9800;
constexpr unsigned IDS_LUNAR_NOT_FOUND = 9801;
constexpr unsigned IDS_LUNAR_YEAR_INCOMPLETE = 9802;
constexpr unsigned IDS_TRANSIT_TOO_MANY_STEPS = 9803;
constexpr unsigned IDS_FINDER_NO_SELECTION = 9804;
constexpr unsigned IDS_FINDER_NO_ORB = 9805;
constexpr unsigned IDS_FINDER_ASPECT_NOT_REACHED = 9806;
constexpr unsigned IDS_FINDER_HOUSE_NOT_REACHED = 9807;
constexpr unsigned IDS_FINDER_BODY_FAILED = 9808;
constexpr unsigned IDS_EPHE_NO_STEP = 9809;
constexpr unsigned IDS_EPHE_INVALID_DATE = 9810;
constexpr unsigned IDS_EPHE_TOO_MANY_ROWS = 9811;
constexpr unsigned IDS_HOUSES_FALLBACK = 9812;
