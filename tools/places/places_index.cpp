// Second step of the places database: the indexes over text columns, which must be
// ordered by the program's own German collation, then a compact copy of the file.
//
//   places_index <tables.mdb> <out.mdb>
//
// The generator writes the tables; this adds the indexes, the planner's statistics and
// writes the result to out.mdb (through a temporary file, so that a failed run leaves no
// half-made database behind).
#include <cstdio>
#include <string>

#include <sqlite3.h>

#include "CGermanCollation.h"

namespace {

// The place chooser and the paged place list look places up by name, the new-place
// dialog lists a country's places by name and searches them by coordinates, and the
// American zone lookup finds a zone by its code.
const char* const kIndexSql =
    "CREATE INDEX Orte_OrtsName ON Orte (OrtsName);"
    "CREATE INDEX Orte_LandName ON Orte (LandNummer, OrtsName);"
    "CREATE INDEX Orte_Koordinaten ON Orte (LandNummer, Breitengrad, Laengengrad);"
    "CREATE UNIQUE INDEX Zeitzonen_Code ON Zeitzonen (ZZonenCode);"
    "ANALYZE;";

bool Run(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "places_index: %s\n", error ? error : "unknown error");
    sqlite3_free(error);
    return false;
}

std::string Quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: places_index <tables.mdb> <out.mdb>\n");
        return 2;
    }
    const std::string out = argv[2];
    const std::string tmp = out + ".tmp";
    std::remove(tmp.c_str());

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "places_index: cannot open %s\n", argv[1]);
        sqlite3_close(db);
        return 1;
    }
    CGermanCollation::Register(db);
    const bool ok = Run(db, "DROP INDEX IF EXISTS Orte_OrtsName; DROP INDEX IF EXISTS Orte_LandName;"
                            "DROP INDEX IF EXISTS Orte_Koordinaten;"
                            "DROP INDEX IF EXISTS Zeitzonen_Code;") &&
                    Run(db, kIndexSql) && Run(db, "VACUUM INTO " + Quoted(tmp));
    sqlite3_close(db);
    if (!ok || std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::remove(tmp.c_str());
        std::fprintf(stderr, "places_index: %s was not written\n", out.c_str());
        return 1;
    }
    return 0;
}
