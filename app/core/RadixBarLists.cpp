/*
 * Builds the toolbar's lists as texts plus the index to select. For persons, Entries collects the
 * IDs and notes the row left out, PersonSelection finds the index by ID, and WithTexts adds the
 * texts last, so long lists can do without them. The other lists make their texts directly, and an
 * index that fits no entry becomes -1 or, for years, the nearest end.
 */
#include "RadixBarLists.h"

#include <algorithm>
#include <cmath>

#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDaoGebDataInfo.h"
#include "CDateTime.h"
#include "StringTable.h"

namespace {

constexpr int kReadAttempts = 3;

// A selection that lies outside the list selects nothing.
int Within(int selection, std::size_t count)
{
    return selection >= 0 && static_cast<std::size_t>(selection) < count ? selection : -1;
}

PersonEntries Entries(const std::vector<PersonListRow>& rows, long personId, bool withPerson)
{
    PersonEntries entries;
    entries.ids.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // IDs are unique: the chart's person is one row at most.
        if (!withPerson && entries.skippedRow == PersonEntries::kNone && rows[i].id == personId) {
            // RowOf needs this position to shift the later entries: with row 2 left out, entry 1
            // is row 1 and entry 2 is row 3.
            entries.skippedRow = i;
            continue;
        }
        entries.ids.push_back(rows[i].id);
    }
    return entries;
}

ChoiceList WithTexts(const std::vector<PersonListRow>& rows, const PersonEntries& entries)
{
    ChoiceList list;
    list.ids = entries.ids;
    list.selection = entries.selection;
    list.texts.reserve(entries.ids.size());
    // The entries must come from these same rows in the same order, otherwise RowOf pairs an ID
    // with another person's text.
    for (std::size_t i = 0; i < entries.ids.size(); ++i)
        list.texts.push_back(RadixBarLists::EntryText(rows[entries.RowOf(i)]));
    return list;
}

}  // namespace

std::vector<PersonListRow> RadixBarLists::ReadPersons(CDaoDatabase& persons) { return ReadPersonList(persons); }

long RadixBarLists::ReadPartnerId(CDaoDatabase& persons, long personId, long documentPartnerId)
{
    long partner = -1;
    // The value -1 also means "not read yet", so an exception leads to the next attempt. A missing
    // row or a stored partner of 0 or less takes the document's partner, and with 7 there the loop
    // ends at once.
    for (int attempt = 0; attempt < kReadAttempts && partner == -1; ++attempt) {
        try {
            CDaoGebDataInfo rs(&persons);
            rs.SetFilter("ID = ?", {COleVariant(personId)});
            rs.Open();
            partner = rs.IsEOF() ? -1 : rs.m_Partner;
            if (partner <= 0)
                partner = documentPartnerId;
        } catch (const CDaoException&) {
            partner = -1;
        }
    }
    return partner;
}

std::string RadixBarLists::DisplayText(const std::string& firstName, const std::string& name)
{
    if (!firstName.empty() && !name.empty())
        return firstName + " " + name;
    if (!firstName.empty())
        return firstName;
    // The single blank keeps a nameless person's entry from being an empty text.
    return name.empty() ? " " : name;
}

std::string RadixBarLists::EntryText(const PersonListRow& row)
{
    std::string text = DisplayText(row.firstName, row.name);
    if (!row.group.empty())
        text += " (" + row.group + ")";
    return text;
}

std::size_t RadixBarLists::EntryLength(const PersonListRow& row)
{
    const std::size_t both = !row.firstName.empty() && !row.name.empty() ? 1 : 0;
    const std::size_t name = row.firstName.size() + row.name.size() + both;
    // Must stay in step with EntryText: the 1 is the blank of a nameless person, the 3 the space
    // and two parentheses. "Anna", "Berg" and group "Chor" give 9 + 4 + 3 = 16, the length of
    // "Anna Berg (Chor)".
    return (name == 0 ? 1 : name) + (row.group.empty() ? 0 : row.group.size() + 3);
}

