#pragma once
// The file the text window exports to or imports from, with the format its filter
// chose. The program asks the user in the toolkit's file dialog; a test hands in its
// own answer.
#include <functional>
#include <optional>
#include <string>

class wxWindow;

struct RichFile {
    std::string path;
    bool plainText = false;  // the filter "Textdatei (*.txt)" was chosen
};

// Export: a name without a "." gets ".txt" or ".rtf" by the filter chosen.
std::string CompleteExportName(const std::string& path, bool plainText);

using RichFileChooser = std::function<std::optional<RichFile>(wxWindow* parent, bool save)>;

// None when the user cancelled. For an export the name is completed, and a file of that
// name is replaced only when the user says so.
std::optional<RichFile> ChooseRichFile(wxWindow* parent, bool save);
// Replaces the chooser (an empty one restores the dialog); returns the previous one.
RichFileChooser SetRichFileChooser(RichFileChooser chooser);
