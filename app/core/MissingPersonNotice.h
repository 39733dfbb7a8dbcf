#pragma once
// What a chart window says when its person is no longer in the persons database (deleted
// in another copy of the program since the chart opened): the person named, and the
// chart offered to close ("Ja") or to stay as it is ("Nein").
#include <string>

class MissingPersonNotice {
public:
    static std::string Question(const std::string& personName);
};
