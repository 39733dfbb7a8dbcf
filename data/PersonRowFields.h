#pragma once
// What the person and the partner record take over from a row of Data.
#include <string>

#include "COleDateTime.h"
#include "MomentRecord.h"
#include "PlaceRecord.h"

class CDaoGebDataInfo;

// What a chart takes of a person's row of Data, kept apart from the recordset so that
// many persons can be read in one pass and their charts computed afterwards.
struct PersonRow {
    std::string name;  // as ReadDisplayName gives it
    long id = 0;
    PlaceRecord birth;
    PlaceRecord residence;
    MomentRecord moment;
    long group = 0;  // Parent
    long mw = 0;
    long partner = 0;
};
// The row read into a copy of `into`: what the row has no column for (the house values of
// the places, the moment's date-time value, a name when the row has none) stays as it is
// there.
PersonRow ReadPersonRow(const CDaoGebDataInfo& row, PersonRow into = {});

// "first name name", or the one of them that is set; unchanged when both are empty.
void ReadDisplayName(const CDaoGebDataInfo& row, std::string& name);
// The birth place (Geburtsort ...) and the residence (Wohnort ...); the house values of
// the record are no column and keep their values.
void ReadBirthPlace(const CDaoGebDataInfo& row, PlaceRecord& place);
void ReadResidence(const CDaoGebDataInfo& row, PlaceRecord& place);
// Day, month and year of Geburtsdatum, hour and minute of Zeit; the other doubles 0.
// The record's date-time value is not touched.
void ReadBirthMoment(const CDaoGebDataInfo& row, MomentRecord& moment);
// Year to minute of the value into the record, with the decimal hour; the rest stays.
void SetMomentParts(MomentRecord& moment, const COleDateTime& value);
// The record's hours as "hh:mm:ss", the form in which the chart shows sidereal time.
std::string FormatMomentHours(const MomentRecord& moment);
// The moment's parts as a date-time value, seconds 0.
COleDateTime MomentValue(const MomentRecord& moment);
