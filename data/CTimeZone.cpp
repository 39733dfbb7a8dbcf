#include "CTimeZone.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>

#include "CRegistryDB.h"
#include "FormatText.h"
#include "StringTable.h"
#include "dao/CDaoDatabase.h"
#include "dao/CDaoRecordset.h"

namespace {

constexpr unsigned IDS_LANGUAGE_CODE = 7082;      // "GER"
constexpr unsigned IDS_ZONE_DATE_FORMAT = 7106;   // month first, whatever the locale
constexpr unsigned IDS_ZONE_AT_DATE_SQL = 7107;

const char* const kPlaceSql =
    "SELECT Orte.OrtsName, Orte.Breitengrad, Orte.Laengengrad, Orte.TTNummer, "
    "Laender_^.KontNummer, Kontinent_^.KontinentName, Laender_^.LandName "
    "FROM Kontinent_^ INNER JOIN (Orte INNER JOIN Laender_^ ON Orte.LandNummer = "
    "Laender_^.LandNummer) ON Kontinent_^.KontinentNummer = Laender_^.KontNummer "
    "WHERE (((Orte.OrtsNummer)=?))";

const char* const kZoneByCodeSql =
    "SELECT DISTINCTROW Zeitzonen.ZZonenCode, Zeitzonen.ZZonenText, Zeitzonen.PLUSMIN, "
    "Zeitzonen.ZUnterschied FROM Zeitzonen WHERE (((Zeitzonen.ZZonenCode)=?))";

// "%s(GMT %s%002dh %002dm)" from the code, the sign text and the offset's time of day.
std::string ZoneText(const std::string& code, const std::string& sign, const COleDateTime& offset)
{
    return FormatText("%s(GMT %s%002dh %002dm)", code, sign, offset.GetHour(), offset.GetMinute());
}

// Runs the rule query of one rule at the moment and leaves the recordset on the row in
// force then (the latest at or before the moment). FALSE when the rule has none.
BOOL OpenRuleRow(CDaoRecordset& rs, long rule, long continent, const COleDateTime& moment,
                 int options)
{
    // A moment that is no date (an empty date edit) has no row in force.
    if (moment.GetStatus() != COleDateTime::valid)
        return FALSE;
    const std::string table = CTimeZone::GetChangeTableName(continent);
    const std::string when = moment.Format(LoadKzString(IDS_ZONE_DATE_FORMAT).c_str());
    const std::string sql = FormatText(LoadKzString(IDS_ZONE_AT_DATE_SQL), table, table, table,
                                       table, when, table, static_cast<int>(rule), table);
    if (rs.IsOpen())
        rs.Close();
    rs.Open(dbOpenDynaset, sql, options);
    if (rs.IsEOF())
        return FALSE;
    rs.MoveLast();
    return TRUE;
}

// Follows the hand-overs (TTVerweis) from the current row to the row that decides. A
// hand-over to a rule without a row at the moment, or back to a rule already on the
// way, finds nothing: the tables would otherwise send the lookup round forever.
BOOL FollowHandOvers(CDaoRecordset& rs, long rule, long continent, const COleDateTime& moment,
                     int options)
{
    std::set<long> visited{rule};
    for (long next = rs.GetFieldValue(0).AsLong(); next != 0;
         next = rs.GetFieldValue(0).AsLong()) {
        if (!visited.insert(next).second)
            return FALSE;
        if (!OpenRuleRow(rs, next, continent, moment, options))
            return FALSE;
    }
    return TRUE;
}

// The digits right before the position; 0 when there are none or more than a clock's
// hours or minutes could need, so a damaged text cannot overflow what is made of it.
int ParseNumberBefore(const std::string& text, size_t pos)
{
    size_t start = pos;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
        --start;
    if (start == pos || pos - start > 4)
        return 0;
    return std::atoi(text.substr(start, pos - start).c_str());
}

}  // namespace

