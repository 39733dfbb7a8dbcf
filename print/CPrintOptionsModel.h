#pragma once
// What the print-option dialog of a chart kind shows and lets the user choose, without
// the window: which boxes are checked and enabled, when OK may be pressed, and the
// options word that OK hands to the print job and keeps in the settings file. The
// dialog only shows this model and passes the user's clicks to it.
#include <cstdint>
#include <optional>
#include <string>

#include "KzTypes.h"
#include "PrintOptions.h"
#include "PrinterSettings.h"

// The dialog of one chart kind: its offered bits and the settings value of its word.
struct PrintDialogKind {
    DWORD enabledMask;
    const char* valueName;
    bool transitLayout;  // the transit, forecast and directions layout
};

// The dialog for a chart kind, or none (no dialog and no print) for a kind without one.
std::optional<PrintDialogKind> PrintDialogKindFor(UINT chartKind);

// The stored word of a dialog; the default word when the file has none.
DWORD LoadPrintDialogOptions(const std::string& valueName);
// False when the settings file could not be written; the print still runs.
bool SavePrintDialogOptions(const std::string& valueName, DWORD word);

// The word the kind's dialog would confirm unchanged: the stored one as the dialog opens
// it. A print without the dialog (from the command line) takes this.
DWORD StoredPrintOptions(UINT chartKind);

class CPrintOptionsModel {
public:
    // The boxes of the dialog, each with the bit it carries (none for "Alles").
    enum class Box {
        Cover, Chart, DataSheet, Prologue, Meaning, Signs, Houses, Aspects, Epilogue,
        Contents, ShortForm, Frame, All, ChartData
    };

    CPrintOptionsModel(UINT chartKind, const PrintDialogKind& kind);

    // The word as the dialog opens with it (the stored one): the size goes to the size
    // slider, pulled into its range.
    void Open(DWORD storedWord);

    void Click(Box box, bool checked);
    void SetColour(bool colour);
    void SetSize(int percent);
    void SetChartScale(int scale);

    bool IsChecked(Box box) const;
    // The transit layout has no short form, no signs chapter and no epilogue.
    bool IsShown(Box box) const;
    bool IsEnabled(Box box) const;
    bool IsOkEnabled() const;
    bool IsColour() const { return (m_dwOptions & PrintOption::kColour) != 0; }
    int Size() const { return m_nSize; }
    int ChartScale() const { return m_nChartScaleShown; }
    // The word OK confirms: the option bits with the size in the high word.
    DWORD Confirmed() const;

    static DWORD BitOf(Box box);

private:
    static bool IsChapterBox(Box box);
    void SetBits(DWORD bits, bool on);
    bool ChaptersForcedOn() const;

    UINT m_nChartKind;
    PrintDialogKind m_kind;
    DWORD m_dwOptions = 0;  // low word only while the dialog is open
    int m_nSize = PrintOption::kMaxSize;
    int m_nChartScaleShown = 1;
};
