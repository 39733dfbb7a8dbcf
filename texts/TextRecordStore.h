#pragma once
// Writes a shown text back into its text table: an existing record is changed, a missing
// one added, and an empty text deletes the record. Each save is one transaction, so a
// failing database leaves the record as it was.
#include <string>

class CDaoDatabase;

struct TextSaveRequest {
    int textKind = 0;    // selects the table, as the text lookup does
    std::string textId;  // the nine-digit text number
    std::string title;   // as the control streamed it: RTF or plain text
    std::string text;
    bool contentEmpty = false;  // the control held nothing: the record goes
};

enum class TextSaveAction { Nothing, Updated, Added, Deleted };

struct TextSaveResult {
    TextSaveAction action = TextSaveAction::Nothing;
    std::string error;  // German, naming the file; empty on success
    bool ok() const { return error.empty(); }
};

class TextRecordStore {
public:
    // Opens the text database at path for the save.
    static TextSaveResult Save(const std::string& path, const TextSaveRequest& request);
    // On a database already open; path names it in a message.
    static TextSaveResult Save(CDaoDatabase& database, const std::string& path,
                               const TextSaveRequest& request);
};
