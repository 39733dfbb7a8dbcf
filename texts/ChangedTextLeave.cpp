/*
 * Asks whether a changed text should be kept and turns the answer into one of the caller's steps,
 * with an empty Question meaning that no box is shown.
 */
#include "ChangedTextLeave.h"

#include "MessageBox.h"

ChangedTextLeave::Home ChangedTextLeave::HomeOf(bool exportDocument, bool loaded)
{
    // An export counts as a file even when loaded is also true.
    if (exportDocument)
        return Home::File;
    return loaded ? Home::Database : Home::Nowhere;
}

bool ChangedTextLeave::FileWriteKeeps(Home home, bool wholeText) { return home == Home::File && wholeText; }

std::string ChangedTextLeave::Question(bool modified, Home home)
{
    if (!modified || home == Home::Nowhere)
        return {};
    return home == Home::File ? "Exportieren in Datei?"
                              : "Der Text wurde geändert.\nSoll er in der Text-Datenbank gespeichert werden?";
}

bool ChangedTextLeave::MayLeave(bool modified, Home home, const Steps& steps)
{
    const std::string question = Question(modified, home);
    if (question.empty())
        return true;
    switch (KzMessageBox(question, "Kairoscope", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: {
        // An unset step counts as a failed one: "Ja" then returns false and the text stays open.
        const std::function<bool()>& keep = home == Home::File ? steps.exportFile : steps.save;
        return keep && keep();
    }
    case IDNO:
        if (steps.drop)
            steps.drop();
        return true;
    default: return false;
    }
}
