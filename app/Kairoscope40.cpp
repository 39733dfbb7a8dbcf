// The main program. Its start-up finds and prepares the bundled data; its main window
// is not built yet, so it says so and ends with an error status instead of pretending
// to run.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "COrbisDoc.h"
#include "CRegistryDB.h"
#include "HouseSystem.h"
#include "SharedDataSeed.h"
#include "SharedFolder.h"

namespace {

// Where the program's own data files lie: KAIROSCOPE_DATA_DIR, else the build's folder.
std::string BundledDataFolder()
{
    if (const char* dir = std::getenv("KAIROSCOPE_DATA_DIR"); dir && *dir)
        return dir;
    return KZ_DATA_BUILD_DIR;
}

void Report(const char* what, const std::string& value)
{
    std::printf("  %-22s %s\n", what, value.empty() ? "(nicht gefunden)" : value.c_str());
}

}  // namespace

int main()
{
    COrbisDoc::LoadOrbTables(nullptr, -1, 1);
    LoadHouseSystemSetting();
    const int seeded = SeedSharedDataFolder(BundledDataFolder());
    LookUpSharedData();

    std::printf("Kairoscope40: Gemeinsamer Datenordner %s (%d Dateien neu angelegt)\n",
                GetSharedDataFolder().c_str(), seeded);
    Report("Orte-Datenbank:", g_strPlacesDb);
    Report("Personen-Datenbank:", g_strPersonsDb);
    Report("Ephemeriden:", GetEphemerisPathList());
    Report("Häusersystem:", g_strHouseSystem);
    std::fprintf(stderr,
                 "Kairoscope40: Das Programm hat noch kein Hauptfenster; es gibt noch nichts "
                 "anzuzeigen.\n(The program has no main window yet.)\n");
    return 1;
}
