#pragma once
// Turns a stored RTF text into the plain text a reader sees: formatting, font and colour
// tables and document information fall away, escaped characters become UTF-8, and
// paragraph marks become line breaks.
#include <string>
#include <string_view>

// A value counts as RTF when it opens a group; anything else is taken as plain text.
bool IsRtfText(std::string_view value);

// The plain text of an RTF document, in UTF-8. Text that cannot be read as RTF yields
// what could be read up to the fault; it never throws.
std::string RtfToPlainText(std::string_view rtf);
