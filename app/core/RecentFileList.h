#pragma once
// The profile's list of recently opened files: "Recent File List" with "File1" (the
// newest) to "File4". Charts open by person ID and never enter it; the list is kept as
// it is stored.
#include <string>
#include <vector>

class CSettingsStore;

constexpr int kRecentFileCount = 4;

// The stored names, newest first; stops at the first missing or empty entry.
std::vector<std::string> LoadRecentFiles(const CSettingsStore& store);
// Stores the first four names and removes entries left over from a longer list.
void SaveRecentFiles(CSettingsStore& store, const std::vector<std::string>& files);
