/*
 * Holds the fixed German words and line patterns, and builds the messages for failed reads and
 * writes and the questions asked before a save. Messages about a database failure pass the
 * exception through Reason, whose wording is set into the middle of a sentence that brings its own
 * full stop.
 */
#include "TextsStrings.h"

#include "CDaoException.h"
#include "DaoConstants.h"
#include "DaoErrorReason.h"
#include "FormatText.h"

namespace TextsStrings {

// Constants at namespace scope are local to their source file by default; the extern declarations
// in the header make these visible elsewhere, so a new one needs its declaration there too.
const char* const kNoTextTitle = "Kein Text vorhanden!";
const char* const kNoTextBody =
    "Für diese astrologische Konstellation ist kein Text vorhanden.\n"
    "Mit dem TextManager können Sie jeden Text ändern\n"
    "und fehlende Texte selbst schreiben.";

const char* const kFor = "für";
const char* const kBornOn = "geboren am";
const char* const kIn = "in";
const char* const kAt = "um";
const char* const kAnd = "und";
const char* const kForTheDay = "für den";
const char* const kFrom = "vom";
const char* const kUntil = "bis";
const char* const kOf = "von";

const char* const kTransitHousesHeading = "Die transitierenden Planeten in den Radixhäusern";
// The arguments are text, number, text, text, text, in this order; the third follows the number
// without a space.
const char* const kTransitHouseLine = "Transit %s im %d%s Haus vom %s bis %s";
const char* const kTransitAspectsHeading = "Liste der Transit Aspekte";
const char* const kTransitAspectLine = "Transit %s in %s mit Radix %s vom %s bis %s";
const char* const kDateRange = "vom %s bis %s";

const char* const kOnlyFormatChanged = "geändert sind nur Formatierung oder Zeilenumbrüche";

// The database engine takes an unknown column name for a parameter, so a file whose table lacks
// the expected columns can end in kTooFewParameters; it gets the same wording as an absent table.
std::string Reason(const CDaoException& e)
{
    // The shared reasons speak of the persons database where a table is missing.
    if (e.GetErrorCode() == DaoError::kNoSuchTable || e.GetErrorCode() == DaoError::kTooFewParameters)
        return "die Datei ist keine Text-Datenbank";
    return GermanDaoReason(e);
}

std::string SaveFailed(const std::string& textName, const std::string& path, const CDaoException& e)
{
    // The last sentence holds only if the failed write was undone, so the message belongs to
    // writes made in a transaction.
    return FormatText("Der Text „%s“ konnte nicht in der Text-Datenbank\n%s\ngespeichert werden: "
                      "%s.\nDie Datenbank bleibt unverändert.",
                      textName, path, Reason(e));
}

std::string TextChanged(const std::string& textName, const std::string& changes)
{
    // Each line in changes ends with its own line break, so the one after %s leaves an empty line
    // before the question.
    return FormatText("Der Text „%s“ wurde geändert, seit Sie ihn geöffnet haben (von einem zweiten "
                      "Kairoscope-Fenster oder einem anderen Programm):\n\n%s\nSoll Ihr Text diese Änderungen "
                      "überschreiben?\n\nJa: der Text wird so gespeichert, wie Sie ihn sehen.\n"
                      "Nein: diese Änderungen bleiben; Ihre übrigen Änderungen werden gespeichert.",
                      textName, changes);
}

std::string TextDeleted(const std::string& textName)
{
    // The answer Nein matches Reconcile, which then returns the absent record, so nothing is
    // written.
    return FormatText("Der Text „%s“ wurde gelöscht, seit Sie ihn geöffnet haben (von einem zweiten "
                      "Kairoscope-Fenster oder einem anderen Programm).\n\nSoll er mit Ihrem Text neu "
                      "gespeichert werden?\n\nJa: der Text wird so gespeichert, wie Sie ihn sehen.\n"
                      "Nein: er bleibt gelöscht.",
                      textName);
}

std::string ExportReadFailed(const std::string& path, const CDaoException& e)
{
    return FormatText("Die Texte für den Export lassen sich nicht aus der Text-Datenbank\n%s\n"
                      "lesen: %s.\nEs wurde nichts exportiert.",
                      path, Reason(e));
}

std::string PageReadFailed(const std::string& path, const CDaoException& e)
{
    return FormatText("Der Text lässt sich nicht aus der Text-Datenbank\n%s\nlesen: %s.", path,
                      Reason(e));
}

std::string PageWriteFailed(const std::string& path)
{
    // No exception is passed in, so the message names the page but gives no reason.
    return FormatText("Die Textseite\n%s\nließ sich nicht schreiben. Der Text wird nicht angezeigt.",
                      path);
}

}  // namespace TextsStrings
