/*
 * Moves a person's data between the dialog and the persons table. Load fills the form and keeps a
 * snapshot of the row in m_loaded; Save validates, reads the row again and has Reconcile weigh
 * snapshot, current row and form before WriteRow stores the result. The table kFields drives both
 * the comparison and the merge, so the question shown and the fields taken over rest on the same
 * tests. The question comes before the transaction opens, and the row is read once more inside it;
 * a row that has changed again sends Save back to the question.
 */
#include "CPersonForm.h"

#include <cstdio>
#include <cwchar>
#include <optional>

#include "CDaoGebDataInfo.h"
#include "CDaoRecordset.h"
#include "CDaoTransaction.h"
#include "CDateTime.h"
#include "CDateTimeCheck.h"
#include "CEditDateKeys.h"
#include "CEditTimeKeys.h"
#include "CGroupRows.h"
#include "CTimeZone.h"
#include "DaoErrorReason.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "UnsavedResidenceZones.h"

namespace {
constexpr unsigned IDS_NEED_NAME = 9310;
constexpr unsigned IDS_NO_BIRTH_PLACE = 9313;
constexpr unsigned IDS_NO_BIRTH_ZONE = 9314;
constexpr unsigned IDS_NEED_GROUP = 9315;
constexpr unsigned IDS_SAVE_FAILED = 9430;
constexpr unsigned IDS_NO_RESIDENCE_ZONE = 9318;
// Filled with two texts: the person's name, then the lines that Differences builds.
constexpr unsigned IDS_ROW_CHANGED_ASK = 9490;
constexpr unsigned IDS_ROW_DELETED_ASK = 9491;
constexpr unsigned IDS_ROW_DELETED_KEPT = 9492;
// The person dialog's group field, as its messages name it.
constexpr const char* kGroupField = "Gruppe";

std::wstring Wide(const std::string& utf8)
{
    std::wstring out;
    for (unsigned char c : utf8)
        out += static_cast<wchar_t>(c);  // the date and time texts are ASCII
    return out;
}

// The offset decides, not the zone's name: "GMT+02h00m" passes, while a name with an empty offset
// does not.
bool ZoneKnown(const PersonPlace& place)
{
    return !place.zoneOffset.empty() && place.zoneOffset.find("GMT") != std::string::npos;
}

// Gives "Wien, Austria, CET (GMT+01h00m)"; without a country its comma goes too, leaving "Wien,
// CET (GMT+01h00m)".
std::string PlaceText(const PersonPlace& p)
{
    return p.name + (p.country.empty() ? "" : ", " + p.country) + ", " + p.ZoneText();
}

// A residence's offset is brought up to date whenever a chart opens: that is no one's edit.
bool SamePlace(const PersonPlace& a, const PersonPlace& b, bool withOffset)
{
    // withOffset governs zoneHours alone. The zone text is compared in either case, so a residence
    // whose zone name or GMT part differs still counts as changed.
    return a.name == b.name && a.country == b.country && a.continent == b.continent &&
           a.longitude == b.longitude && a.latitude == b.latitude && a.ZoneText() == b.ZoneText() &&
           a.placeNumber == b.placeNumber && (!withOffset || a.zoneHours == b.zoneHours);
}

// One field of the form as the user sees it, and how to take it over from another form.
struct FormField {
    const char* label;
    std::string (*text)(const CPersonForm&);
    // May test more or less than text shows: places also differ by coordinates or place number,
    // which the question does not print.
    bool (*same)(const CPersonForm&, const CPersonForm&);
    void (*take)(CPersonForm& to, const CPersonForm& from);
};

// Differences and Reconcile both walk this table, and its order is the order of the lines in the
// question. A field added to the form needs an entry here, otherwise a change made to it elsewhere
// is neither reported nor kept.
const FormField kFields[] = {
    {"Name", [](const CPersonForm& f) { return f.lastName; },
     [](const CPersonForm& a, const CPersonForm& b) { return a.lastName == b.lastName; },
     [](CPersonForm& to, const CPersonForm& from) { to.lastName = from.lastName; }},
    {"Vorname", [](const CPersonForm& f) { return f.firstName; },
     [](const CPersonForm& a, const CPersonForm& b) { return a.firstName == b.firstName; },
     [](CPersonForm& to, const CPersonForm& from) { to.firstName = from.firstName; }},
    {"Geschlecht", [](const CPersonForm& f) { return std::string(f.sex != 0 ? "männlich" : "weiblich"); },
     [](const CPersonForm& a, const CPersonForm& b) { return a.sex == b.sex; },
     [](CPersonForm& to, const CPersonForm& from) { to.sex = from.sex; }},
    {"Datum", [](const CPersonForm& f) { return f.dateText; },
     [](const CPersonForm& a, const CPersonForm& b) { return a.dateText == b.dateText; },
     [](CPersonForm& to, const CPersonForm& from) { to.dateText = from.dateText; }},
    {"Zeit", [](const CPersonForm& f) { return f.timeText; },
     [](const CPersonForm& a, const CPersonForm& b) { return a.timeText == b.timeText; },
     [](CPersonForm& to, const CPersonForm& from) { to.timeText = from.timeText; }},
    {"Geburtsort", [](const CPersonForm& f) { return PlaceText(f.birth); },
     [](const CPersonForm& a, const CPersonForm& b) { return SamePlace(a.birth, b.birth, true); },
     [](CPersonForm& to, const CPersonForm& from) { to.birth = from.birth; }},
    {"Wohnort", [](const CPersonForm& f) { return PlaceText(f.residence); },
     [](const CPersonForm& a, const CPersonForm& b) { return SamePlace(a.residence, b.residence, false); },
     [](CPersonForm& to, const CPersonForm& from) { to.residence = from.residence; }},
    {kGroupField, [](const CPersonForm& f) { return f.groupName; },
     [](const CPersonForm& a, const CPersonForm& b) { return a.personGroup == b.personGroup; },
     [](CPersonForm& to, const CPersonForm& from) {
         // Groups are compared by number but Save looks the group up by name, so name and number
         // have to move together.
         to.groupName = from.groupName;
         to.personGroup = from.personGroup;
     }},
};
}  // namespace

