#pragma once
// What the new-group dialog writes: the group row of the typed name at the top level,
// and, when asked, an empty text database of that name for the group's texts. A name that
// another group has already (case does not count) is refused with a message, as is a text
// database whose file exists already or cannot be made; then nothing is written.
#include <string>

class NewGroupRequest {
public:
    struct Outcome {
        bool written = false;     // a group row was added
        std::string groupName;    // the group the caller should show; empty on failure
        std::string textDbPath;   // the text database made; empty when none
        std::string message;      // German message for the user; empty on success
    };

    // The reserved groups of the program keep their own text databases.
    static bool AllowsTextDatabase(const std::string& name);
    // Runs the request against the persons database at personsPath. Database failures
    // are reported in the message, not thrown.
    static Outcome Run(const std::string& personsPath, const std::string& name, bool makeTextDb);
};
