#pragma once
// Which interpretation text the text window shows: a section (the bodies' meanings, the
// aspects, the houses, the signs), a chart kind whose text table it reads, and the
// positions chosen in its three lists (first body; aspect, house or sign; second body).
// The section and kind commands and the choices in the lists change it; each change lays
// the lists out anew and names the text they show. The window only puts that into its
// controls.
#include <string>

#include "RadixSelectionLists.h"

// The text a choice names: the table it is read from and its three object numbers
// (0 where a part is absent).
struct TextChoice {
    int textKind = 0;
    int first = 0;
    int second = 0;
    int third = 0;
    // The nine-digit text number.
    std::string TextId() const;
    bool operator==(const TextChoice&) const = default;
};

// The three lists as the window shows them: their entries, whether each is enabled, and
// the position selected in each (-1: none).
struct TextListsShown {
    SelectionFill lists;
    int body = -1;
    int second = -1;
    int partner = -1;
};

class TextSelection {
public:
    enum Section { kPlanets = 0, kAspects = 1, kHouses = 2, kSigns = 3 };
    enum Kind { kRadix = 0, kSolar, kLunar, kKombinKomposit, kSynastrie, kTransit, kSekDirektion };
    static constexpr int kSections = 4;
    static constexpr int kKinds = 7;

    // The text of list positions (-1: none) in a section of a kind: the first body, the
    // aspect, house or sign, and the second body as a body index.
    static TextChoice Compose(int section, int kind, int first, int second, int third);

    int CurrentSection() const { return m_section; }
    int CurrentKind() const { return m_kind; }
    // The position of the body list the commands are judged by (-1: none).
    int SavedBody() const { return m_bodySel; }

    // The section and kind commands.
    void SetSection(int section);
    void SetKind(int kind);
    // A choice that ended in the body list, the second list or the partner list.
    void ChooseBody(int position);
    void ChooseSecond(int position);
    void ChoosePartner(int position);

    // The section and kind commands are offered while the body list does not stand on
    // "Prolog", "Epilog" or "Prolog (K.D.)" of the 16-body lists: those entries have no
    // place in the lists of another section or kind.
    bool CommandsEnabled() const { return m_bodySel < 16; }

    // The lists for the current section and kind with the positions they show.
    TextListsShown Lists() const;
    // The text the lists show.
    TextChoice Text() const;
    // That text's factor as the data pane names it ("Saturn", "Sonne im Zeichen Widder",
    // "Sonne im 1. Haus", "Sonne Konjunktion Mond"), from the entries the lists show.
    std::string Name() const;

private:
    // The positions of the lists now, as the user sees them.
    void KeepShown(bool body, bool second, bool partner);

    int m_section = kPlanets;
    int m_kind = kRadix;
    int m_bodySel = 0;
    int m_secondSel = 0;
    int m_partnerSel = 0;
};