std::string PersonPlace::ZoneText() const
{
    return zoneName + " (" + zoneOffset + ")";
}

void PersonPlace::SetZoneText(const std::string& text)
{
    // Both parts are emptied first, so that nothing of the previous zone can outlast the new text.
    zoneName.clear();
    zoneOffset.clear();
    CTimeZone::ParseZoneText(text, &zoneName, &zoneOffset, nullptr, nullptr);
}

// An empty name after the query means that the place was not found. Everything is read into locals
// first, so place keeps its old contents when the result is false.
bool CPersonForm::LookupPlace(CDaoDatabase& placesDb, long placeNumber, const COleDateTime& moment,
                              PersonPlace& place)
{
    std::string zone, name, country, continent;
    long lon = 0, lat = 0;
    CTimeZone::QueryPlace(&placesDb, placeNumber, moment, zone, &name, &lon, &lat, &country,
                          &continent);
    if (name.empty())
        return false;
    place.Clear();
    CTimeZone::ParseZoneText(zone, &place.zoneName, &place.zoneOffset, nullptr, nullptr);
    // The hours are worked out from the whole zone text and the longitude, not from the parsed
    // offset.
    place.zoneHours = CTimeZone::ZoneHours(zone, lon);
    place.name = name;
    place.longitude = lon;
    place.latitude = lat;
    place.country = country;
    place.continent = continent;
    place.placeNumber = placeNumber;
    return true;
}

