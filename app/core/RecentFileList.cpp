/*
 * Keeps the recent file list as separate string values in the settings store, the vector's index 0
 * being File1.
 */
#include "RecentFileList.h"

#include "CSettingsStore.h"

namespace {

std::string ListKey() { return std::string(kProductKey) + "\\Recent File List"; }
std::string EntryName(int i) { return "File" + std::to_string(i + 1); }

}  // namespace

std::vector<std::string> LoadRecentFiles(const CSettingsStore& store)
{
    std::vector<std::string> files;
    std::string name;
    for (int i = 0; i < kRecentFileCount; ++i) {
        // A gap ends the list: with File1 and File3 stored, only File1 is returned.
        if (!store.ReadString(ListKey(), EntryName(i), name) || name.empty())
            break;
        files.push_back(name);
    }
    return files;
}

void SaveRecentFiles(CSettingsStore& store, const std::vector<std::string>& files)
{
    for (int i = 0; i < kRecentFileCount; ++i) {
        // Given two names, File3 and File4 are deleted if present, so a later load cannot bring
        // them back.
        if (i < static_cast<int>(files.size()))
            store.WriteString(ListKey(), EntryName(i), files[i]);
        else if (store.ValueExists(ListKey(), EntryName(i)))
            store.DeleteValue(ListKey(), EntryName(i));
    }
}
