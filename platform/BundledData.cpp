/*
 * Tries the environment variable first, then searches upward from the running program's own path;
 * neither function reports failure, and the last answer may name a folder that does not exist.
 */
#include "BundledData.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

std::string BundledDataFolder()
{
    if (const char* dir = std::getenv("KAIROSCOPE_DATA_DIR"); dir && *dir)
        return dir;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // The file name is arbitrary, since only its parent folder is used.
    return BundledDataFolderOf(error ? fs::current_path(error) / "program" : program);
}

std::string BundledDataFolderOf(const fs::path& program)
{
    const fs::path folder = program.parent_path();
    fs::path dir = folder;
    for (int up = 0; up < 3 && !dir.empty(); ++up, dir = dir.parent_path()) {
        for (const fs::path& candidate : {dir / "share" / "kairoscope", dir / "data-files"}) {
            std::error_code error;
            if (fs::is_directory(candidate, error))
                return candidate.string();
        }
        // The root is its own parent and would be searched again.
        if (dir == dir.root_path())
            break;
    }
    return (folder.parent_path() / "share" / "kairoscope").string();
}
