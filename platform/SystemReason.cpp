/*
 * Maps an error code to a short German phrase by its errno value, falling back to the number for
 * values without a phrase.
 */
#include "SystemReason.h"

#include <cerrno>

std::string GermanSystemReason(const std::error_code& ec)
{
    // Numbers mean errno values only in these two categories; another category may use the same
    // number for something else, so its own message is returned.
    if (ec.category() != std::generic_category() && ec.category() != std::system_category())
        return ec.message();
    switch (ec.value()) {
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "das Dateisystem ist schreibgeschützt";
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EDQUOT:
        return "das Speicherkontingent ist erschöpft";
    case ENOENT:
        return "nicht vorhanden";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
        return "ist ein Ordner";
    case EEXIST:
        return "ist schon vorhanden";
    case EIO:
        return "Ein-/Ausgabefehler";
    case ENAMETOOLONG:
        return "der Name ist zu lang";
    case ELOOP:
        return "zu viele symbolische Verknüpfungen";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    default:
        return "Systemfehler " + std::to_string(ec.value());
    }
}
