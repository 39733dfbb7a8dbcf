#pragma once
// String-table ids of the forecast list's and its settings' texts.

constexpr unsigned IDS_FORECAST_COLUMN_HOUR = 9500;  // "%H"; 9501 "%a %d", 9502 "%d", 9503 "%b %y"
constexpr unsigned IDS_FORECAST_MONTH_JAN = 9504;    // "Jan" ... 9515 "Dez"
constexpr unsigned IDS_FORECAST_TOOLTIP = 9516;      // "%s %s %s"
constexpr unsigned IDS_FORECAST_DLG_TITLE = 9520;    // "Einstellungen"
constexpr unsigned IDS_FORECAST_DLG_HEADING = 9521;  // "Transit Prognose"
constexpr unsigned IDS_FORECAST_DLG_RANGE = 9522;    // "Darstellung:"
constexpr unsigned IDS_FORECAST_DLG_FROM = 9523;     // "von:"
constexpr unsigned IDS_FORECAST_DLG_TO = 9524;       // "bis:"
constexpr unsigned IDS_FORECAST_DLG_DAY = 9525;      // "Atk. Tag:"
constexpr unsigned IDS_FORECAST_DLG_TODAY = 9526;    // "Aktuelles Datum"
constexpr unsigned IDS_FORECAST_DLG_APPLY = 9527;    // "Übernehmen"
constexpr unsigned IDS_FORECAST_DLG_CANCEL = 9528;   // "Abbrechen"
