#pragma once
// The file the chart picture is exported to: the path chosen in the save dialog, with
// ".gif" added when the file's own name has no extension. A dot in a folder's name does
// not count.
#include <string>

std::string GifExportPath(const std::string& chosen);
