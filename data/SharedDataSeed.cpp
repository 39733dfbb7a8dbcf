#include "SharedDataSeed.h"

#include <cctype>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "MessageBox.h"
#include "SharedFolder.h"
#include "SystemReason.h"
#include "StringTable.h"
#include "DataStringIds.h"
#include "FormatText.h"

namespace fs = std::filesystem;

namespace {

void ReportCopyFailure(const std::string& file, const std::error_code& ec)
{
    KzMessageBox(FormatText(LoadKzString(IDS_SEED_COPY_FAILED), file, GetSharedDataFolder(),
                            GermanSystemReason(ec)),
                 "Kairoscope", MB_OK | MB_ICONWARNING);
}

void ReportFolderFailure(unsigned id, const std::string& folder, const std::error_code& ec)
{
    // A file of the folder's name makes the folder "exist" for the system.
    const std::string reason = ec == std::errc::file_exists ? "an seiner Stelle liegt etwas anderes"
                                                            : GermanSystemReason(ec);
    KzMessageBox(FormatText(LoadKzString(id), folder, reason), "Kairoscope",
                 MB_OK | MB_ICONWARNING);
}

// The copy is made under a temporary name and then linked to its final name, which
// fails when the name exists: a half-written file never appears under the real name,
// and a file the user put there meanwhile stays.
bool CopyIfMissing(const fs::path& source, const fs::path& target, std::error_code& ec)
{
    const fs::path temp = target.parent_path() /
                          (".seed-" + std::to_string(::getpid()) + "-" + target.filename().string());
    fs::remove(temp, ec);
    if (!fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec))
        return false;
    fs::create_hard_link(temp, target, ec);
    if (ec && ec != std::errc::file_exists) {
        // A file system without hard links: a plain copy that still refuses an
        // existing name.
        ec.clear();
        fs::copy_file(temp, target, fs::copy_options::none, ec);
    }
    std::error_code ignored;
    fs::remove(temp, ignored);
    if (ec == std::errc::file_exists) {
        ec.clear();
        return false;
    }
    return !ec;
}

// The program's data folder also holds the symbol font, which stays with the program.
bool IsDatabaseFile(const fs::path& path)
{
    std::string ext = path.extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".mdb" || ext == ".adb";
}

}  // namespace

int SeedSharedDataFolder(const std::string& sourceDir)
{
    const fs::path folder = GetSharedDataFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        ReportFolderFailure(IDS_SEED_FOLDER_FAILED, folder.string(), ec);
        return 0;
    }
    int copied = 0;
    for (const auto& entry : fs::directory_iterator(sourceDir, ec)) {
        if (!entry.is_regular_file() || !IsDatabaseFile(entry.path()))
            continue;
        const fs::path target = folder / entry.path().filename();
        if (fs::exists(fs::symlink_status(target)))
            continue;
        std::error_code copyError;
        if (CopyIfMissing(entry.path(), target, copyError))
            ++copied;
        else if (copyError)
            ReportCopyFailure(entry.path().filename().string(), copyError);
    }
    if (ec)
        ReportFolderFailure(IDS_SEED_SOURCE_FAILED, sourceDir, ec);
    return copied;
}
