#pragma once
// One page of the orb editor without its window: the table as edited, the copy that
// "Rückgängig" returns to, and what each button and each left cell does to them and to
// the process-wide table.
#include <optional>
#include <string>

#include "OrbTableDefaults.h"

class COrbisPageModel {
public:
    // The page of table index (0 Radix, 1 Kombin/Komposit, 2 Synastrie, 3 Transit,
    // 4 Solar/Lunar); the working copy starts as the process-wide table.
    explicit COrbisPageModel(int tableIndex);

    int TableIndex() const { return m_nTable; }
    double Cell(int body, int aspect) const { return m_working[body * 11 + aspect]; }
    // The text a cell shows: one decimal, always with a point.
    std::string CellText(int body, int aspect) const { return FormatOrb(Cell(body, aspect)); }
    bool CanUndo() const { return m_bDirty; }

    // A cell was left with this text: a number (point or comma), 0 or nothing for 0.1.
    // Returns true when the stored value changed (Undo and Apply become available); a
    // text that is no allowed orb changes nothing (Refusal says why).
    bool LeaveCell(int body, int aspect, const std::string& text);
    // Empty when the text is an allowed orb, else the German message naming the cell
    // (body and aspect) and the allowed range.
    static std::string Refusal(int body, int aspect, const std::string& text);
    // On activation: the saved copy becomes the working copy.
    void Activate();
    // Leaving the page: the working copy goes into the process-wide table.
    void Deactivate() { Store(); }
    void Undo();
    // The built-in default of this page's table only; all charts recompute.
    void Standard();
    void Apply();
    // "Ok": as Apply; the caller closes the window.
    void Ok() { Store(); }

    // An orb wider than a whole circle could mean nothing more; a circle is the largest.
    static constexpr int kLargestOrb = 360;
    // The orb a cell's text stands for; none for a text that is no number, not finite,
    // negative or above the largest orb.
    static std::optional<double> ReadOrb(const std::string& text);
    static std::string FormatOrb(double value);
    // The table a page index means: 0 and anything above 6 Radix, 1 and 6 Kombin/Komposit,
    // 2 Synastrie, 3 Transit, 4 and 5 Solar/Lunar.
    static int TableOfPage(int index);

private:
    void Store();

    double m_working[kOrbTableSize];
    double m_saved[kOrbTableSize];
    int m_nTable;
    bool m_bDirty = false;
};
