#pragma once
// The aspect and body switches of a chart window ("Ansicht > Aspekte", "Ansicht >
// Planeten" and the same buttons of the planet toolbar), without the window: which
// visibility flag of the layout a command flips, "Alle Planeten", and what the menus and
// buttons check and enable. The chart document's handlers call these, then recompute
// and redraw the chart.
#include "KzTypes.h"

class CChartDocument;

// The eleven aspect commands in aspect order (Konjunktion 0 ... Biquintil 10).
constexpr int kAspectCommands[11] = {3798, 3799, 3780, 3881, 3894, 3882, 3883, 3884, 3885, 3886, 3787};
constexpr int kAllBodiesCommand = 3901;
constexpr int kFirstBodyCommand = 3902;  // 3902 + b for body b = 0..15
constexpr int kLastBodyCommand = 3917;

// The aspect 0..10 of an aspect command; -1 for any other command.
int AspectOfCommand(int command);
// The body 0..15 of a body command; -1 for any other command ("Alle Planeten" too).
int BodyOfCommand(int command);

// The highlighted body for an entry of the chart toolbar's body combo: the entries after
// the sixteen bodies ("Prolog", "Epilog") highlight none.
int HighlightOfBodyChoice(int selection);

// The "Alle Planeten" states of the two charts, which the chart document keeps.
struct AllBodiesState {
    BOOL& first;   // all sixteen bodies of the first chart shown
    BOOL& second;  // the same of the second chart
};

class ChartVisibilityCommands {
public:
    // outerPlanets: the chart window's planet toolbar works on the second chart's bodies
    // ("Planeten außen").
    ChartVisibilityCommands(CChartDocument& doc, AllBodiesState allBodies, bool outerPlanets);

    // The body commands flip the second chart's flags: a two-chart kind with the planet
    // toolbar on the outer ring. Every other chart has one set of bodies to switch.
    bool ActsOnSecondChart() const;

    // Aspect k shown or hidden. It becomes the designer's aspect, and the aspect
    // selections and the highlighted body go (a hidden line cannot stay selected).
    void ToggleAspect(int aspect);
    // Body b of the chart the commands act on shown or hidden; the highlighted body and
    // the aspect selections go, as the aspect list is searched again.
    void ToggleBody(int body);
    // All sixteen bodies hidden when all were shown, else all shown; the designer's body
    // becomes "all".
    void ToggleAllBodies();
    // The aspect selections and the highlighted body dropped ("Alles anzeigen").
    void ClearSelections();

    // What the menus and the planet toolbar show. The update rules only read: the
    // "Alle Planeten" state is kept by the commands.
    bool AspectEnabled() const;
    bool AspectChecked(int aspect) const;
    bool BodyEnabled() const;
    bool BodyChecked(int body) const;
    bool AllBodiesChecked() const;

    // Both "Alle Planeten" states made true to the flags, which other windows (the
    // designer, the forecast settings, a new chart kind) change as well.
    void SyncAllBodies();

private:
    int* Flags() const;  // the flags of the chart the body commands act on

    CChartDocument& m_doc;
    AllBodiesState m_all;
    bool m_bOuter;
};
