/*
 * Builds the shared folder's path and the ephemeris search list from environment variables, read
 * anew on each call. With only HOME=/home/u set, the shared folder is
 * "/home/u/.local/share/Kairoscope Shared/".
 */
#include "SharedFolder.h"

#include <cstdlib>

const std::string g_strSharedFolder = "/Kairoscope Shared/";
const char* const kSystemEphemerisFolder = "/usr/share/libswe/ephe";

namespace {

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WithoutTrailingSlash(std::string path)
{
    // A lone "/" is kept, as stripping it would turn the root into an empty path.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

std::string GetCommonFilesDir()
{
    std::string dir = Env("KAIROSCOPE_COMMON_FILES");
    if (dir.empty())
        dir = Env("XDG_DATA_HOME");
    if (dir.empty()) {
        const std::string home = Env("HOME");
        if (!home.empty())
            dir = home + "/.local/share";
    }
    return WithoutTrailingSlash(dir);
}

std::string GetSharedDataFolder() { return GetCommonFilesDir() + g_strSharedFolder; }

std::string GetEphemerisPathList()
{
    // The colon separates the two folders of the list.
    return GetSharedDataFolder() + "Ephe:" + kSystemEphemerisFolder;
}
