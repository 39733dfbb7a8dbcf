#pragma once
// What GTK's own dialogs show (message boxes, the file chooser, the colour chooser):
// wxWidgets hands these to GTK, so the tests look at them through GTK itself, reached at
// run time in the toolkit the program has loaded (no GTK headers are needed to build).
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/timer.h>

#include "WindowWait.h"

namespace kztest {

struct GtkDialogSeen {
    std::string type;                // "GtkMessageDialog", "GtkFileChooserDialog", ...
    std::string title;
    wxRect rect;                     // on the screen
    std::vector<std::string> texts;  // every label in it, buttons' included, without mnemonics
    // Where on the screen each label stands (a button's label lies inside the button),
    // and the plain text entries (not spin buttons), in the order of the widget tree.
    std::vector<std::pair<std::string, wxRect>> labelRects;
    std::vector<wxRect> entries;
    bool Shows(const std::string& text) const;
    // The screen rectangle of the label with that text; empty when there is none.
    wxRect LabelRect(const std::string& text) const;
};

// The shown GTK dialog of that type; nothing when none shows.
std::optional<GtkDialogSeen> FindGtkDialog(const std::string& type);

// The font the shown GTK font chooser holds, as GTK names it ("DejaVu Sans Mono Bold 11");
// empty when none shows.
std::string ChosenGtkFont();
// The sample line the shown GTK font chooser previews the font with; empty when none shows.
std::string GtkFontPreviewText();

// Acts on the GTK dialog of that type once it shows and has settled, from inside its
// loop, once. The action should end the dialog with a key and return without waiting, so
// that the dialog's own loop takes the key; a dialog still open at the watchdog's bound
// fails the test and is closed.
class GtkDialogActor {
public:
    GtkDialogActor(std::string type, std::function<void(const GtkDialogSeen&)> act);
    bool Done() const { return m_watchdog.Answered(); }
    // Dispatches events until the dialog was acted on and is gone (failing otherwise).
    bool WaitGone() { return m_watchdog.WaitGone(); }

private:
    WindowWatchdog m_watchdog;
};

// A widget of a shown GTK dialog: its type, what it shows (a label's text, the labels
// inside a button, an entry's text) and its place on the screen.
struct GtkWidgetSeen {
    void* widget = nullptr;
    std::string type;
    std::string text;
    wxRect rect;
};
// The mapped widgets of the shown dialog of that type, in the dialog's order.
std::vector<GtkWidgetSeen> GtkWidgetsOf(const std::string& dialogType);
// The first of them of that type (or a type derived from it) showing the text; with
// suffix true, whose text ends with it.
std::optional<GtkWidgetSeen> FindGtkWidget(const std::string& dialogType, const std::string& widgetType,
                                           const std::string& text, bool suffix = false);
// The mouse moves onto the middle of the widget and clicks.
void ClickGtkWidget(const GtkWidgetSeen& widget);
// The page setup's paper list set to the paper of that name ("na_letter", "iso_a5"...),
// as choosing it from the list does; false when the list has no such paper.
bool ChoosePaperInPageSetup(const std::string& dialogType, const std::string& paperName);

// The key pressed with the pointer inside the dialog (without a window manager the
// keyboard goes where the pointer is).
void PressKeyIn(const GtkDialogSeen& dialog, int key);

// The colour chooser opened by open(), the colour's name ("#C000C0") typed into its
// "Farbname:" field and taken with "Auswählen", as a user does; the chooser photographed
// into shot when a path is given; openedOn, when given, gets what the field showed as the
// chooser opened ("#C000C0"). False when its field or button were not found or it stayed
// open.
bool ChooseColourInGtkChooser(const std::function<void()>& open, const std::string& typed,
                              const std::string& shot = {}, std::string* openedOn = nullptr);

}  // namespace kztest
