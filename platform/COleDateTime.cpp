/*
 * Turns calendar fields into the stored day count and back, and builds arithmetic, formatting and
 * parsing on that. Stored values before 30 December 1899 do not rise steadily with time, so
 * ordering, sums and differences go through Linear(), and FromLinear() restores the stored form.
 * The component getters and Format() share GetParts() and its rounding, while parsed text ends in
 * SetDateTime() and its range check. Parsing asks CDateTime, which derives from this class, for
 * the user's order and separators.
 */
#include "COleDateTime.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <vector>

#include "CDateTime.h"
#include "GregorianCalendar.h"

namespace {

constexpr double kMinDate = -657434.0;  // 1 January 100
constexpr double kMaxDate = 2958465.99999;  // 31 December 9999, 23:59:59

// Days from 1 January 1970 for a proleptic Gregorian date (after H. Hinnant).
long DaysFromCivil(long y, unsigned m, unsigned d)
{
    // January and February count as the end of the year before, which puts the leap day last.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year that starts on 1 March: 1 January has month index 10, and (153 * 10 + 2) / 5
    // gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days before dividing by 365. On the era's last day,
    // 146096, they give 145999 / 365 = 399; without the last term it would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr long kEpochOffset = 25569;  // 30 Dec 1899 .. 1 Jan 1970


}  // namespace

// An impossible date throws nothing and the return code is dropped, so callers must ask
// GetStatus().
COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

void COleDateTime::CheckRange()
{
    // On the time line, as SetDateTime counts: before 1899 the time of day is subtracted
    // from the day, so 1 January 100 at noon is stored as -657434.5.
    m_status = (std::isfinite(m_dt) && Linear() >= kMinDate && Linear() <= kMaxDate) ? valid : invalid;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // The order matters: DaysInMonth() is asked only once year and month are in range.
    const bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                    day <= DaysInMonth(month, year) && hour >= 0 && hour <= 23 && minute >= 0 &&
                    minute <= 59 && second >= 0 && second <= 59;
    if (!ok) {
        // Zero is also midnight of 30 December 1899, so only the status tells the two apart.
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    const long days = DaysFromCivil(year, month, day) + kEpochOffset;
    const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    m_dt = days >= 0 ? days + time : days - time;
    m_status = valid;
    return 0;
}

double COleDateTime::Linear() const
{
    // For -2.75 (28 December 1899, 18:00) this gives -2 + 0.75 = -1.25.
    const double whole = std::trunc(m_dt);
    return whole + std::fabs(m_dt - whole);
}

double COleDateTime::FromLinear(double linear)
{
    // floor() keeps the fraction positive on both sides of day zero: -1.25 splits into -2 and 0.75
    // and is stored as -2.75.
    const double days = std::floor(linear);
    const double frac = linear - days;
    return days >= 0 ? days + frac : days - frac;
}

bool COleDateTime::GetParts(Parts& p) const
{
    if (m_status != valid)
        return false;
    // Round to the nearest second before splitting, so 23:59:59.6 becomes the next day.
    const double linear = Linear();
    long long seconds = std::llround(linear * 86400.0);
    // Rounds down for negative values too: one second before day zero is day -1 with 86399
    // seconds, not day 0 with -1.
    long days = static_cast<long>(seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400));
    long secOfDay = static_cast<long>(seconds - static_cast<long long>(days) * 86400);
    CivilFromDays(days - kEpochOffset, p.year, p.month, p.day);
    p.hour = static_cast<int>(secOfDay / 3600);
    p.minute = static_cast<int>(secOfDay / 60 % 60);
    p.second = static_cast<int>(secOfDay % 60);
    // 30 Dec 1899 was a Saturday (7).
    long dow = (days + 6) % 7;
    // The remainder is negative for days before -6: day -7 gives -1, which becomes 6 and so
    // Saturday again.
    if (dow < 0)
        dow += 7;
    p.dayOfWeek = static_cast<int>(dow) + 1;
    p.dayOfYear = static_cast<int>(DaysFromCivil(p.year, p.month, p.day) -
                                   DaysFromCivil(p.year, 1, 1)) + 1;
    return true;
}

// Each getter breaks the whole value down anew; code that needs several parts can call GetParts()
// once.
#define KZ_PART_GETTER(name, field) \
    int COleDateTime::name() const { Parts p; return GetParts(p) ? p.field : -1; }
KZ_PART_GETTER(GetYear, year)
KZ_PART_GETTER(GetMonth, month)
KZ_PART_GETTER(GetDay, day)
KZ_PART_GETTER(GetHour, hour)
KZ_PART_GETTER(GetMinute, minute)
KZ_PART_GETTER(GetSecond, second)
KZ_PART_GETTER(GetDayOfWeek, dayOfWeek)
KZ_PART_GETTER(GetDayOfYear, dayOfYear)
#undef KZ_PART_GETTER

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    if (m_status != valid)
        return *this;
    // The constructor checks the range, so a sum past the year 9999 comes back invalid.
    return COleDateTime(FromLinear(Linear() + span.GetTotalDays()));
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    return *this + (-span);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    // The number is computed even for invalid operands; only the span's status marks it as
    // meaningless.
    COleDateTimeSpan span(Linear() - other.Linear());
    if (m_status != valid || other.m_status != valid)
        span.SetStatus(COleDateTimeSpan::invalid);
    return span;
}

