#pragma once
// Names of the chart's factors from the string table.
#include <string>

// "Konjunktion" ... "Biquintil".
std::string GetAspectName(int aspect);
// The aspect's character in the symbol font.
std::string GetAspectGlyph(int aspect);
// "Sonne" ... "Medium Coeli".
std::string GetBodyName(int body);
// The same names from their second place in the string table.
std::string GetBodyName2(int body);
// "Widder" ... "Fische".
std::string GetSignName(int sign);
// "1. Haus" ... "12. Haus" for houses 1 to 12.
std::string GetHouseName(int house);
