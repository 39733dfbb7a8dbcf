/*
 * Keeps two sets of paths for the length of the run. Paths are compared as exact strings, so two
 * spellings of one file count as two.
 */
#include "ReadOnlyNotice.h"

#include <set>

namespace {

std::set<std::string>& ToldPaths()
{
    static std::set<std::string> paths;
    return paths;
}

std::set<std::string>& NothingStoredPaths()
{
    static std::set<std::string> paths;
    return paths;
}

}  // namespace

namespace ReadOnlyNotice {

void Told(const std::string& path) { ToldPaths().insert(path); }

bool WasTold(const std::string& path) { return ToldPaths().count(path) != 0; }

void ToldNothingIsStored(const std::string& path)
{
    // Keeps the second set a part of the first, so WasTold answers true for these paths too.
    Told(path);
    NothingStoredPaths().insert(path);
}

bool WasToldNothingIsStored(const std::string& path) { return NothingStoredPaths().count(path) != 0; }

void ForgetAll()
{
    ToldPaths().clear();
    NothingStoredPaths().clear();
}

}  // namespace ReadOnlyNotice
