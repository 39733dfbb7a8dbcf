#pragma once
// Writes a rich text as RTF that older word processors read: a font table and a colour
// table of what the runs use, each paragraph opened with its alignment, each run with its
// character formatting. Characters outside ASCII are written as Windows-1252 bytes or as
// Unicode escapes with a stand-in; glyph codes of the program's symbol font as bytes in a
// symbol-charset font.
#include <string>

#include "RtfDocument.h"

std::string WriteRtf(const RtfDocument& document);
// As a stored text or a file has it: the last paragraph is closed by a paragraph mark, as
// word processors write it, which ReadStoredRtf takes off again, so that every paragraph,
// the empty ones at the end too, comes back.
std::string WriteStoredRtf(RtfDocument document);
