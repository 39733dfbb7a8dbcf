#pragma once
// Writes a shown text back into its text table: an existing record is changed, a missing
// one added, and an empty text deletes the record. Each save is one transaction, so a
// failing database leaves the record as it was. A record that another copy of the program
// (or another program) changed since the view read it is never overwritten unasked.
#include <functional>
#include <optional>
#include <string>

#include "CPersonForm.h"
#include "TextSource.h"

class CDaoDatabase;

struct TextSaveRequest {
    int textKind = 0;    // selects the table, as the text lookup does
    std::string textId;  // the nine-digit text number
    std::string title;   // as the table keeps it: RTF, or plain text in its stored form (StoredText)
    std::string text;
    bool contentEmpty = false;  // the control held nothing: the record goes
};

// The record as the view read it (nullopt: there was none): what the save compares with
// the record as it is now.
using TextAsRead = std::optional<TextRecord>;

enum class TextSaveAction { Nothing, Updated, Added, Deleted };

struct TextSaveResult {
    TextSaveAction action = TextSaveAction::Nothing;
    std::string error;  // German, naming the file; empty on success
    // The record as the save left it (nullopt: there is none): what the view shows next.
    std::optional<TextRecord> stored;
    // The user kept what the other copy changed: stored differs from what the view held.
    bool keptTheirs = false;
    bool ok() const { return error.empty(); }
};

// Asked with the German question that names the text by its title and what changed;
// Overwrite writes the view's text, KeepTheirs keeps the other copy's changes.
using TextChangedQuestion = std::function<RowChangedAnswer(const std::string& question)>;

class TextRecordStore {
public:
    // Opens the text database at path for the save. With asRead, a record changed since
    // then is written only as ask answers.
    static TextSaveResult Save(const std::string& path, const TextSaveRequest& request,
                               const TextAsRead* asRead = nullptr, const TextChangedQuestion& ask = {});
    // On a database already open; path names it in a message.
    static TextSaveResult Save(CDaoDatabase& database, const std::string& path,
                               const TextSaveRequest& request, const TextAsRead* asRead = nullptr,
                               const TextChangedQuestion& ask = {});
};
