#pragma once
// What GTK's own dialogs show (message boxes, the file chooser, the colour chooser):
// wxWidgets hands these to GTK, so the tests look at them through GTK itself, reached at
// run time in the toolkit the program has loaded (no GTK headers are needed to build).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/timer.h>

namespace kztest {

struct GtkDialogSeen {
    std::string type;                // "GtkMessageDialog", "GtkFileChooserDialog", ...
    std::string title;
    wxRect rect;                     // on the screen
    std::vector<std::string> texts;  // every label in it, buttons' included, without mnemonics
    bool Shows(const std::string& text) const;
};

// The shown GTK dialog of that type; nothing when none shows.
std::optional<GtkDialogSeen> FindGtkDialog(const std::string& type);

// The font the shown GTK font chooser holds, as GTK names it ("DejaVu Sans Mono Bold 11");
// empty when none shows.
std::string ChosenGtkFont();

// Acts on the GTK dialog of that type once it shows, from inside its loop. The action
// should end the dialog with a key and return without waiting, so that the dialog's own
// loop takes the key; a dialog still open a while later gets Escape again.
class GtkDialogActor {
public:
    GtkDialogActor(std::string type, std::function<void(const GtkDialogSeen&)> act);
    bool Done() const { return m_done; }

private:
    std::string m_type;
    std::function<void(const GtkDialogSeen&)> m_act;
    wxTimer m_timer;
    bool m_done = false;
    int m_ticksAfter = 0;
};

// The key pressed with the pointer inside the dialog (without a window manager the
// keyboard goes where the pointer is).
void PressKeyIn(const GtkDialogSeen& dialog, int key);

}  // namespace kztest
