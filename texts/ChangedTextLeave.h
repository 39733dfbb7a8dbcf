#pragma once
// Leaving a changed interpretation text, wherever the user leaves it: in the chart
// window's text mode (another factor, another page of the data pane, back to the
// picture, the chart or the program closed) and in the text window (another text, the
// window closed). An unchanged text is left without a word. A changed one is asked about:
// a text of the text database "Soll er in der Text-Datenbank gespeichert werden?", an
// export, which has no record, "Exportieren in Datei?". "Ja" saves (or exports) and leaves
// only when that worked; "Nein" drops the changes; "Abbrechen" keeps the text as it is.
#include <functional>
#include <string>

class ChangedTextLeave {
public:
    // Where a changed text can be kept.
    enum class Home {
        Database,  // the record of its text number
        File,      // an export: only a file the user chooses
        Nowhere,   // nothing was loaded: there is no text to keep
    };
    struct Steps {
        std::function<bool()> save;        // into the database; false: cancelled or refused
        std::function<bool()> exportFile;  // into a file; false: cancelled or not written
        std::function<void()> drop;        // the changes given up: the text counts as unchanged
    };

    // The home of a shown text: an export (it has no record) a file, a loaded record the
    // database; a view that loaded nothing has none and takes no typing.
    static Home HomeOf(bool exportDocument, bool loaded);
    // Whether writing the text into a file keeps it: only a text whose home is a file,
    // written whole. A copy of a database text, or a part of any text, leaves it changed.
    static bool FileWriteKeeps(Home home, bool wholeText);

    // The question for a text of that home; empty when leaving needs none.
    static std::string Question(bool modified, Home home);
    // True when the text may be left: unchanged, saved, exported or dropped as answered.
    static bool MayLeave(bool modified, Home home, const Steps& steps);
};
