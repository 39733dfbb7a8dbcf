#pragma once
// Values in a profile file of the form
//   [Section]
//   Key=Value
// Sections and keys are found in any case; a value keeps its text as written.
#include <string>

#include "KzTypes.h"

// Sets the key of the section, adding the section, the key or the file as needed. The
// file is replaced whole, so a failed write leaves the old one. FALSE when it could not
// be written.
BOOL WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);
// The key's text with blanks around it removed, or defaultValue when the file, the section
// or the key is missing.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& file);
