#pragma once
// Where the export and the HTML pages read interpretation texts: one record by text kind
// and nine-digit text number. The program reads the text database; tests hand in texts.
#include <optional>
#include <string>

struct TextRecord {
    std::string title;  // plain text or RTF as stored
    std::string text;
};

class TextSource {
public:
    virtual ~TextSource() = default;
    // The record, or nothing when the table has none. A failing database throws
    // CDaoException; Describe then names the file for the message.
    virtual std::optional<TextRecord> Find(int textKind, const std::string& textId) = 0;
    // The file the texts come from, for messages.
    virtual std::string Describe() const = 0;
};
