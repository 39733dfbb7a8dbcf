#pragma once
// Where the shared data lies: the shared data folder, the database of each kind in it
// (found by the first letter of its file name), the ephemeris folder, and whether a file
// can be read. The start-up fills the globals below once; every database user reads them.
#include <string>

#include "KzTypes.h"

// Full paths of the places database ('w') and the persons database ('p'); empty until
// the start-up has looked, and empty when there is none.
extern std::string g_strPlacesDb;
extern std::string g_strPersonsDb;
// Why there is no persons database to use although a file was found: the German message
// the start-up gave when it refused the file. Empty otherwise.
extern std::string g_strPersonsDbProblem;
// What to tell a user who asks for the persons while there is no persons database: the
// refusal above, or that none was found in the shared data folder.
std::string PersonsDatabaseUnavailable();
// Whether the HTML text view can be offered.
extern BOOL g_bBrowserInstalled;

// The number every opening of the persons, places or default text databases passes in
// its connect string. The files are not protected by it; it is kept so that all programs
// of the system open the databases alike.
constexpr int kDatabasePassword = 3948;

class CRegistryDB {
public:
    // The folder that holds the shared data folder, without a trailing separator.
    static std::string GetCommonFilesDir();
    // The file name (no folder) of the last file "<letter>*.mdb" in the shared data folder
    // under folder, in case-insensitive name order; letter and extension match in any
    // case. Text databases of groups are passed over. Empty when there is none.
    static std::string FindLastFile(const std::string& folder, char letter);
    // The full path of the database of that kind ('p' persons, 'w' places), or empty.
    static std::string FindDatabase(char letter);
    // The ephemeris folder "Ephe" in the shared data folder, without a trailing separator.
    static std::string GetEphePath();
    // No browser of its own is registered: empty.
    static std::string GetBrowserFolder();
    static BOOL CheckInternetExplorer();
    // ";PWD=<number>", the connect string of the databases.
    static std::string GetConnectString(int password = kDatabasePassword);

    // TRUE when path names a file that can be opened for reading; a folder gives FALSE.
    BOOL FileExists(const std::string& path) const;
};

// The start-up's look-up, in its order: whether the HTML text view can be offered, then
// the places and the persons database.
void LookUpSharedData();
