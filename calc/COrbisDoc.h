#pragma once
// The five orb tables (body by aspect, degrees) that decide how far from exact an
// aspect still counts, per group of chart kinds, and the house-boundary threshold.
#include "KzTypes.h"
#include "OrbTableDefaults.h"

// Table 0 Radix, 1 Kombin/Komposit, 2 Synastrie, 3 Transit/Prognose/Direktionen,
// 4 Solar/Lunar; each 16 bodies of 11 aspects, row after row. Zero until loaded.
extern double g_dOrbTables[kOrbTableCount][kOrbTableSize];

// A body closer than this many arc seconds before the cusp that ends its house counts
// in the next house; 0 never moves a body. Kept in the setting "HausGrenze".
extern int HausGrenze;

class COrbisDoc {
public:
    // Mode 1 takes each table from the user's saved value where one can be read and
    // otherwise from the built-in default; any other mode takes the default. Table -1
    // loads all five. The destination is the caller's buffer, or the process-wide table
    // when null. Returns 0, or an error code when there is no such table.
    static int LoadOrbTables(double* destination, int table, int mode);
    // Writes all five tables as the user's saved values.
    static void SaveOrbTables();
    // The orb of a body for an aspect in the table of a chart kind (32700 to 32708);
    // 0.0 for any other kind, aspect or body.
    static double GetOrb(UINT chartKind, int aspect, int body);

    // The table a chart kind uses, -1 for none.
    static int TableOfChartKind(UINT chartKind);
    // "RadixOrben", "KompositOrben", "SynastryOrben", "TransitOrben", "SolarOrben".
    static const char* SettingName(int table);
};
