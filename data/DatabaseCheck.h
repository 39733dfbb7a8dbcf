#pragma once
// The start-up's look at every database it found: an interrupted write is finished first
// where the file can be written; then the file is opened read-only, its format and its main
// table checked, nothing written.
#include <string>

// A writer ended in the middle of a transaction (killed, a power cut) leaves its journal
// beside the file; the file is intact, but only a connection that may write can roll the
// journal back, and until then nothing can read the file.
enum class InterruptedWrite {
    None,              // no journal waits
    Finished,          // one waited and is rolled back now: every committed row is there
    NeedsWriteAccess,  // one waits, and the file (or its folder) cannot be written
};
InterruptedWrite FinishInterruptedWrite(const std::string& path);

// The journal an interrupted write leaves beside the database.
std::string JournalOf(const std::string& path);

// Empty when path is a database of this program holding requiredTable (any table when
// empty); else why not, in German ("ist leer", "ist keine SQLite-Datenbank", ...).
std::string CheckDatabaseFile(const std::string& path, const std::string& requiredTable);

// True when path is an interpretation-text database: it opens read-only and holds the text
// table "AstroTexte" but neither the persons table "Data" nor the places table "Orte". A
// file that cannot be read is not taken for one.
bool IsTextDatabaseFile(const std::string& path);
