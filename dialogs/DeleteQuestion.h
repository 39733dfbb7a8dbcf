#pragma once
// The question "Löschen" asks in the open-chart dialog. It names what goes: the person by
// first and last name, and how many open chart windows of theirs close with them; or the
// empty group by its name. The dialog asks it with "Nein" as the default answer, so that
// Return alone deletes nothing.
#include <string>

class DeleteQuestion {
public:
    static std::string ForPerson(const std::string& displayName, int openCharts);
    static std::string ForGroup(const std::string& groupName);
};
