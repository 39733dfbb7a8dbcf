#pragma once
// The copy of a database that is kept before a change that might go wrong: beside the
// file, named after it and the day, "pPersonen.mdb" -> "pPersonen-2026-12-12.mdb.bak".
// The name does not end in ".mdb", so the look-up of the persons and places databases
// never takes a copy for the database itself. An existing copy is never overwritten: a
// second copy of the same day is numbered ("pPersonen-2026-12-12-2.mdb.bak").
#include <string>

class CDatabaseCopy {
public:
    // The path of copy number n (from 1) of path made on day ("2026-12-12").
    static std::string CopyPath(const std::string& path, const std::string& day, int n);

    // Copies path byte for byte under the first free name of today. FALSE, with the
    // reason in German, when that fails; no partial copy is left behind then. Call it
    // while no connection of this process has the database open: closing the copy's
    // handle would drop that connection's file locks.
    static bool Make(const std::string& path, std::string& copyPath, std::string& reason);

    // Copies path byte for byte to copyPath, which must not exist yet; as Make.
    static bool MakeAt(const std::string& path, const std::string& copyPath, std::string& reason);
};
