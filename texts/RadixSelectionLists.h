#pragma once
// What the three selection lists (first body, aspect/sign/house, second body) hold for
// each text section of a chart, shared by the chart toolbar's combos and the text window's
// lists: each asks for one of these sets and puts it into its lists, keeping the entries
// chosen before.
#include <string>
#include <vector>

struct SelectionComboFill {
    bool touched = false;   // whether the set changes this combo at all
    bool enabled = false;   // a disabled combo keeps no selection
    std::vector<std::string> texts;
};

struct SelectionFill {
    SelectionComboFill body;
    SelectionComboFill aspect;
    SelectionComboFill secondBody;
};

enum class SelectionTexts {
    Transit,       // 13 bodies, 11 aspects, 16 bodies
    PlanetOnly,    // 13 bodies, prologue and epilogue
    PlanetTexts,   // 16 bodies, prologue and epilogue
    AspectTexts,   // 16 bodies, 11 aspects, the bodies after the first one
    AspectTexts16, // 16 bodies, 11 aspects, 16 bodies
    Prolog,        // 14 bodies (to the part of fortune), 12 houses
    Houses,        // 13 bodies, 12 houses
    SignTexts,     // 16 bodies, 12 signs
    Signs,         // 13 bodies, 12 signs
    Planets16,     // the second body combo alone: 16 bodies
};

class RadixSelectionLists {
public:
    // The set of a text section; firstBody is the body chosen in the first combo, which
    // decides the second list of the aspect texts (only the bodies after it).
    static SelectionFill For(SelectionTexts which, int firstBody);
    // The entry the body list gains for the prologue of a combination chart.
    static std::string PrologEntry();
};
