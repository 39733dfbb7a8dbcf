#pragma once
// The five default orb tables: 16 bodies by 11 aspects, in degrees, row after row.
constexpr int kOrbBodies = 16;
constexpr int kOrbAspects = 11;
constexpr int kOrbTableSize = kOrbBodies * kOrbAspects;  // 176 doubles, 1408 bytes
constexpr int kOrbTableCount = 5;

// Table 0 RADIX, 1 KOMBINKOMPOSIT, 2 SYNASTRIE, 3 TRANSIT, 4 SOLARLUNAR.
const double* DefaultOrbTable(int table);
const char* OrbTableResourceName(int table);
