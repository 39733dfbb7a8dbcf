#pragma once
// What the new-group dialog writes: the group row of the typed name at the top level,
// and, when asked, an empty text database of that name for the group's texts. A group of
// that name that exists already is taken as it is (the dialog answers with its name); a
// text database that cannot be made is reported with what failed, and then neither the
// group row nor any path is written.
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
