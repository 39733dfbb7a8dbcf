/*
 * Gives compile-time names to the numbers under which the program's texts stand in the string
 * table, so callers load a text by name. Nothing is calculated here, and each value has to match
 * the table entry that holds its text. The numbers have gaps and do not rise throughout the list.
 */
#pragma once
// String-table ids of the texts the program shell shows.

constexpr unsigned IDS_TUTORIAL_TITLE = 824;    // "Tutorama"
constexpr unsigned IDS_TIMER_BAR = 826;          // "Timer"
constexpr unsigned IDS_PLANET_BAR = 827;         // "Aspekte/Planeten/Häuser"
constexpr unsigned IDS_TUTORIAL_START_PAGE = 830;  // "\html\ger\T_astro_ger.htm"
constexpr unsigned IDS_STATISTIK = 843;          // "Statistiker"
constexpr unsigned IDS_CHART_DESIGNER = 7076;
constexpr unsigned IDS_ORBIS_TITLE = 7077;       // "Orbis-Tabelle"
constexpr unsigned IDS_OPEN_CAPTION = 7100;      // "Horoskop öffnen"
// Start of a run of five consecutive ids, 7200 to 7204; 7201 to 7203 are taken although they have
// no constant here.
constexpr unsigned IDS_ORB_PAGE_FIRST = 7200;    // "Radix" ... 7204 "Solar/Lunar"

constexpr unsigned IDS_CMDLINE_COLON = 9900;
constexpr unsigned IDS_CMDLINE_WINDOWS_SWITCH = 9901;
constexpr unsigned IDS_CMDLINE_UNKNOWN = 9902;
constexpr unsigned IDS_CMDLINE_PRINTTO_ARGS = 9903;
constexpr unsigned IDS_CMDLINE_TOO_MANY = 9904;
constexpr unsigned IDS_CMDLINE_NOT_AN_ID = 9905;
constexpr unsigned IDS_SETTINGS_FILE_REFUSED = 9906;
constexpr unsigned IDS_SETTINGS_IS_FOLDER = 9907;
constexpr unsigned IDS_SETTINGS_UNREADABLE = 9908;
constexpr unsigned IDS_SETTINGS_DAMAGED = 9909;
constexpr unsigned IDS_PERSONS_DB_NAME = 9910;
// Stands out of numeric order: 9916 belongs after 9915 further down, so look through the whole
// list before taking a free number.
constexpr unsigned IDS_SETTINGS_NOT_WRITTEN = 9916;
constexpr unsigned IDS_PLACES_DB_NAME = 9911;
constexpr unsigned IDS_TEXT_DB_NAME = 9912;
constexpr unsigned IDS_PENWRIGHT_NOT_SET = 9913;
constexpr unsigned IDS_PENWRIGHT_FAILED = 9914;
constexpr unsigned IDS_PENWRIGHT_STATUS = 9915;
constexpr unsigned IDS_CHART_PLACEHOLDER = 9917;
constexpr unsigned IDS_GEONAMES_CREDIT = 9918;
constexpr unsigned IDS_WINDOW_PLACEHOLDER = 9921;
constexpr unsigned IDS_NO_SUCH_PERSON = 9922;
constexpr unsigned IDS_PERSON_LIST_UNREADABLE = 9930;
// The trailing notes here and on the date and time messages name the values the text is filled
// with, in that order.
constexpr unsigned IDS_HTML_PAGE_UNUSABLE = 9940;  // page, reason
constexpr unsigned IDS_HTML_PAGE_MISSING = 9941;
constexpr unsigned IDS_HTML_PAGE_IS_FOLDER = 9942;
constexpr unsigned IDS_HTML_LINK_UNUSABLE = 9943;
constexpr unsigned IDS_DATE_NOT_TAKEN = 9944;        // the date the chart keeps
constexpr unsigned IDS_TYPED_DATE_NOT_TAKEN = 9945;  // the field's message, the date kept
constexpr unsigned IDS_TYPED_TIME_NOT_TAKEN = 9946;  // the field's message, the time kept
constexpr unsigned IDS_PRINT_FAILED = 9970;
