#pragma once
// German texts into the window library: UTF-8 literals and string-table texts.
#include <string>

#include <wx/string.h>

#include "StringTable.h"

inline wxString Kz(const char* utf8) { return wxString::FromUTF8(utf8); }
inline wxString Kz(const std::string& utf8) { return wxString::FromUTF8(utf8); }
inline wxString KzText(unsigned id) { return wxString::FromUTF8(LoadKzString(id)); }
inline std::string Utf8(const wxString& text) { return text.utf8_string(); }
