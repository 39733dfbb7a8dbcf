#pragma once
// The start-up's look at every database it found: opened read-only, its format and its
// main table checked, nothing written.
#include <string>

// Empty when path is a database of this program holding requiredTable (any table when
// empty); else why not, in German ("ist leer", "ist keine SQLite-Datenbank", ...).
std::string CheckDatabaseFile(const std::string& path, const std::string& requiredTable);
