#pragma once
// Reader of birth data in the AAF exchange format: each person is a "#A93:" line (name,
// first name, sex, date, time, place, country) followed by a "#B93:" line (reference,
// latitude, longitude, time zone). The pairs become person rows of the persons table.
#include <cstdint>
#include <string>
#include <vector>

#include "COleDateTime.h"
#include "KzTypes.h"

struct CAafRecord {
    std::string strFirstName;
    std::string strName;
    COleDateTime dtBirth;         // date plus time of day; invalid when the date is unreadable
    std::string strPlace;
    std::string strCountry;
    std::string strLatitude;      // "48n24": degrees, letter, minutes
    std::string strLongitude;     // "009e59"
    double dZone = 0.0;           // hours, east positive
    std::int32_t nLatitude = 0;   // arc seconds, north positive
    std::int32_t nLongitude = 0;  // arc seconds, east positive
    bool bMale = false;           // the sex field reads "m"
};

class CAAF {
public:
    CAAF() = default;
    virtual ~CAAF() = default;

    // 0 after reading the file and storing its persons, -1 when the file cannot be opened.
    int Import(const std::string& path);

    // Reads one "#A93:" or "#B93:" line into the records; other lines are ignored.
    void ParseLine(const std::string& line);

    // Appends one row per complete record to Data, in one transaction; FALSE when the
    // database refused them (nothing is then stored).
    BOOL StoreAll();

    // The complete records (an A line followed by its B line).
    std::vector<CAafRecord> GetRecords() const;
    int GetCount() const { return m_nCount; }

private:
    void ParseNameLine(const std::string& fields);
    void ParseCoordinateLine(const std::string& fields);
    void ReportSkipped() const;

    int m_nCount = 0;
    std::vector<CAafRecord> m_records;   // the counted records, then one pending A line
    std::vector<std::string> m_skipped;  // entries that could not be taken, for the report
};