std::string COleDateTime::Format(const char* format) const
{
    Parts p;
    if (!GetParts(p))
        return {};
    std::tm t{};
    t.tm_year = p.year - 1900;
    t.tm_mon = p.month - 1;
    t.tm_mday = p.day;
    t.tm_hour = p.hour;
    t.tm_min = p.minute;
    t.tm_sec = p.second;
    t.tm_wday = p.dayOfWeek - 1;
    t.tm_yday = p.dayOfYear - 1;
    char buffer[256];
    // strftime() returns 0 when the text does not fit, so an overlong result comes out empty, not
    // cut.
    const size_t n = std::strftime(buffer, sizeof buffer, format, &t);
    return std::string(buffer, n);
}

namespace {

// The two vectors run in parallel; digitCounts keeps the typed width, which decides where the year
// stands and whether it needs a century.
struct Tokens {
    std::vector<int> numbers;
    std::vector<int> digitCounts;
    int ampm = 0;  // 0 none, 1 AM, 2 PM
    bool hasTimeSeparator = false;
};

bool Tokenize(const std::string& text, Tokens& t)
{
    const char timeSep = CDateTime::GetTimeSeparator();
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isdigit(c)) {
            size_t j = i;
            long value = 0;
            // Nine digits at most keep the value within an int; a longer run goes on as a further
            // number.
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && j - i < 9)
                value = value * 10 + (text[j++] - '0');
            t.numbers.push_back(static_cast<int>(value));
            t.digitCounts.push_back(static_cast<int>(j - i));
            i = j;
        } else if (std::isalpha(c)) {
            const char u = static_cast<char>(std::toupper(c));
            const bool m = i + 1 < text.size() && std::toupper(static_cast<unsigned char>(text[i + 1])) == 'M';
            // One AM or PM in either case is accepted; a second one, or any other letter, rejects
            // the whole text.
            if ((u == 'A' || u == 'P') && m && t.ampm == 0) {
                t.ampm = u == 'A' ? 1 : 2;
                i += 2;
            } else {
                return false;
            }
        } else {
            if (c == static_cast<unsigned char>(timeSep) || c == ':')
                t.hasTimeSeparator = true;
            ++i;
        }
    }
    return true;
}

int ExpandYear(int year, int digits)
{
    // Typed "29" means 2029 and "30" means 1930, while "0030" stays 30, which SetDateTime()
    // refuses.
    if (digits <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

}  // namespace

bool COleDateTime::ParseDateTime(const std::string& text, unsigned long flags)
{
    Tokens t;
    if (!Tokenize(text, t) || t.numbers.empty())
        return false;

    // Starting from day zero makes a time typed alone a plain fraction of a day.
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    size_t next = 0;
    // With a time separator, up to three numbers are a time; "31.01.1998 23:05" has five, so its
    // date is read first. VAR_DATEVALUEONLY wins if both flags are set.
    const bool timeOnly = !(flags & VAR_DATEVALUEONLY) &&
                          ((flags & VAR_TIMEVALUEONLY) || (t.numbers.size() <= 3 && t.hasTimeSeparator));
    if (!timeOnly) {
        if (t.numbers.size() < 3)
            return false;
        const int a = t.numbers[0], b = t.numbers[1], c = t.numbers[2];
        if (t.digitCounts[0] >= 3) {  // year first
            year = a; month = b; day = c;
        } else if (CDateTime::IsMonthFirst()) {
            month = a; day = b; year = ExpandYear(c, t.digitCounts[2]);
        } else {
            day = a; month = b; year = ExpandYear(c, t.digitCounts[2]);
        }
        next = 3;
    }
    if (!(flags & VAR_DATEVALUEONLY) && next < t.numbers.size()) {
        const size_t rest = t.numbers.size() - next;
        if (rest > 3)
            return false;
        hour = t.numbers[next];
        minute = rest > 1 ? t.numbers[next + 1] : 0;
        second = rest > 2 ? t.numbers[next + 2] : 0;
    } else if (next < t.numbers.size()) {
        // Reached only with VAR_DATEVALUEONLY: numbers after the date reject the text instead of
        // being dropped.
        return false;
    }
    if (t.ampm != 0) {
        if (hour < 0 || hour > 12)
            return false;
        // 12 AM is hour 0 and 12 PM stays 12; "00:05 AM", as CDateTime::FormatTime() writes it,
        // keeps hour 0.
        if (t.ampm == 1 && hour == 12)
            hour = 0;
        else if (t.ampm == 2 && hour != 12)
            hour += 12;
    }
    // A separate object leaves this value untouched when the parts are refused.
    COleDateTime parsed;
    if (parsed.SetDateTime(year, month, day, hour, minute, second) != 0)
        return false;
    *this = parsed;
    return true;
}
