#pragma once
// The texts of the chart printouts by their string ids: the program's string table where
// it holds the id, else the printouts' own German texts.
#include <string>

std::string PrintoutString(unsigned id);
