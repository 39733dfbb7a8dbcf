// The program's German collation GERMAN_CI and its LIKE as a loadable SQLite extension.
// Every text column of the program's databases carries the collation, so without it the
// sqlite3 shell and other SQLite tools cannot even count a table's rows or check the
// file; with it they read, check and repair the databases as the program does:
//
//   sqlite3 wOrte.mdb
//   sqlite> .load /path/to/data-files/germanci
//   sqlite> pragma integrity_check;
//
// The shell finds the entry point by the file's name: sqlite3_germanci_init.
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include <exception>

#include "CGermanCollation.h"

extern "C" int sqlite3_germanci_init(sqlite3* db, char** error, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    try {
        CGermanCollation::Register(db);
    } catch (const std::exception& e) {
        if (error)
            *error = sqlite3_mprintf("%s", e.what());
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}
