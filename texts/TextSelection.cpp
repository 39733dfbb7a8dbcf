#include "TextSelection.h"

#include <algorithm>

#include "CAstroCalc.h"
#include "CDao.h"

namespace {

constexpr int kObjectBody = 0;
constexpr int kObjectAspect = 1;
constexpr int kObjectHouse = 2;
constexpr int kObjectSign = 3;
constexpr int kPrologueObject = 51;
constexpr int kEpilogueObject = 52;
// The 13-body lists of Transit and Sekundär-Direktionen end in "Prolog" and "Epilog".
constexpr int kShortListPrologue = 13;
constexpr int kShortListEpilogue = 14;

// Transit and Sekundär-Direktionen compare two charts body by body: their lists hold the
// 13 bodies that move, and the partner list names every body of the other chart.
bool MovingBodiesOnly(int kind) { return kind >= TextSelection::kTransit; }
// Up to Kombin-Komposit an aspect pairs a body with one after it in the same chart.
bool PartnerAfterFirst(int kind) { return kind <= TextSelection::kKombinKomposit; }

SelectionTexts FillerOf(int section, int kind)
{
    switch (section) {
    case TextSelection::kAspects:
        if (PartnerAfterFirst(kind))
            return SelectionTexts::AspectTexts;
        return kind == TextSelection::kSynastrie ? SelectionTexts::AspectTexts16 : SelectionTexts::Transit;
    case TextSelection::kHouses:
        return MovingBodiesOnly(kind) ? SelectionTexts::Houses : SelectionTexts::Prolog;
    case TextSelection::kSigns:
        return MovingBodiesOnly(kind) ? SelectionTexts::Signs : SelectionTexts::SignTexts;
    default:
        return MovingBodiesOnly(kind) ? SelectionTexts::PlanetOnly : SelectionTexts::PlanetTexts;
    }
}

// A saved position the list does not have selects nothing.
int Shown(const SelectionComboFill& list, int saved)
{
    return list.enabled && saved >= 0 && saved < static_cast<int>(list.texts.size()) ? saved : -1;
}

int FirstPart(int section, int kind, int first)
{
    if (first < 0)
        return 0;
    if (section == TextSelection::kPlanets && MovingBodiesOnly(kind)) {
        if (first == kShortListPrologue)
            return kPrologueObject;
        if (first == kShortListEpilogue)
            return kEpilogueObject;
    }
    return CAstroCalc::GetTextObjectId(kObjectBody, first);
}

int SecondPart(int section, int second)
{
    if (second < 0)
        return 0;
    if (section == TextSelection::kHouses)
        return CAstroCalc::GetTextObjectId(kObjectHouse, second + 1);
    if (section == TextSelection::kSigns)
        return CAstroCalc::GetTextObjectId(kObjectSign, second);
    return CAstroCalc::GetTextObjectId(kObjectAspect, second);
}

}  // namespace

std::string TextChoice::TextId() const { return CDao::MakeTextId(first, second, third); }

TextChoice TextSelection::Compose(int section, int kind, int first, int second, int third)
{
    TextChoice choice;
    choice.textKind = CAstroCalc::MapKindIndex(kind);
    choice.first = FirstPart(section, kind, first);
    choice.second = SecondPart(section, second);
    choice.third = third < 0 ? 0 : CAstroCalc::GetTextObjectId(kObjectBody, third);
    return choice;
}

TextListsShown TextSelection::Lists() const
{
    TextListsShown shown;
    shown.lists = RadixSelectionLists::For(FillerOf(m_section, m_kind), m_bodySel);
    if (m_section == kPlanets && m_kind == kRadix)
        shown.lists.body.texts.push_back(RadixSelectionLists::PrologEntry());
    shown.body = Shown(shown.lists.body, m_bodySel);
    shown.second = Shown(shown.lists.aspect, m_secondSel);
    shown.partner = Shown(shown.lists.secondBody, m_partnerSel);
    return shown;
}

TextChoice TextSelection::Text() const
{
    const TextListsShown shown = Lists();
    switch (m_section) {
    case kPlanets:
        return Compose(m_section, m_kind, shown.body, -1, -1);
    case kAspects: {
        int partner = shown.partner;
        // The partner list starts after the first body (after Sonne while none is
        // chosen); no partner chosen names none, never the first body itself.
        if (PartnerAfterFirst(m_kind) && partner >= 0)
            partner += std::max(shown.body, 0) + 1;
        return Compose(m_section, m_kind, shown.body, shown.second, partner);
    }
    default:
        return Compose(m_section, m_kind, shown.body, shown.second, -1);
    }
}

std::string TextSelection::Name() const
{
    const TextListsShown shown = Lists();
    const auto entry = [](const SelectionComboFill& list, int position) {
        return list.enabled && position >= 0 && position < static_cast<int>(list.texts.size())
                   ? list.texts[static_cast<size_t>(position)]
                   : std::string();
    };
    std::string name = entry(shown.lists.body, shown.body);
    const auto add = [&name](const std::string& joint, const std::string& part) {
        if (!part.empty())
            name += (name.empty() ? "" : joint) + part;
    };
    switch (m_section) {
    case kPlanets: break;
    case kAspects:
        add(" ", entry(shown.lists.aspect, shown.second));
        add(" ", entry(shown.lists.secondBody, shown.partner));
        break;
    case kHouses: add(" im ", entry(shown.lists.aspect, shown.second)); break;
    default: add(" im Zeichen ", entry(shown.lists.aspect, shown.second)); break;
    }
    return name;
}

void TextSelection::KeepShown(bool body, bool second, bool partner)
{
    const TextListsShown shown = Lists();
    if (body)
        m_bodySel = shown.body;
    if (second)
        m_secondSel = shown.second;
    if (partner)
        m_partnerSel = shown.partner;
}

void TextSelection::SetSection(int section) { m_section = std::clamp(section, 0, kSections - 1); }

void TextSelection::SetKind(int kind)
{
    m_kind = std::clamp(kind, 0, kKinds - 1);
    // Houses and signs go on from what their lists show in the new kind: a body the
    // 13-body list lacks is no longer chosen.
    if (m_section == kHouses || m_section == kSigns)
        KeepShown(true, true, false);
}

// A choice keeps what the other lists showed when it was made, as the user saw them.
void TextSelection::ChooseBody(int position)
{
    if (m_section != kPlanets)
        KeepShown(false, true, m_section == kAspects);
    if (m_section == kHouses)
        m_partnerSel = 0;
    m_bodySel = position;
}

void TextSelection::ChooseSecond(int position)
{
    KeepShown(true, false, m_section == kAspects);
    if (m_section == kHouses)
        m_partnerSel = 0;
    m_secondSel = position;
}

void TextSelection::ChoosePartner(int position)
{
    KeepShown(true, true, false);
    m_partnerSel = position;
}
