/*
 * Builds the contents of three linked selection lists from runs of string table entries. For picks
 * the combination for a text section, and small helpers mark each list as enabled with texts or
 * disabled without. The position of an entry in a list is its offset from the first string of its
 * run.
 */
#include "RadixSelectionLists.h"

#include <algorithm>

#include "StringTable.h"

namespace {

constexpr unsigned kFirstBodyText = 164;   // Sonne; Medium Coeli is 179
constexpr unsigned kFirstAspectText = 606;
constexpr unsigned kFirstHouseText = 140;
constexpr unsigned kFirstSignText = 152;
constexpr unsigned kPrologText = 818;
constexpr unsigned kEpilogText = 819;
constexpr unsigned kPrologKdText = 820;
constexpr int kBodies = 16;

// Needs the strings of a run to have consecutive ids in list order; a count of 0 gives an empty
// list.
std::vector<std::string> Texts(unsigned first, int count)
{
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(LoadKzString(first + static_cast<unsigned>(i)));
    return texts;
}

SelectionComboFill Enabled(std::vector<std::string> texts) { return {true, true, std::move(texts)}; }
// Touched but not enabled, so the combo is changed to an empty, disabled one; a default-made fill
// has touched false instead.
SelectionComboFill Disabled() { return {true, false, {}}; }

SelectionComboFill Bodies(int count, std::initializer_list<unsigned> extra = {})
{
    std::vector<std::string> texts = Texts(kFirstBodyText, count);
    // The extra entries go after the bodies so that body positions stay unchanged: with 13 bodies
    // the prologue is at 13 and the epilogue at 14.
    for (const unsigned id : extra)
        texts.push_back(LoadKzString(id));
    return Enabled(std::move(texts));
}

}  // namespace

SelectionFill RadixSelectionLists::For(SelectionTexts which, int firstBody)
{
    const SelectionComboFill aspects = Enabled(Texts(kFirstAspectText, 11));
    const SelectionComboFill houses = Enabled(Texts(kFirstHouseText, 12));
    const SelectionComboFill signs = Enabled(Texts(kFirstSignText, 12));
    switch (which) {
    case SelectionTexts::Transit:
        return {Bodies(13), aspects, Bodies(kBodies)};
    case SelectionTexts::PlanetOnly:
        return {Bodies(13, {kPrologText, kEpilogText}), Disabled(), Disabled()};
    case SelectionTexts::PlanetTexts:
        return {Bodies(kBodies, {kPrologText, kEpilogText}), Disabled(), Disabled()};
    case SelectionTexts::AspectTexts: {
        // An aspect pairs a body with one listed after it; no first body counts as Sonne.
        const int first = std::clamp(firstBody, 0, kBodies);
        // With first body 3 the second list starts at id 168 and holds 12 names, up to 179. From
        // body 15 on nothing follows, and max stops the count from going below 0 when first is 16.
        return {Bodies(kBodies), aspects,
                Enabled(Texts(kFirstBodyText + static_cast<unsigned>(first) + 1,
                              std::max(kBodies - 1 - first, 0)))};
    }
    case SelectionTexts::AspectTexts16:
        return {Bodies(kBodies), aspects, Bodies(kBodies)};
    case SelectionTexts::Prolog:
        return {Bodies(14), houses, Disabled()};
    case SelectionTexts::Houses:
        return {Bodies(13), houses, Disabled()};
    case SelectionTexts::SignTexts:
        return {Bodies(kBodies), signs, Disabled()};
    case SelectionTexts::Signs:
        return {Bodies(13), signs, Disabled()};
    case SelectionTexts::Planets16:
        // The two empty fills have touched false, which marks the first two combos as not changed
        // by this set.
        return {{}, {}, Bodies(kBodies)};
    }
    return {};
}

std::string RadixSelectionLists::PrologEntry() { return LoadKzString(kPrologKdText); }
