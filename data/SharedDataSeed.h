#pragma once
// First start: the shared data folder receives the databases the program ships with.
#include <string>

// Copies every database file (.mdb, .adb) of sourceDir that the shared data folder (GetSharedDataFolder()) does
// not hold yet, creating the folder when needed. A file that is already there is the
// user's and is never replaced, not even by a newer shipped one. A file that cannot be
// copied is reported in a German message; the others are still copied. Returns the
// number of files copied.
int SeedSharedDataFolder(const std::string& sourceDir);