// Selected by ID, never by text: "Anna Berg" would otherwise also match "Anna Bergmann"
// listed before her, and choosing the entry again would make that person the partner.
PersonEntries RadixBarLists::PartnerEntries(const std::vector<PersonListRow>& rows, long personId, long partnerId)
{
    PersonEntries entries = Entries(rows, personId, false);
    // The index is sought in the shortened ID list, so it counts entries, not rows. A partner
    // equal to the chart's person is not in it, and the first entry is selected.
    entries.selection = PersonSelection(entries.ids, false, personId, partnerId);
    return entries;
}

PersonEntries RadixBarLists::ChooserEntries(const std::vector<PersonListRow>& rows, long personId)
{
    PersonEntries entries = Entries(rows, personId, true);
    entries.selection = PersonSelection(entries.ids, true, personId, 0);
    return entries;
}

ChoiceList RadixBarLists::PartnerList(const std::vector<PersonListRow>& rows, long personId, long partnerId)
{
    return WithTexts(rows, PartnerEntries(rows, personId, partnerId));
}

ChoiceList RadixBarLists::PersonChooser(const std::vector<PersonListRow>& rows, long personId)
{
    return WithTexts(rows, ChooserEntries(rows, personId));
}

int RadixBarLists::PersonSelection(const std::vector<long>& ids, bool chooser, long personId, long partnerId)
{
    // A partner ID of 0 or less means no partner and is searched for as -1.
    const long wanted = chooser ? personId : (partnerId > 0 ? partnerId : -1);
    const auto at = std::find(ids.begin(), ids.end(), wanted);
    if (at != ids.end())
        return static_cast<int>(at - ids.begin());
    // Only the partner list falls back to its first entry; the chooser must not show a stranger as
    // the chart's person.
    return !chooser && !ids.empty() ? 0 : -1;
}

ChoiceList RadixBarLists::Years(int birthYear, int chosenYear)
{
    ChoiceList list;
    for (int year = birthYear; year <= kLastYear; ++year)
        list.texts.push_back(std::to_string(year));
    // With birth year 1950, 1987 gives index 37, 1940 is raised to 0, and 2105 gives 155, lowered
    // to the last index 149. A birth year after 2099 leaves the list empty and the selection at
    // -1.
    list.selection = std::max(chosenYear - birthYear, 0);
    if (list.selection >= static_cast<int>(list.texts.size()))
        list.selection = static_cast<int>(list.texts.size()) - 1;
    return list;
}

ChoiceList RadixBarLists::LunarReturns(const MomentRecord* returns, int rows, int index)
{
    ChoiceList list;
    // The bound is tested before the row is read, so the table is not read past its end; a day of
    // 0 marks the first empty row.
    for (int i = 0; i < std::min(rows, kMaxLunarReturns) && returns[i].nDay != 0; ++i) {
        const MomentRecord& r = returns[i];
        const COleDateTime moment(r.nYear, r.nMonth, r.nDay, r.nHour, r.nMinute, 0);
        list.texts.push_back(CDateTime::DateString(moment) + " " + CDateTime::TimeString(moment));
    }
    list.selection = Within(index, list.texts.size());
    return list;
}

ChoiceList RadixBarLists::ForecastRanges(int range)
{
    ChoiceList list;
    // The range is used as an index into this list, so the order of the three texts must stay.
    for (const unsigned id : {834u, 812u, 813u})
        list.texts.push_back(LoadKzString(id));
    list.selection = Within(range, list.texts.size());
    return list;
}

ChoiceList RadixBarLists::LifeYears(const COleDateTime& birth, const COleDateTime& moment)
{
    ChoiceList list;
    int shown = -1;
    // Rounded down, not cut off: half a day before the birth is -0.5 and becomes -1, no entry,
    // where a plain cast would give 0 and select the first year. 30.4 days after it gives index
    // 30, the 31st year.
    if (birth.GetStatus() == COleDateTime::valid && moment.GetStatus() == COleDateTime::valid)
        shown = static_cast<int>(std::floor((moment - birth).GetTotalDays()));
    // A person older than the usual list still finds the year shown in it.
    const std::string word = LoadKzString(825);
    // Index shown needs shown + 1 entries: 95 days after the birth make 96 entries instead of 90.
    for (int n = 1; n <= std::max(kLifeYears, shown + 1); ++n)
        list.texts.push_back(std::to_string(n) + ". " + word);
    list.selection = Within(shown, list.texts.size());
    return list;
}
