#pragma once
// The start-up's look at every database it found: opened read-only, its format and its
// main table checked, nothing written.
#include <string>

// Empty when path is a database of this program holding requiredTable (any table when
// empty); else why not, in German ("ist leer", "ist keine SQLite-Datenbank", ...).
std::string CheckDatabaseFile(const std::string& path, const std::string& requiredTable);

// True when path is an interpretation-text database: it opens read-only and holds the text
// table "AstroTexte" but neither the persons table "Data" nor the places table "Orte". A
// file that cannot be read is not taken for one.
bool IsTextDatabaseFile(const std::string& path);
