/*
 * Turns the lines of an AAF file into person rows. Import feeds each line to ParseLine, which
 * hands name lines and coordinate lines to their own parsers; a name line adds a pending record at
 * the end of m_records, and a readable coordinate line completes it by raising m_nCount. At most
 * one record is ever pending, so m_records holds m_nCount or m_nCount + 1 entries. Entries that
 * cannot be completed move to m_skipped. Once the file is read, StoreAll writes the complete
 * records and ReportSkipped names the others.
 */
#include "CAAF.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>

#include "CDaoGebDataInfo.h"
#include "CDaoTransaction.h"
#include "DaoErrorReason.h"
#include "DataStringIds.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "TextEncoding.h"

namespace {

std::string WithoutBlanks(const std::string& line)
{
    std::string out;
    for (const char c : line)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            out += c;
    return out;
}

// The fields that a comma ends; text after the last comma is no field.
std::vector<std::string> TerminatedFields(const std::string& text)
{
    // Empty fields are kept so that later ones hold their index: "a,,b," gives "a", "" and "b".
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma = text.find(','); comma != std::string::npos;
         comma = text.find(',', start)) {
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

struct Angle {
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
    char letter = 0;
};

// "48n24" or "009e59:30": the hemisphere letter (any of the two given, after the first
// character) separates degrees from minutes; without one the text holds minutes only.
Angle ParseAngle(std::string text, char positive, char negative)
{
    Angle a;
    // The letter is overwritten with '_' so that one scan format serves both hemispheres: "48n24"
    // becomes "48_24" and gives 48 degrees and 24 minutes, with the seconds left at 0.
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        if (c == positive || c == negative) {
            a.letter = c;
            text[i] = '_';
        }
    }
    if (a.letter != 0) {
        std::sscanf(text.c_str(), "%d_%d:%d", &a.degrees, &a.minutes, &a.seconds);
    } else {
        std::sscanf(text.c_str(), "%d:%d", &a.minutes, &a.seconds);
        // For longitudes too this only means "not negative", as neither 's' nor 'w' is set:
        // "30:15" becomes +1815 arc seconds.
        a.letter = 'n';
    }
    return a;
}

bool IsReadable(const Angle& a, int maxDegrees)
{
    // Summed in 64 bits because the degrees come unchecked from the file. The limit applies to the
    // whole angle: for a latitude 90n00 gives 324000 and passes, 90n01 gives 324060 and fails.
    const long long total = a.degrees * 3600LL + a.minutes * 60LL + a.seconds;
    return a.degrees >= 0 && a.minutes >= 0 && a.minutes < 60 && a.seconds >= 0 &&
           a.seconds < 60 && total <= maxDegrees * 3600LL;
}

// Call it only for an angle that IsReadable accepted; that bound keeps the 32-bit sum from
// overflowing.
std::int32_t ArcSeconds(const Angle& a, char negative)
{
    const std::int32_t value = a.degrees * 3600 + a.minutes * 60 + a.seconds;
    return a.letter == negative ? -value : value;
}

std::string AngleText(const Angle& a, const char* format)
{
    return FormatText(format, a.degrees, a.letter, a.minutes);
}

// "1he00" (one hour east of Greenwich) or "5hw00:00"; west is negative. Nothing when the
// offset is more than a day or its minutes or seconds are not those of a clock.
std::optional<double> ParseZone(std::string text)
{
    char letter = 'e';
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        if (c == 'e' || c == 'w') {
            letter = c;
            text[i] = '_';
        }
    }
    int hours = 0, minutes = 0, seconds = 0;
    // "5hw30:00" arrives here as "5h_30:00" and scans to 5 and 30, so 19800 seconds make 5.5
    // hours, returned as -5.5 for west. Parts that do not scan stay 0.
    std::sscanf(text.c_str(), "%dh_%d:%d", &hours, &minutes, &seconds);
    if (hours < -24 || hours > 24 || minutes < 0 || minutes >= 60 || seconds < 0 || seconds >= 60)
        return std::nullopt;
    const double zone = (hours * 3600 + minutes * 60 + seconds) / 3600.0;
    return letter == 'w' ? -zone : zone;
}

