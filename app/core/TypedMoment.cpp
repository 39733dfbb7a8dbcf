/*
 * Decides from plain values whether typed text is taken and whether a command waits for it.
 */
#include "TypedMoment.h"

#include "KzCommandIds.h"

namespace TypedMoment {

Field Judge(const std::string& shown, const std::string& typed, const std::string& problem)
{
    // Compared first, so unchanged text is never refused, even when problem is set.
    if (typed == shown)
        return Field::Shown;
    return problem.empty() ? Field::Take : Field::Refuse;
}

bool TakenBefore(int command, bool formatsText)
{
    if (formatsText)
        return false;
    switch (command) {
    case wxID_CUT:
    case wxID_COPY:
    case wxID_PASTE:
    case wxID_CLEAR:
    case wxID_SELECTALL:
    case wxID_UNDO:
    case wxID_REDO:
    case ID_TEXT_SAVE:
        return false;
    default: return true;
    }
}

// Refused text does not stop the command; only Kept does.
bool CommandGoesOn(int command, Outcome outcome) { return outcome != Outcome::Kept || command == ID_STEP_PAUSE; }

}  // namespace TypedMoment
