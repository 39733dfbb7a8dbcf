#pragma once
// What the chart toolbar's choice and year combos list and which entry they select,
// without the window: the partner list and the person chooser from the persons
// database, the years, the lunar returns, the forecast ranges and the life years.
#include <string>
#include <vector>

#include "COleDateTime.h"
#include "MomentRecord.h"
#include "PersonList.h"

class CDaoDatabase;

// The texts of a combo and the entry to select (-1: none). Person lists carry the row
// ID of every entry in ids; the other lists leave ids empty.
struct ChoiceList {
    std::vector<std::string> texts;
    std::vector<long> ids;
    int selection = -1;
};


// A person list without its texts, for lists of any length: the persons' IDs in order
// (everybody, or everybody but the chart's person), the entry to select, and for each
// entry the row it shows, whose text EntryText makes when the entry is shown.
struct PersonEntries {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<long> ids;
    std::size_t skippedRow = kNone;  // the row left out
    int selection = -1;
    std::size_t RowOf(std::size_t entry) const { return entry < skippedRow ? entry : entry + 1; }
};

class RadixBarLists {
public:
    // The last year the year lists offer.
    static constexpr int kLastYear = 2099;
    // The lunar returns of one year the list can hold.
    static constexpr int kMaxLunarReturns = 14;
    static constexpr int kLifeYears = 90;

    // Every person (no group rows) of the database, by group name, name and first name.
    // Database failures throw CDaoException.
    static std::vector<PersonListRow> ReadPersons(CDaoDatabase& persons);
    // The partner stored in the person's row; when the row names none, the document's
    // partner. -1 when the row cannot be read after three attempts.
    static long ReadPartnerId(CDaoDatabase& persons, long personId, long documentPartnerId);

    // "Vorname Name", or whichever of the two is given; a single blank without either.
    static std::string DisplayText(const std::string& firstName, const std::string& name);
    // The display text with " (group)" when the group has a name.
    static std::string EntryText(const PersonListRow& row);
    // The length in bytes of EntryText, without making it.
    static std::size_t EntryLength(const PersonListRow& row);

    // The entries of PartnerList and PersonChooser, without their texts.
    static PersonEntries PartnerEntries(const std::vector<PersonListRow>& rows, long personId, long partnerId);
    static PersonEntries ChooserEntries(const std::vector<PersonListRow>& rows, long personId);

    // Everybody but the chart's person; the partner's entry is selected by its ID, the
    // first entry when the partner is not listed.
    static ChoiceList PartnerList(const std::vector<PersonListRow>& rows, long personId,
                                  long partnerId);
    // Everybody, the chart's person selected; nothing selected when it is not listed.
    static ChoiceList PersonChooser(const std::vector<PersonListRow>& rows, long personId);
    // The entry to select in a person list already shown (its ids in order): the chart's
    // person in the chooser; in the partner list the partner, else the first entry.
    static int PersonSelection(const std::vector<long>& ids, bool chooser, long personId, long partnerId);

    // "1950" ... "2099"; the chosen year selected, the birth year when it lies before.
    static ChoiceList Years(int birthYear, int chosenYear);
    // Date and time of the returns up to the first empty row; the index selected.
    static ChoiceList LunarReturns(const MomentRecord* returns, int rows, int index);
    // "8 Tage", "1 Monat", "1 Jahr"; range 0..2 selected.
    static ChoiceList ForecastRanges(int range);
    // "1. Lebensjahr" ... "90. Lebensjahr", further when the moment lies further: one day
    // after the birth stands for one year of life, so a moment n days after the birth
    // selects the entry numbered n + 1; a moment before the birth selects none.
    static ChoiceList LifeYears(const COleDateTime& birth, const COleDateTime& moment);
};
