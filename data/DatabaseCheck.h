#pragma once
// The start-up's look at every database it found: an interrupted write is finished first
// (InterruptedWrite.h); then the file is opened read-only, its format and its main table
// checked, nothing written.
#include <string>

#include "InterruptedWrite.h"

// Empty when path is a database of this program holding requiredTable (any table when
// empty); else why not, in German ("ist leer", "ist keine SQLite-Datenbank", ...).
std::string CheckDatabaseFile(const std::string& path, const std::string& requiredTable);

// What a file is as an interpretation-text database: Text when it opens read-only and
// holds the text table "AstroTexte" but neither the persons table "Data" nor the places
// table "Orte"; Unreadable when it is a database that cannot be read now (an interrupted
// write waits, it was found damaged, no permission, another program holds it); Other
// for anything else (no file, a folder, no database, another kind of database).
enum class TextDatabaseFile { Text, Unreadable, Other };
TextDatabaseFile ClassifyTextDatabaseFile(const std::string& path);

// ClassifyTextDatabaseFile gives Text: a file that cannot be read is not taken for one.
bool IsTextDatabaseFile(const std::string& path);