COleDateTime CPersonForm::BirthMoment() const
{
    const CEditDateKeys date = CEditDateKeys::ForLocale();
    const CEditTimeKeys time = CEditTimeKeys::ForLocale();
    const std::wstring d = Wide(dateText), t = Wide(timeText);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    // The date parts are read from a text of exactly ten characters; a shorter or longer one, an
    // empty one included, ends here as invalid.
    if (d.size() != 10)
        return invalid;
    const int hour = time.GetHour(t), minute = time.GetMinute(t);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return invalid;
    return COleDateTime(date.GetYear(d), date.GetMonth(d), date.GetDay(d), hour, minute, 0);
}

// The checks run in a fixed order and the first failure is the one reported. One of the two names
// is enough, and Save relies on this check before it touches the database.
std::string CPersonForm::Validate() const
{
    if (lastName.empty() && firstName.empty())
        return LoadKzString(IDS_NEED_NAME);
    // The edits keep what was typed; a date or time that does not exist stops here.
    if (std::string problem = CDateTimeCheck::CheckDate(CEditDateKeys::ForLocale(), Wide(dateText));
        !problem.empty())
        return problem;
    if (std::string problem = CDateTimeCheck::CheckTime(CEditTimeKeys::ForLocale(), Wide(timeText));
        !problem.empty())
        return problem;
    if (!birth.IsFound())
        return LoadKzString(IDS_NO_BIRTH_PLACE);
    if (!ZoneKnown(birth))
        return LoadKzString(IDS_NO_BIRTH_ZONE);
    // A residence without a country passes, because WriteRow can put the birth place in its stead;
    // one with a country must have a known zone of its own.
    if (!residence.country.empty() && !ZoneKnown(residence))
        return LoadKzString(IDS_NO_RESIDENCE_ZONE);
    if (groupName.empty())
        return LoadKzString(IDS_NEED_GROUP);
    return {};
}

// When no row matches, the form is left untouched. Rows marked as Folder are filtered out, so the
// ID of a group does not load as a person.
bool CPersonForm::Load(CDaoDatabase& persons, long id)
{
    CDaoGebDataInfo rs(&persons);
    rs.SetFilter("ID = ? AND Folder = False", {COleVariant(id)});
    rs.Open();
    if (rs.IsEOF())
        return false;
    personID = rs.m_ID;
    lastName = rs.m_Name;
    firstName = rs.m_Vorname;
    dateText = CDateTime::DateString(rs.m_Geburtsdatum);
    timeText = CDateTime::TimeString(rs.m_Zeit);
    sex = rs.m_MW;
    personGroup = rs.m_Parent;
    // The two empty texts stand for zone name and offset, which SetZoneText fills from the stored
    // zone text just below.
    birth = {rs.m_Geburtsort, rs.m_Land, rs.m_Kontinent, rs.m_Lang, rs.m_Lat, "", "", rs.m_TimeZone,
             rs.m_GebOrtNumber};
    birth.SetZoneText(rs.m_ZeitZone);
    residence = {rs.m_Wohnort, rs.m_WohnLand, rs.m_WohnKontinent, rs.m_WohnLang, rs.m_WohnLat, "", "",
                 rs.m_WohnTimeZone, rs.m_WohnOrtNummer};
    residence.SetZoneText(rs.m_WohnZeitZone);
    GroupRow group;
    groupName = CGroupRows::FindByNumber(persons, personGroup, group) ? group.name : "";
    CPersonForm loaded = *this;
    // The snapshot drops its own pointer to an earlier snapshot; otherwise each further Load on
    // the same form would lengthen a chain of old rows kept in memory.
    loaded.m_loaded.reset();
    m_loaded = std::make_shared<const CPersonForm>(std::move(loaded));
    return true;
}

std::string CPersonForm::Differences(const CPersonForm& before, const CPersonForm& now)
{
    std::string lines;
    for (const FormField& f : kFields)
        if (!f.same(before, now))
            lines += std::string(f.label) + ": „" + f.text(before) + "“ → „" + f.text(now) + "“\n";
    return lines;
}

