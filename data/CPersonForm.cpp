#include "CPersonForm.h"

#include <cstdio>
#include <cwchar>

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
#include "StringTable.h"

namespace {
constexpr unsigned IDS_NEED_NAME = 9310;
constexpr unsigned IDS_NO_BIRTH_PLACE = 9313;
constexpr unsigned IDS_NO_BIRTH_ZONE = 9314;
constexpr unsigned IDS_NEED_GROUP = 9315;
constexpr unsigned IDS_SAVE_FAILED = 9430;
constexpr unsigned IDS_NO_RESIDENCE_ZONE = 9318;

std::wstring Wide(const std::string& utf8)
{
    std::wstring out;
    for (unsigned char c : utf8)
        out += static_cast<wchar_t>(c);  // the date and time texts are ASCII
    return out;
}

bool ZoneKnown(const PersonPlace& place)
{
    return !place.zoneOffset.empty() && place.zoneOffset.find("GMT") != std::string::npos;
}
}  // namespace

std::string PersonPlace::ZoneText() const
{
    return zoneName + " (" + zoneOffset + ")";
}

void PersonPlace::SetZoneText(const std::string& text)
{
    zoneName.clear();
    zoneOffset.clear();
    CTimeZone::ParseZoneText(text, &zoneName, &zoneOffset, nullptr, nullptr);
}

bool CPersonForm::LookupPlace(CDaoDatabase& placesDb, long placeNumber, const COleDateTime& moment,
                              PersonPlace& place)
{
    std::string zone, name, country, continent;
    long lon = 0, lat = 0;
    CTimeZone::QueryPlace(&placesDb, placeNumber, moment, zone, &name, &lon, &lat, &country,
                          &continent);
    if (name.empty())
        return false;
    int h = 0, m = 0;
    place.Clear();
    CTimeZone::ParseZoneText(zone, &place.zoneName, &place.zoneOffset, &h, &m);
    place.zoneHours = (h * 60 + m) / 60.0;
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
    if (d.size() != 10)
        return invalid;
    const int hour = time.GetHour(t), minute = time.GetMinute(t);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return invalid;
    return COleDateTime(date.GetYear(d), date.GetMonth(d), date.GetDay(d), hour, minute, 0);
}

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
    if (!residence.country.empty() && !ZoneKnown(residence))
        return LoadKzString(IDS_NO_RESIDENCE_ZONE);
    if (groupName.empty())
        return LoadKzString(IDS_NEED_GROUP);
    return {};
}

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
    birth = {rs.m_Geburtsort, rs.m_Land, rs.m_Kontinent, rs.m_Lang, rs.m_Lat, "", "", rs.m_TimeZone,
             rs.m_GebOrtNumber};
    birth.SetZoneText(rs.m_ZeitZone);
    residence = {rs.m_Wohnort, rs.m_WohnLand, rs.m_WohnKontinent, rs.m_WohnLang, rs.m_WohnLat, "", "",
                 rs.m_WohnTimeZone, rs.m_WohnOrtNummer};
    residence.SetZoneText(rs.m_WohnZeitZone);
    GroupRow group;
    groupName = CGroupRows::FindByNumber(persons, personGroup, group) ? group.name : "";
    return true;
}

std::string CPersonForm::Save(CDaoDatabase& persons)
{
    if (std::string problem = Validate(); !problem.empty())
        return problem;
    try {
        CDaoTransaction transaction(persons);
        GroupRow group;
        const long number = CGroupRows::FindByName(persons, groupName, group)
                                ? group.number
                                : CGroupRows::Add(persons, groupName);
        WriteRow(persons, number);
        transaction.Commit();
        personGroup = number;
        return {};
    } catch (const CDaoException& e) {
        return DatabaseFailureText(IDS_SAVE_FAILED, persons.GetName(), e);
    }
}

void CPersonForm::WriteRow(CDaoDatabase& persons, long group)
{
    // A residence never looked up is the birth place, with its number.
    const PersonPlace& res = residence.country.empty() && residence.continent.empty() ? birth : residence;
    const COleDateTime moment = BirthMoment();
    CDaoGebDataInfo rs(&persons);
    rs.SetFilter("ID = ? AND Folder = False", {COleVariant(personID)});
    rs.Open();
    if (rs.IsEOF())
        rs.AddNew();
    else
        rs.Edit();
    if (!lastName.empty())
        rs.m_Name = lastName;
    if (!firstName.empty())
        rs.m_Vorname = firstName;
    rs.m_Folder = FALSE;
    rs.m_Child = 0;
    rs.m_Geburtsdatum = COleDateTime(moment.GetYear(), moment.GetMonth(), moment.GetDay(), 0, 0, 0);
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
