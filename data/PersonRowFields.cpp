/*
 * Copies a row of Data into plain records and turns a moment record into a date-time value or
 * text. ReadPersonRow calls the row readers, which overwrite just the members they have a source
 * for, so a caller's defaults or earlier values survive in the rest. The birth moment is joined
 * from two columns, one read for its date and one for its time. SetMomentParts and MomentValue are
 * opposites down to the minute.
 */
#include "PersonRowFields.h"

#include "CDaoGebDataInfo.h"
#include "FormatText.h"
#include "UnsavedResidenceZones.h"

void ReadDisplayName(const CDaoGebDataInfo& row, std::string& name)
{
    if (!row.m_Vorname.empty() && !row.m_Name.empty())
        name = row.m_Vorname + " " + row.m_Name;
    else if (!row.m_Name.empty())
        name = row.m_Name;
    else if (!row.m_Vorname.empty())
        name = row.m_Vorname;
}

PersonRow ReadPersonRow(const CDaoGebDataInfo& row, PersonRow p)
{
    ReadDisplayName(row, p.name);
    p.id = row.m_ID;
    ReadBirthPlace(row, p.birth);
    ReadResidence(row, p.residence);
    ReadBirthMoment(row, p.moment);
    p.group = row.m_Parent;
    p.mw = row.m_MW;
    p.partner = row.m_Partner;
    return p;
}

void ReadBirthPlace(const CDaoGebDataInfo& row, PlaceRecord& place)
{
    place.nLongitude = row.m_Lang;
    place.nLatitude = row.m_Lat;
    place.dZoneHours = row.m_TimeZone;
    place.strZone = row.m_ZeitZone;
    place.strCountry = row.m_Land;
    place.strPlace = row.m_Geburtsort;
}

void ReadResidence(const CDaoGebDataInfo& row, PlaceRecord& place)
{
    place.nLongitude = row.m_WohnLang;
    place.nLatitude = row.m_WohnLat;
    place.strPlace = row.m_Wohnort;
    place.strCountry = row.m_WohnLand;
    // An offset held for this ID goes before the column. value_or falls back on absence, not on
    // zero, so a held 0.0 wins too.
    place.dZoneHours = UnsavedResidenceZones::Find(row.m_ID).value_or(row.m_WohnTimeZone);
    place.strZone = row.m_WohnZeitZone;
}

void ReadBirthMoment(const CDaoGebDataInfo& row, MomentRecord& moment)
{
    moment.nDay = row.m_Geburtsdatum.GetDay();
    moment.nMonth = row.m_Geburtsdatum.GetMonth();
    moment.nYear = row.m_Geburtsdatum.GetYear();
    moment.nHour = row.m_Zeit.GetHour();
    moment.nMinute = row.m_Zeit.GetMinute();
    // The divisor 60.0 keeps the fraction: 14:30 gives 14.5.
    moment.dDecimalHour = moment.nHour + moment.nMinute / 60.0;
    moment.dSecond = 0.0;
    moment.dHours = 0.0;
}

void SetMomentParts(MomentRecord& moment, const COleDateTime& value)
{
    moment.nYear = value.GetYear();
    moment.nMonth = value.GetMonth();
    moment.nDay = value.GetDay();
    moment.nHour = value.GetHour();
    moment.nMinute = value.GetMinute();
    moment.dDecimalHour = moment.nHour + moment.nMinute / 60.0;
}

COleDateTime MomentValue(const MomentRecord& moment)
{
    return COleDateTime(moment.nYear, moment.nMonth, moment.nDay, moment.nHour, moment.nMinute, 0);
}

std::string FormatMomentHours(const MomentRecord& moment)
{
    const double h = moment.dHours;
    // Minutes and seconds are cut from the whole total, not rounded: 13.75 gives 825 % 60 = 45 and
    // 49500 % 60 = 0, so "13:45:00".
    return FormatText("%02d:%02d:%02d", static_cast<int>(h), static_cast<int>(h * 60) % 60,
                      static_cast<int>(h * 3600) % 60);
}
