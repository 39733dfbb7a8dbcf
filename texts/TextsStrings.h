#pragma once
// The German texts of the text pages, the export and the save.
#include <string>

class CDaoException;

namespace TextsStrings {

// "Kein Text vorhanden!" and the hint to write the missing text with the TextManager.
extern const char* const kNoTextTitle;
extern const char* const kNoTextBody;

// Title page words.
extern const char* const kFor;         // "für"
extern const char* const kBornOn;      // "geboren am"
extern const char* const kIn;          // "in"
extern const char* const kAt;          // "um"
extern const char* const kAnd;         // "und"
extern const char* const kForTheDay;   // "für den"
extern const char* const kFrom;        // "vom"
extern const char* const kUntil;       // "bis"
extern const char* const kOf;          // "von"

// Forecast lists.
extern const char* const kTransitHousesHeading;
extern const char* const kTransitHouseLine;   // "Transit %s im %d%s Haus vom %s bis %s"
extern const char* const kTransitAspectsHeading;
extern const char* const kTransitAspectLine;  // "Transit %s in %s mit Radix %s vom %s bis %s"
extern const char* const kDateRange;          // "vom %s bis %s"

// Why a step on a text database failed, for the middle of a message.
std::string Reason(const CDaoException& e);
// "Der Text „<title>“ konnte nicht in der Text-Datenbank <path> gespeichert werden: <reason>. ..."
std::string SaveFailed(const std::string& textName, const std::string& path, const CDaoException& e);
// Another copy changed the text since it was read: the question before a save, with one
// line per field that changed ("Text: „…“ → „…“").
std::string TextChanged(const std::string& textName, const std::string& changes);
// The note on a field whose words stayed and whose formatting or line ends changed.
extern const char* const kOnlyFormatChanged;
// Another copy deleted it: the question before it is stored anew.
std::string TextDeleted(const std::string& textName);
// The texts of the export could not be read.
std::string ExportReadFailed(const std::string& path, const CDaoException& e);
// A text of an HTML page could not be read.
std::string PageReadFailed(const std::string& path, const CDaoException& e);
// The page file could not be written.
std::string PageWriteFailed(const std::string& path);

}  // namespace TextsStrings
