#pragma once
// The save dialog of "Export Graphik": asks where the chart picture goes, proposing the
// chart kind's name in the current folder. Tests put an answer in the dialog's place
// (the system's file chooser cannot be driven from inside the program).
#include <functional>
#include <optional>
#include <string>

class wxWindow;

// The path the user chose, nothing when the dialog was cancelled.
using GifFileAsker = std::function<std::optional<std::string>(wxWindow* parent, const std::string& proposed)>;
std::optional<std::string> AskGifFileName(wxWindow* parent, const std::string& proposed);
// An empty asker puts the dialog back.
void SetGifFileAsker(GifFileAsker asker);
