/*
 * Turns a group's name into a path in the shared data folder and checks the file there before the
 * group's actions use it. Rename and Remove start from Find, which demands a verified text
 * database, while TextsOf refuses just the persons and places databases and files classified as
 * Other. No path is kept between calls.
 */
#include "GroupTextDatabase.h"

#include <filesystem>

#include "CRegistryDB.h"
#include "DatabaseCheck.h"
#include "SharedFolder.h"

namespace fs = std::filesystem;

namespace {

bool SameFile(const std::string& a, const std::string& b)
{
    // Compares the files themselves, so another spelling of the path or a link still matches; with
    // ec, an error such as a missing file gives false instead of an exception.
    std::error_code ec;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

}  // namespace

std::string GroupTextDatabase::PathFor(const std::string& group)
{
    if (group.empty() || group == "." || group == ".." ||
        group.find_first_of("/\\") != std::string::npos)
        return {};
    return GetSharedDataFolder() + group + ".mdb";
}

bool GroupTextDatabase::IsTextDatabase(const std::string& path)
{
    return !path.empty() && !SameFile(path, g_strPersonsDb) && !SameFile(path, g_strPlacesDb) &&
           IsTextDatabaseFile(path);
}

std::string GroupTextDatabase::Find(const std::string& group)
{
    const std::string path = PathFor(group);
    return IsTextDatabase(path) ? path : std::string();
}

std::string GroupTextDatabase::TextsOf(const std::string& group)
{
    const std::string path = PathFor(group);
    if (path.empty() || SameFile(path, g_strPersonsDb) || SameFile(path, g_strPlacesDb))
        return {};
    return ClassifyTextDatabaseFile(path) == TextDatabaseFile::Other ? std::string() : path;
}

GroupTextDatabase::RenameResult GroupTextDatabase::Rename(const std::string& oldGroup,
                                                          const std::string& newGroup)
{
    const std::string from = Find(oldGroup);
    if (from.empty())
        return RenameResult::NoFile;
    const std::string to = PathFor(newGroup);
    if (to.empty())
        return RenameResult::NoName;
    // symlink_status does not follow links, so even a dangling link at the new name counts as
    // taken. The test must precede fs::rename, which on POSIX replaces an existing file.
    std::error_code ec;
    // A name that differs only in case may name the same file on a folder that ignores case.
    if (fs::exists(fs::symlink_status(to, ec)) && !SameFile(from, to))
        return RenameResult::TargetExists;
    fs::rename(from, to, ec);
    return ec ? RenameResult::Failed : RenameResult::Renamed;
}

bool GroupTextDatabase::Remove(const std::string& group)
{
    const std::string path = Find(group);
    std::error_code ec;
    return !path.empty() && fs::remove(path, ec);
}
