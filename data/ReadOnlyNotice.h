#pragma once
// Which databases the user has been told in this run cannot be written, so that no later
// step tells it again. A new start of the program forgets them (LookUpSharedData).
#include <string>

namespace ReadOnlyNotice {

void Told(const std::string& path);
bool WasTold(const std::string& path);
// The user heard that the file takes no change at all (the start's message says that
// nothing is added or changed in it): a later step's notice of one write it missed is
// then left out.
void ToldNothingIsStored(const std::string& path);
bool WasToldNothingIsStored(const std::string& path);
void ForgetAll();

}  // namespace ReadOnlyNotice
