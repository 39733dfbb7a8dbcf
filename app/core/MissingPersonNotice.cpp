/*
 * Puts the person's name into a fixed German question and returns the text; showing it and acting
 * on the answer lie with the caller.
 */
#include "MissingPersonNotice.h"

#include "FormatText.h"

std::string MissingPersonNotice::Question(const std::string& personName)
{
    return FormatText("Die Person „%s“ gibt es in der Personen-Datenbank nicht mehr; sie wurde wohl in einem "
                      "anderen laufenden Kairoscope gelöscht. Ihre Daten lassen sich daher nicht "
                      "bearbeiten.\n\nSoll ihr Horoskop geschlossen werden?",
                      personName);
}
