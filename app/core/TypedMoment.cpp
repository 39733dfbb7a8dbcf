#include "TypedMoment.h"

#include "KzCommandIds.h"

namespace TypedMoment {

Field Judge(const std::string& shown, const std::string& typed, const std::string& problem)
{
    if (typed == shown)
        return Field::Shown;
    return problem.empty() ? Field::Take : Field::Refuse;
}

bool TakenBefore(int command)
{
    switch (command) {
    case ID_STEP_BACK:
    case ID_STEP_PAUSE:
    case ID_STEP_FORWARD:
    case ID_CALENDAR_STOP:
    case ID_TRANSIT_NOW:
        return true;
    default:
        return (command >= ID_KIND_RADIX && command <= ID_KIND_SEK_DIREKTION) ||
               (command >= ID_LUNAR_RETURN_FIRST && command <= ID_LUNAR_RETURN_LAST);
    }
}

bool CommandGoesOn(int command, Outcome outcome) { return outcome != Outcome::Kept || command == ID_STEP_PAUSE; }

}  // namespace TypedMoment