void CTimeZone::QueryPlace(CDaoDatabase* db, long placeNumber, const COleDateTime& moment,
                           std::string& zoneText, std::string* placeName, long* longitude,
                           long* latitude, std::string* countryName,
                           std::string* continentName)
{
    // A moment that is no date at all (month 13, 30 February) has no clock time in force;
    // the mean time of the place would pass it on as if it were one.
    if (moment.GetStatus() == COleDateTime::invalid)
        throw std::invalid_argument("Der Zeitpunkt ist kein gültiges Datum; die Zeitzone des "
                                    "Ortes lässt sich dafür nicht bestimmen.");
    std::unique_ptr<CDaoDatabase> own;
    if (db == nullptr) {
        own = std::make_unique<CDaoDatabase>();
        own->Open(g_strPlacesDb, FALSE, FALSE, CRegistryDB::GetConnectString());
        db = own.get();
    }
    std::string sql = kPlaceSql;
    ApplyLanguage(sql);
    CDaoRecordset rs(db);
    rs.SetParameters({COleVariant(placeNumber)});
    rs.Open(dbOpenDynaset, sql);
    if (!rs.IsEOF()) {
        // The longitude is read whatever the caller asked for: mean time needs it.
        const long lon = ParseCoordinate(rs.GetFieldValue("Laengengrad").AsText());
        if (longitude)
            *longitude = lon;
        if (latitude)
            *latitude = ParseCoordinate(rs.GetFieldValue("Breitengrad").AsText());
        if (placeName)
            *placeName = rs.GetFieldValue("OrtsName").AsText();
        // Both numbers are 16-bit fields in the tables' design.
        const long rule = static_cast<short>(rs.GetFieldValue("TTNummer").AsLong());
        const long continent = static_cast<short>(rs.GetFieldValue("KontNummer").AsLong());
        if (!GetZoneAtDate(db, rule, continent, moment, zoneText))
            GetLocalMeanTime(zoneText, moment, lon);
        if (continentName)
            *continentName = rs.GetFieldValue("KontinentName").AsText();
        if (countryName)
            *countryName = rs.GetFieldValue("LandName").AsText();
    }
    rs.Close();
    if (own)
        own->Close();
}

int CTimeZone::GetZoneAtDate(CDaoDatabase* db, long rule, long continent,
                             const COleDateTime& moment, std::string& zoneText)
{
    if (continent == 2)
        return GetAmericanZoneAtDate(db, rule, continent, moment, zoneText);
    if (GetChangeTableName(continent).empty())
        return 0;
    CDaoRecordset rs(db);
    if (!OpenRuleRow(rs, rule, continent, moment, 0) ||
        !FollowHandOvers(rs, rule, continent, moment, 0)) {
        rs.Close();
        return 0;
    }
    zoneText = ZoneText(rs.GetFieldValue(1).AsText(), rs.GetFieldValue(2).AsText(),
                        rs.GetFieldValue(3).AsDate());
    rs.Close();
    return 1;
}

int CTimeZone::GetAmericanZoneAtDate(CDaoDatabase* db, long rule, long continent,
                                     const COleDateTime& moment, std::string& zoneText)
{
    if (GetChangeTableName(continent).empty())
        return 0;
    CDaoRecordset rs(db);
    if (!OpenRuleRow(rs, rule, continent, moment, dbReadOnly)) {
        rs.Close();
        return 0;
    }
    const std::string ownCode = rs.GetFieldValue(1).AsText();
    const char letter = ownCode.empty() ? '\0' : ownCode[0];
    if (!FollowHandOvers(rs, rule, continent, moment, dbReadOnly)) {
        rs.Close();
        return 0;
    }
    const std::string finalCode = rs.GetFieldValue(1).AsText();
    rs.Close();

    const bool generic = finalCode == "DT" || finalCode == "ST" || finalCode == "WT";
    const std::string code = (letter != '\0' && generic) ? std::string(1, letter) + finalCode
                                                         : finalCode;
    CDaoRecordset zone(db);
    zone.SetParameters({COleVariant(code)});
    zone.Open(dbOpenDynaset, kZoneByCodeSql, dbReadOnly);
    if (zone.IsEOF()) {
        zone.Close();
        return 0;
    }
    zoneText = ZoneText(zone.GetFieldValue("ZZonenCode").AsText(),
                        zone.GetFieldValue("PLUSMIN").AsText(),
                        zone.GetFieldValue("ZUnterschied").AsDate());
    zone.Close();
    return 1;
}