// Date "14.3.1879" (a trailing calendar letter is allowed) plus time "11:30[:00]".
COleDateTime ParseBirthMoment(const std::string& date, const std::string& time)
{
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    COleDateTime moment;
    if (std::sscanf(date.c_str(), "%d.%d.%d", &day, &month, &year) != 3) {
        moment.SetStatus(COleDateTime::invalid);
        return moment;
    }
    // The time may be incomplete, as parts that do not scan stay 0: "11:30" means 11:30:00 and an
    // empty time means midnight. Only an unreadable date makes the moment invalid at this point.
    std::sscanf(time.c_str(), "%d:%d:%d", &hour, &minute, &second);
    moment.SetDateTime(year, month, day, hour, minute, second);
    return moment;
}

// "(GMT +01h 00m)": the zone text of the time-zone functions, without a zone code.
std::string ZoneText(double zone)
{
    // Rounded to whole seconds before it is split, so that a fraction of an hour does not lose a
    // minute to truncation: -5.5 gives 19800 and the text "(GMT -05h 30m)".
    const long seconds = std::lround(std::fabs(zone) * 3600.0);
    return FormatText("(GMT %s%02ldh %02ldm)", zone < 0 ? "-" : "+", seconds / 3600,
                      seconds % 3600 / 60);
}

void FillRow(CDaoGebDataInfo& rs, const CAafRecord& r)
{
    rs.m_Folder = FALSE;
    rs.m_Parent = -1;  // imported persons land in the top group
    rs.m_Name = r.strName;
    rs.m_Vorname = r.strFirstName;
    // The one birth moment is split over two columns, the date here and the time of day in the
    // next.
    rs.m_Geburtsdatum.SetDate(r.dtBirth.GetYear(), r.dtBirth.GetMonth(), r.dtBirth.GetDay());
    rs.m_Zeit.SetTime(r.dtBirth.GetHour(), r.dtBirth.GetMinute(), r.dtBirth.GetSecond());
    rs.m_Geburtsort = r.strPlace;
    rs.m_Land = r.strCountry;
    rs.m_Lang = r.nLongitude;
    rs.m_Lat = r.nLatitude;
    rs.m_TimeZone = r.dZone;
    rs.m_ZeitZone = ZoneText(r.dZone);
    // Without a residence of its own a person lives where it was born.
    rs.m_Wohnort = r.strPlace;
    rs.m_WohnLand = r.strCountry;
    rs.m_WohnLang = r.nLongitude;
    rs.m_WohnLat = r.nLatitude;
    rs.m_WohnTimeZone = r.dZone;
    rs.m_WohnZeitZone = rs.m_ZeitZone;
    // -1 is the database engine's value for true.
    rs.m_MW = r.bMale ? -1 : 0;
    rs.SetFieldValue("Folder", COleVariant(false));
    rs.SetFieldValue("MW", COleVariant(r.bMale));
}

std::string EntryName(const CAafRecord& r)
{
    if (r.strFirstName.empty())
        return r.strName;
    return r.strFirstName + " " + r.strName;
}

}  // namespace

int CAAF::Import(const std::string& path)
{
    std::ifstream file(path);
    if (!file)
        return -1;
    std::string line;
    while (std::getline(file, line))
        ParseLine(ToUtf8(line));
    // A name line that no coordinate line followed cannot become a chart.
    if (static_cast<int>(m_records.size()) > m_nCount) {
        // Only the last record can be pending, so taking one off the end leaves just the counted
        // ones.
        m_skipped.push_back(EntryName(m_records.back()));
        m_records.pop_back();
    }
    StoreAll();
    ReportSkipped();
    return 0;
}

void CAAF::ParseLine(const std::string& line)
{
    // Tested on the line as read, before blanks are removed, so a line with a blank before its '#'
    // is ignored.
    if (line.empty() || line[0] != '#')
        return;
    const std::string text = WithoutBlanks(line);
    if (text.rfind("#A93:", 0) == 0)
        ParseNameLine(text.substr(5));
    else if (text.rfind("#B93:", 0) == 0)
        ParseCoordinateLine(text.substr(5));
}

