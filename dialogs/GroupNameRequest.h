#pragma once
// What the group name dialog writes. A rename takes the group's own text database along to
// the new name, so that the group keeps its texts; it is refused, writing nothing, when
// another group has that name already (case does not count) or a file of the new text
// database's name exists. Creating adds a group row of a name no other group has.
#include <string>

class GroupNameRequest {
public:
    struct Outcome {
        bool done = false;
        std::string message;  // German, for the user; empty when done
    };

    static Outcome Rename(const std::string& personsPath, long groupID, const std::string& name);
    static Outcome Create(const std::string& personsPath, const std::string& name, long parent);
};
