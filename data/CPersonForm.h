#pragma once
// What the new/edit chart dialog writes: the person's texts and places as the dialog holds
// them, checked as a whole before anything is written, and stored with its group in one
// transaction, so a refused or failed save leaves the persons table as it was.
#include <functional>
#include <memory>
#include <string>

#include "COleDateTime.h"

class CDaoDatabase;

struct PersonPlace {
    std::string name;        // Geburtsort / Wohnort
    std::string country;
    std::string continent;
    long longitude = 0;      // arc seconds, east positive
    long latitude = 0;       // north positive
    std::string zoneName;    // "CEST"
    std::string zoneOffset;  // "GMT+02h00m"
    double zoneHours = 0.0;
    long placeNumber = 0;    // OrtsNummer

    bool IsFound() const { return !country.empty() && !continent.empty() && !name.empty(); }
    // The persons table's form "CEST (GMT+02h00m)".
    std::string ZoneText() const;
    void SetZoneText(const std::string& text);
    void Clear() { *this = PersonPlace(); }
};

// The user's answer when the row was changed elsewhere since it was loaded: Overwrite
// writes the form as it stands; KeepTheirs keeps what the other program changed and
// writes the rest of the form.
enum class RowChangedAnswer { Overwrite, KeepTheirs };
// Asked with the German question that names the person and what changed.
using RowChangedQuestion = std::function<RowChangedAnswer(const std::string& question)>;
// The question as a message box with "Ja" (overwrite) and "Nein" (keep theirs); "Nein" is
// the default, so that Return or a hasty click overwrites nobody's change.
RowChangedAnswer AskWhetherToOverwrite(const std::string& question);

class CPersonForm {
public:
    long personID = -1;     // -1: a new person
    std::string lastName;
    std::string firstName;
    std::string dateText;   // as the date edit shows it
    std::string timeText;
    long sex = -1;          // MW: -1 man, 0 woman
    std::string groupName;
    long personGroup = -1;  // Parent as loaded
    PersonPlace birth;
    PersonPlace residence;

    // Takes the place's data valid at moment from the places database.
    static bool LookupPlace(CDaoDatabase& placesDb, long placeNumber, const COleDateTime& moment,
                            PersonPlace& place);

    // The birth moment the texts name; invalid when they name none.
    COleDateTime BirthMoment() const;
    // Empty when the form can be written, else the German message that says what is
    // missing or wrong.
    std::string Validate() const;

    // Loads the row; FALSE when the person has none. The row as loaded is kept: another
    // program (a second copy of this one) may change it before the form is saved.
    bool Load(CDaoDatabase& persons, long id);
    // Validates, then writes the group (the one the name stands for, CGroupRows::FindTyped;
    // a new one when none) and the person, both names as the form holds them, an emptied
    // one too, in one transaction. Empty on success (personID then names the row),
    // else the German message; nothing is written then. A row that was changed or
    // deleted since Load is never overwritten unasked: ask gets the question (without
    // one, what the other program changed is kept).
    std::string Save(CDaoDatabase& persons, const RowChangedQuestion& ask = {});

    // What differs between the row as loaded and now, one German line per field
    // ("Vorname: „Sigmund“ → „Sigi“"); empty when nothing does.
    static std::string Differences(const CPersonForm& before, const CPersonForm& now);

    // "first name name", or the one that is set.
    std::string DisplayName() const;

private:
    void WriteRow(CDaoDatabase& persons, long group);
    // The form to write over the row as it is now: this one, or with the fields that
    // changed since Load taken from now, by the user's answer. False: nothing is to be
    // written (the row is gone and the user keeps it so); problem then says why.
    bool Reconcile(const CPersonForm* now, const RowChangedQuestion& ask, CPersonForm& toWrite,
                   std::string& problem) const;

    std::shared_ptr<const CPersonForm> m_loaded;  // the row as Load read it
};
