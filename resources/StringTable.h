#pragma once
// The program's German texts by their string ids.
#include <string>

// The text of an id; empty when the table has no such id.
std::string LoadKzString(unsigned id);
bool HasKzString(unsigned id);
