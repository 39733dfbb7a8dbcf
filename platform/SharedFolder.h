#pragma once
// The folder the programs share their databases and ephemeris files in.
#include <string>

// The folder under which "Kairoscope Shared" lies, without a trailing slash:
// KAIROSCOPE_COMMON_FILES when set, else $XDG_DATA_HOME, else ~/.local/share.
std::string GetCommonFilesDir();

// The shared folder's name with a separator at both ends.
extern const std::string g_strSharedFolder;

// GetCommonFilesDir() + g_strSharedFolder.
std::string GetSharedDataFolder();

// The library path list handed to the ephemeris library: the shared folder's "Ephe"
// first, then where Debian installs the ephemeris files.
std::string GetEphemerisPathList();

extern const char* const kSystemEphemerisFolder;
