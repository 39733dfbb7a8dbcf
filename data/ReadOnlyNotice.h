#pragma once
// Which databases the user has been told in this run cannot be written, so that no later
// step tells it again. A new start of the program forgets them (LookUpSharedData).
#include <string>

namespace ReadOnlyNotice {

void Told(const std::string& path);
bool WasTold(const std::string& path);
void ForgetAll();

}  // namespace ReadOnlyNotice
