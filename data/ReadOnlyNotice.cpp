#include "ReadOnlyNotice.h"

#include <set>

namespace {

std::set<std::string>& ToldPaths()
{
    static std::set<std::string> paths;
    return paths;
}

}  // namespace

namespace ReadOnlyNotice {

void Told(const std::string& path) { ToldPaths().insert(path); }

bool WasTold(const std::string& path) { return ToldPaths().count(path) != 0; }

void ForgetAll() { ToldPaths().clear(); }

}  // namespace ReadOnlyNotice
