#pragma once
// The formatting commands of an interpretation text, the same wherever a text is written
// (the text window and the chart window's text mode): "Schrift..." (face and size),
// "Fett", "Kursiv", "Unterstrichen", "Durchgestrichen", "Farbe..." and the paragraph's
// "Links", "Zentriert", "Rechts". The toolkit's font chooser offers face, size and style
// only; underline, strike-out and colour are commands of their own.
#include <vector>

class wxMenu;
class wxRichTextCtrl;
class wxWindow;

class RichFormatCommands {
public:
    static constexpr int kFont = 57696;
    static constexpr int kBold = 32793;
    static constexpr int kItalic = 32794;
    static constexpr int kUnderline = 32796;
    static constexpr int kStrikeOut = 32797;
    static constexpr int kColour = 32798;
    static constexpr int kAlignLeft = 32859;
    static constexpr int kAlignCentre = 32860;
    static constexpr int kAlignRight = 32858;

    // All of them, in the order of the menu.
    static const std::vector<int>& All();
    static bool IsFormatCommand(int command);
    // The toolkit's id of a command ("Schrift" is the toolkit's own) and back.
    static int WxId(int command);
    static int CommandOf(int wxId);

    // The command on the selection, or without one on what is typed next; false when the
    // user cancelled its dialog. A change marks the text as changed.
    static bool Apply(wxRichTextCtrl& text, int command, wxWindow* dialogParent);
    // "Schrift...", then the submenus "Format" and "Absatz", appended to the menu.
    static void AppendTo(wxMenu& menu);
};