// Any result but IDYES counts as KeepTheirs, so overwriting takes an explicit yes.
RowChangedAnswer AskWhetherToOverwrite(const std::string& question)
{
    return KzMessageBox(question, "Kairoscope", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES
               ? RowChangedAnswer::Overwrite
               : RowChangedAnswer::KeepTheirs;
}

// Compares three states: m_loaded is the row as first read, now the row as it stands (null when it
// is gone), and this form the user's version. It writes nothing itself and leaves the form alone;
// the outcome goes into toWrite or problem.
bool CPersonForm::Reconcile(const CPersonForm* now, const RowChangedQuestion& ask, CPersonForm& toWrite,
                            std::string& problem) const
{
    toWrite = *this;
    if (!m_loaded)
        return true;  // a new person: nobody else knows its row
    // The name comes from the snapshot, so the question names the person as loaded even when the
    // user has since retyped the name.
    const std::string who = m_loaded->DisplayName();
    if (!now) {
        const std::string question = FormatText(LoadKzString(IDS_ROW_DELETED_ASK), who);
        if (ask && ask(question) == RowChangedAnswer::Overwrite) {
            // No row carries this ID, so the filter in WriteRow finds nothing and it adds a row;
            // the person gets a new number.
            toWrite.personID = -1;  // stored anew
            return true;
        }
        problem = FormatText(LoadKzString(IDS_ROW_DELETED_KEPT), who);
        return false;
    }
    const std::string changes = Differences(*m_loaded, *now);
    if (changes.empty())
        return true;
    const std::string question = FormatText(LoadKzString(IDS_ROW_CHANGED_ASK), who, changes);
    if (ask && ask(question) == RowChangedAnswer::Overwrite)
        return true;
    // Fields changed elsewhere win even where the user edited them too. Loaded "Sigmund", now
    // "Sigi", form "S.": "Sigi" is written. A birth date changed in the form alone stays as typed,
    // because snapshot and current row agree on it.
    for (const FormField& f : kFields)
        if (!f.same(*m_loaded, *now))
            f.take(toWrite, *now);
    return true;
}

std::string CPersonForm::Save(CDaoDatabase& persons, const RowChangedQuestion& ask)
{
    if (std::string problem = Validate(); !problem.empty())
        return problem;
    // Loads into a separate form, so the user's entries survive the reading. The result is empty
    // both for a new person and for a row that has been deleted; m_loaded tells the two apart.
    const auto readNow = [&](std::optional<CPersonForm>& now) {
        now.reset();
        CPersonForm row;
        if (m_loaded && row.Load(persons, personID))
            now = row;
    };
    try {
        // The question is asked with no lock held; should the row change once more before
        // the transaction, it is asked again about that.
        std::optional<CPersonForm> asked;
        readNow(asked);
        for (;;) {
            CPersonForm toWrite;
            std::string problem;
            // Each pass starts again from the form as typed, so an answer given in an earlier pass
            // leaves no trace in toWrite.
            if (!Reconcile(asked ? &*asked : nullptr, ask, toWrite, problem))
                return problem;
            // The other copy's name beside this one's emptied first name leaves no name.
            if (toWrite.lastName.empty() && toWrite.firstName.empty())
                return LoadKzString(IDS_NEED_NAME);
            CDaoTransaction transaction(persons);
            std::optional<CPersonForm> now;
            readNow(now);
            // Compares the row inside the transaction with the one the user was asked about. A row
            // that vanished, came back or differs in a field makes the answer outdated, so the
            // transaction is given up before the next question. New persons skip this test.
            if (m_loaded && (now.has_value() != asked.has_value() ||
                             (now && !Differences(*asked, *now).empty()))) {
                transaction.Rollback();
                asked = now;
                continue;
            }
            // A name that differs from a group's only in case files the person there.
            GroupRow group;
            long number = 0;
            if (CGroupRows::FindTyped(persons, toWrite.groupName, group)) {
                number = group.number;
                toWrite.groupName = group.name;
            } else {
                // A new group's name must be able to name its text database and be no
                // other group row's, as in "Neue Gruppe"; nothing is written.
                if (std::string problem = CGroupRows::RefuseName(persons, toWrite.groupName, 0, kGroupField);
                    !problem.empty())
                    return problem;
                number = CGroupRows::Add(persons, toWrite.groupName);
            }
            toWrite.WriteRow(persons, number);
            transaction.Commit();
            // Stands after the commit, since a save that fails must not drop what is remembered
            // for this person.
            UnsavedResidenceZones::Forget(toWrite.personID);
            toWrite.personGroup = number;
            // Emptied before the copy is made, so the new snapshot does not hold on to the old
            // one. The form takes over toWrite last; an exception before that leaves the typed
            // values and the old snapshot ready for another attempt.
            toWrite.m_loaded.reset();
            toWrite.m_loaded = std::make_shared<const CPersonForm>(toWrite);  // as now stored
            *this = toWrite;
            return {};
        }
    } catch (const CDaoException& e) {
        return DatabaseFailureText(IDS_SAVE_FAILED, persons.GetName(), e);
    }
}

void CPersonForm::WriteRow(CDaoDatabase& persons, long group)
{
    // A residence never looked up is the birth place, with its number.
    const PersonPlace& res = residence.country.empty() && residence.continent.empty() ? birth : residence;
    // Relies on Validate having accepted the date and time texts, as the moment is split into its
    // parts without another check.
    const COleDateTime moment = BirthMoment();
    CDaoGebDataInfo rs(&persons);
    rs.SetFilter("ID = ? AND Folder = False", {COleVariant(personID)});
    rs.Open();
    if (rs.IsEOF())
        rs.AddNew();
    else
        rs.Edit();
    // What the dialog shows is stored, an emptied name too (Validate keeps one of the two).
    rs.m_Name = lastName;
    rs.m_Vorname = firstName;
    rs.m_Folder = FALSE;
    rs.m_Child = 0;
    // Date and time go into separate fields: the date is stored at midnight.
    rs.m_Geburtsdatum = COleDateTime(moment.GetYear(), moment.GetMonth(), moment.GetDay(), 0, 0, 0);
    // 30 December 1899 is day zero of an OLE date, so the value holds nothing but the time of day:
    // 06:00 is stored as 0.25.
    rs.m_Zeit = COleDateTime(1899, 12, 30, moment.GetHour(), moment.GetMinute(), 0);
    rs.m_Land = birth.country;
    rs.m_Kontinent = birth.continent;
    rs.m_Geburtsort = birth.name;
    rs.m_Lang = birth.longitude;
    rs.m_Lat = birth.latitude;
    rs.m_ZeitZone = birth.ZoneText();
    rs.m_TimeZone = birth.zoneHours;
    rs.m_GebOrtNumber = birth.placeNumber;
    rs.m_WohnLand = res.country;
    rs.m_WohnKontinent = res.continent;
    rs.m_Wohnort = res.name;
    rs.m_WohnLang = res.longitude;
    rs.m_WohnLat = res.latitude;
    rs.m_WohnZeitZone = res.ZoneText();
    rs.m_WohnTimeZone = res.zoneHours;
    rs.m_WohnOrtNummer = res.placeNumber;
    rs.m_Parent = group;
    rs.m_MW = sex;
    // Read before Update: DAO assigns the counter value at AddNew, and after Update the added row
    // is not the current one.
    const long id = rs.GetFieldValue("ID").AsLong();
    rs.Update();
    personID = id;
}

std::string CPersonForm::DisplayName() const
{
    if (!firstName.empty() && !lastName.empty())
        return firstName + " " + lastName;
    return firstName.empty() ? lastName : firstName;
}
