#pragma once
// The statistics search's texts in the string table.
constexpr unsigned IDS_STAT_MODE_HOUSE = 9550;     // "Planeten in den Häusern"
constexpr unsigned IDS_STAT_MODE_SIGN = 9551;      // "Planeten in den Zeichen"
constexpr unsigned IDS_STAT_MODE_ASPECT = 9552;    // "Planeten und Aspekte"
constexpr unsigned IDS_STAT_CONSTELLATIONS = 9553; // "Konstellationen"
constexpr unsigned IDS_STAT_CALCULATE = 9554;      // "Berechnen"
constexpr unsigned IDS_STAT_NEW_SELECTION = 9555;  // "Neue Auswahl"
constexpr unsigned IDS_STAT_CLEAR_HITS = 9556;     // "Treffer löschen"
constexpr unsigned IDS_STAT_STOP = 9557;           // "Anhalten"
constexpr unsigned IDS_STAT_COLUMN_NAME = 9558;    // "Name"
constexpr unsigned IDS_STAT_COLUMN_GROUP = 9559;   // "Gruppe: "
constexpr unsigned IDS_STAT_MENU_HOUSE = 9560;     // "Planet in Haus"
constexpr unsigned IDS_STAT_MENU_SIGN = 9561;      // "Planet in Zeichen"
constexpr unsigned IDS_STAT_MENU_ASPECT = 9562;    // "Planetenaspekte"
constexpr unsigned IDS_STAT_DB_FAILED = 9563;      // the persons database failed during a search
constexpr unsigned IDS_STAT_HITS = 9564;           // "%d Treffer"
constexpr unsigned IDS_STAT_STOPPED = 9565;        // "%d Treffer (angehalten)"
