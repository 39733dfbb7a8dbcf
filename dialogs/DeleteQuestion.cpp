/*
 * Composes the German confirmation texts for deleting a person or an empty group, without touching
 * any data.
 */
#include "DeleteQuestion.h"

#include "FormatText.h"

std::string DeleteQuestion::ForPerson(const std::string& displayName, int openCharts)
{
    std::string question = displayName.empty()
                               ? std::string("Soll die Person ohne Namen aus der Personen-Datenbank gelöscht werden?")
                               : FormatText("Soll „%s“ aus der Personen-Datenbank gelöscht werden?", displayName);
    // Singular and plural need separate sentences. A count of 0 adds nothing, so the question then
    // ends after its first sentence.
    if (openCharts == 1)
        question += "\n\nDas geöffnete Horoskop dieser Person wird geschlossen.";
    else if (openCharts > 1)
        question += FormatText("\n\nDie %d geöffneten Horoskope dieser Person werden geschlossen.", openCharts);
    return question;
}

std::string DeleteQuestion::ForGroup(const std::string& groupName)
{
    return FormatText("Soll die leere Gruppe „%s“ gelöscht werden?", groupName);
}