std::string CTimeZone::GetChangeTableName(long continent)
{
    switch (continent) {
    case 1: return "WechselDatum_AFRIKA";
    case 2: return "WechselDatum_AMERIKA";
    case 3: return "WechselDatum_ASIEN";
    case 4: return "WechselDatum_EUROPA";
    case 5: return "WechselDatum_OZEANIEN";
    default: return {};
    }
}

void CTimeZone::ParseZoneText(const std::string& text, std::string* code, std::string* inner,
                              int* hours, int* minutes)
{
    if (text.empty())
        return;
    std::string s;
    for (char c : text)
        if (c != ' ')
            s += c;
    const size_t open = s.find('(');
    const size_t close = s.find(')', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos)
        return;
    if (code)
        *code = s.substr(0, open);
    if (!inner)
        return;
    *inner = s.substr(open + 1, close - open - 1);
    const size_t gmt = inner->find("GMT");
    if (gmt == std::string::npos)
        return;
    const std::string rest = inner->substr(gmt + 3);
    const size_t signPos = rest.find_first_of("+-");
    const int sign = (signPos != std::string::npos && rest[signPos] == '-') ? -1 : 1;
    const size_t h = rest.find_first_of("hH");
    const size_t m = rest.find_first_of("mM");
    if (hours)
        *hours = sign * (h == std::string::npos ? 0 : ParseNumberBefore(rest, h));
    if (minutes)
        *minutes = sign * (m == std::string::npos ? 0 : ParseNumberBefore(rest, m));
}

long CTimeZone::ParseCoordinate(const std::string& text)
{
    const size_t pos = text.find_first_of("NSOW");
    if (pos == std::string::npos)
        return 0;
    const long sign = (text[pos] == 'S' || text[pos] == 'W') ? -1 : 1;
    const long long degrees = std::strtoll(text.substr(0, pos).c_str(), nullptr, 10);
    const long long minutes = std::strtoll(text.substr(pos + 1).c_str(), nullptr, 10);
    // Beyond the globe is no coordinate: read like a text without a direction. That is
    // more than 180° east or west, more than 90° north or south, minutes included.
    const bool latitude = text[pos] == 'N' || text[pos] == 'S';
    const long long limit = (latitude ? 90 : 180) * 3600LL;
    if (degrees < -180 || degrees > 180 || minutes < 0 || minutes >= 60)
        return 0;
    const long long seconds = degrees * 3600 + minutes * 60;
    if (seconds < -limit || seconds > limit)
        return 0;
    return static_cast<long>(seconds * sign);
}

int CTimeZone::GetLocalMeanTime(std::string& zoneText, const COleDateTime& /*moment*/,
                                long longitude)
{
    // Fifteen arc seconds of longitude are one second of time.
    const long offset = std::labs(longitude / 15);
    zoneText = FormatText("LMT (GMT %c %002dh %002dm)", longitude < 0 ? '-' : '+',
                          static_cast<int>(offset / 3600), static_cast<int>(offset % 3600 / 60));
    return 1;
}

double CTimeZone::MeanTimeHours(long longitude)
{
    return static_cast<double>(longitude / 15) / 3600.0;
}

double CTimeZone::ZoneHours(const std::string& zoneText, long longitude)
{
    std::string code, inner;
    int h = 0, m = 0;
    ParseZoneText(zoneText, &code, &inner, &h, &m);
    if (code == "LMT")
        return MeanTimeHours(longitude);
    return (h * 60 + m) / 60.0;
}

void CTimeZone::ApplyLanguage(std::string& sql)
{
    const std::string language = LoadKzString(IDS_LANGUAGE_CODE);
    std::string out;
    out.reserve(sql.size() + 16);
    for (char c : sql) {
        if (c == '^')
            out += language;
        else
            out += c;
    }
    sql = out;
}
