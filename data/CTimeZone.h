#pragma once
// Which clock time was in force at a place at a given local moment, as a zone text of the
// form "CEST(GMT +02h 00m)", read from the rule tables of the places database; the
// reading of such texts and of the stored coordinate texts; and local mean time for
// moments before a place's first clock change.
//
// A place's rule number (Orte.TTNummer) names its rows in the changeover table of its
// continent (WechselDatum_AFRIKA ... _OZEANIEN, continents 1 to 5); each row says from
// which local clock time (WDatum) on which zone of Zeitzonen applies, or hands over to
// another rule of the same table (TTVerweis).
#include <string>

#include "COleDateTime.h"

class CDaoDatabase;

class CTimeZone {
public:
    virtual ~CTimeZone() = default;

    // Looks the place up and writes its data into the outs that are not null; zoneText
    // always. Without a database the places database g_strPlacesDb is opened for the
    // call. A place number that is not stored writes nothing. Database errors throw
    // CDaoException; an invalid moment (month 13, 30 February) throws
    // std::invalid_argument with a German message. Past the end of the rule tables a
    // zone's standard time is in force.
    static void QueryPlace(CDaoDatabase* db, long placeNumber, const COleDateTime& moment,
                           std::string& zoneText, std::string* placeName = nullptr,
                           long* longitude = nullptr, long* latitude = nullptr,
                           std::string* countryName = nullptr,
                           std::string* continentName = nullptr);

    // 1 and the zone text of the rule at the moment, or 0 and nothing written when the
    // rule has no row at or before the moment (or its hand-overs lead nowhere).
    static int GetZoneAtDate(CDaoDatabase* db, long rule, long continent,
                             const COleDateTime& moment, std::string& zoneText);
    // The American table's variant: a place's own rows give the zone letter, shared
    // summer-time rules the generic codes "DT", "ST", "WT"; the zone is found by the
    // joined code.
    static int GetAmericanZoneAtDate(CDaoDatabase* db, long rule, long continent,
                                     const COleDateTime& moment, std::string& zoneText);

    // "WechselDatum_EUROPA" for 4; empty for a number that names no continent.
    static std::string GetChangeTableName(long continent);

    // Splits "ABC(GMT +01h 00m)" into code "ABC", inner text "GMT+01h00m", hours 1 and
    // minutes 0 (both negative west of Greenwich). Outs may be null; hours and minutes
    // are only worked out when the inner text is asked for.
    static void ParseZoneText(const std::string& text, std::string* code, std::string* inner,
                              int* hours, int* minutes);

    // "52N31" or "013O24" as signed arc seconds (south and west negative); 0 for a text
    // without a direction letter, with minutes beyond 59, or beyond 180° of longitude or
    // 90° of latitude.
    static long ParseCoordinate(const std::string& text);

    // "LMT (GMT + 00h 34m)" for a longitude in arc seconds; always 1.
    static int GetLocalMeanTime(std::string& zoneText, const COleDateTime& moment,
                                long longitude);
    // Local mean time's offset in hours for a longitude in arc seconds, to the second of
    // time (Hamburg's 9°59' E: 39 min 56 s), which the zone text's whole minutes lose.
    static double MeanTimeHours(long longitude);
    // The offset in hours that a zone text stands for at a place: its hours and minutes,
    // or for local mean time ("LMT") the place's own to the second. 0 without an offset.
    static double ZoneHours(const std::string& zoneText, long longitude);

    // Puts the language code "GER" in place of every "^" of a statement.
    static void ApplyLanguage(std::string& sql);
};