void CAAF::ParseNameLine(const std::string& rest)
{
    // A second name line before any coordinate line means that the earlier person stays
    // incomplete; it is removed first so that two records are never pending.
    if (static_cast<int>(m_records.size()) > m_nCount) {
        m_skipped.push_back(EntryName(m_records.back()));
        m_records.pop_back();
    }
    CAafRecord record;
    const std::vector<std::string> f = TerminatedFields(rest);
    // A line with too few fields reads as empty ones. A missing date thus gives an invalid moment,
    // for which the coordinate line later rejects the person.
    const auto field = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
    record.strName = field(0);
    record.strFirstName = field(1);
    const std::string sex = field(2);
    record.bMale = !sex.empty() && std::tolower(static_cast<unsigned char>(sex[0])) == 'm';
    record.dtBirth = ParseBirthMoment(field(3), field(4));
    record.strPlace = field(5);
    record.strCountry = field(6);
    m_records.push_back(record);
}

void CAAF::ParseCoordinateLine(const std::string& rest)
{
    if (static_cast<int>(m_records.size()) <= m_nCount)
        return;  // coordinates without a person
    CAafRecord& record = m_records.back();
    const std::vector<std::string> f = TerminatedFields(rest);
    // Field 0, the reference, is not used. "48n24" ends up as 174240 arc seconds and "009e59" as
    // 35940.
    const Angle lat = ParseAngle(f.size() > 1 ? f[1] : std::string(), 'n', 's');
    const Angle lon = ParseAngle(f.size() > 2 ? f[2] : std::string(), 'e', 'w');
    const bool placeReadable = f.size() > 2 && IsReadable(lat, 90) && IsReadable(lon, 180);
    if (placeReadable) {
        record.strLatitude = AngleText(lat, "%02d%c%02d");
        record.nLatitude = ArcSeconds(lat, 's');
        record.strLongitude = AngleText(lon, "%03d%c%02d");
        record.nLongitude = ArcSeconds(lon, 'w');
    }
    bool zoneReadable = true;
    // The zone may be absent, which leaves dZone at 0; one that is present but unreadable rejects
    // the person.
    if (f.size() > 3) {
        const std::optional<double> zone = ParseZone(f[3]);
        zoneReadable = zone.has_value();
        record.dZone = zone.value_or(0.0);
    }
    // The date is judged only here, so a person with a bad date stays pending until its coordinate
    // line and is then reported by name.
    if (!placeReadable || !zoneReadable || record.dtBirth.GetStatus() != COleDateTime::valid) {
        m_skipped.push_back(EntryName(record));
        m_records.pop_back();
        return;
    }
    // This alone makes the pending record a complete one, so it must come after every check.
    ++m_nCount;
}

BOOL CAAF::StoreAll()
{
    if (m_nCount == 0)
        return TRUE;
    std::string storing;  // the person being stored, for the message
    try {
        CDaoGebDataInfo rs;
        // Opened before the first row and committed after the last, so that the persons are stored
        // together or not at all.
        CDaoTransaction transaction(*rs.GetDatabase());
        // An empty set to append to: opening over every row would cost in proportion
        // to the persons already stored.
        rs.SetFilter("[ID] = 0");
        rs.Open();
        for (const CAafRecord& record : GetRecords()) {
            // Set before the row is touched, so that a failure names this person; while it is
            // still empty, the message gives the reason alone.
            storing = record.strFirstName + " " + record.strName;
            rs.AddNew();
            FillRow(rs, record);
            rs.Update();
        }
        rs.Close();
        transaction.Commit();
        return TRUE;
    } catch (const CDaoException& e) {
        const std::string reason = storing.empty() ? GermanDaoReason(e) : "„" + storing + "“: " + GermanDaoReason(e);
        KzMessageBox(FormatText(LoadKzString(IDS_AAF_STORE_FAILED), reason), "Kairoscope", MB_OK | MB_ICONERROR);
        return FALSE;
    }
}

std::vector<CAafRecord> CAAF::GetRecords() const
{
    // The first m_nCount entries are the complete ones; a pending record behind them is left out.
    return {m_records.begin(), m_records.begin() + m_nCount};
}

void CAAF::ReportSkipped() const
{
    if (m_skipped.empty())
        return;
    std::string names;
    for (const auto& name : m_skipped)
        names += "\n" + name;
    KzMessageBox(FormatText(LoadKzString(IDS_AAF_SKIPPED), static_cast<int>(m_skipped.size()),
                            names),
                 "Kairoscope", MB_OK | MB_ICONWARNING);
}
