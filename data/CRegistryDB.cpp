#include "CRegistryDB.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "DataStringIds.h"
#include "DatabaseCheck.h"
#include "FormatText.h"
#include "InterruptedWrite.h"
#include "ReadOnlyNotice.h"
#include "SharedFolder.h"
#include "StringTable.h"

namespace fs = std::filesystem;

std::string g_strPlacesDb;
std::string g_strPersonsDb;
std::string g_strPersonsDbProblem;
BOOL g_bBrowserInstalled = FALSE;

namespace {

std::string Lower(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "<letter>*.mdb" in any case; "w.mdb" matches 'w' too.
bool MatchesKind(const std::string& name, char letter)
{
    const std::string lower = Lower(name);
    return lower.size() >= 5 && lower[0] == std::tolower(static_cast<unsigned char>(letter)) &&
           lower.compare(lower.size() - 4, 4, ".mdb") == 0;
}

// Case-insensitive name order, names equal but for case in byte order, so that the
// choice does not depend on the order in which the folder lists its files.
bool NameOrder(const std::string& a, const std::string& b)
{
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
}

}  // namespace

std::string CRegistryDB::GetCommonFilesDir()
{
    return ::GetCommonFilesDir();
}

std::string CRegistryDB::FindLastFile(const std::string& folder, char letter)
{
    const fs::path dir = fs::path(folder + g_strSharedFolder);
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(typeError) && MatchesKind(name, letter))
            names.push_back(name);
    }
    // A group's text database may be named like a database of the kind ("Privat.mdb"); it
    // never stands in for the persons or places database.
    std::sort(names.begin(), names.end(), NameOrder);
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        if (!IsTextDatabaseFile((dir / *it).string()))
            return *it;
    return "";
}

std::string CRegistryDB::FindDatabase(char letter)
{
    const std::string folder = GetCommonFilesDir();
    const std::string name = FindLastFile(folder, letter);
    return name.empty() ? "" : folder + g_strSharedFolder + name;
}

std::string CRegistryDB::GetEphePath()
{
    return GetCommonFilesDir() + g_strSharedFolder + "Ephe";
}

std::string CRegistryDB::GetBrowserFolder()
{
    return "";
}

BOOL CRegistryDB::CheckInternetExplorer()
{
    // The HTML text view is drawn by the program's own HTML window, which is always there;
    // no outside browser has to be installed for it.
    return TRUE;
}

std::string CRegistryDB::GetConnectString(int password)
{
    return ";PWD=" + std::to_string(password);
}

BOOL CRegistryDB::FileExists(const std::string& path) const
{
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec))
        return FALSE;
    std::ifstream in(path, std::ios::binary);
    return in.is_open() ? TRUE : FALSE;
}

void LookUpSharedData()
{
    // A new start looks at the files afresh; the look-up below opens some of them already.
    ForgetInterruptedWrites();
    g_bBrowserInstalled = CRegistryDB::CheckInternetExplorer();
    g_strPlacesDb = CRegistryDB::FindDatabase('w');
    g_strPersonsDb = CRegistryDB::FindDatabase('p');
    g_strPersonsDbProblem.clear();
    ReadOnlyNotice::ForgetAll();
}

std::string PersonsDatabaseUnavailable()
{
    if (!g_strPersonsDbProblem.empty())
        return g_strPersonsDbProblem;
    return FormatText(LoadKzString(IDS_PERSONS_DB_MISSING), GetSharedDataFolder());
}
