#include "CDateTime.h"

#include <cctype>
#include <cstdio>

#include "LocaleProbe.h"

namespace {

// Class-wide locale state; the values before detection are those of the program's origin.
bool g_detected = false;
int g_detections = 0;
CDateTime::LocaleRules g_rules;

char FirstNonDigit(const std::string& text, char fallback)
{
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return c;
    return fallback;
}

}  // namespace

CDateTime::LocaleRules CDateTime::RulesFromProbes(const std::string& dateProbe,
                                                  const std::string& timeProbe)
{
    LocaleRules rules;
    // Day 31 is the only part of the probe date that begins with "3".
    rules.monthFirst = dateProbe.empty() || dateProbe[0] != '3';
    rules.dateSeparator = FirstNonDigit(dateProbe, rules.dateSeparator);
    // A 24-hour clock writes 23:00 with a leading "2".
    rules.twelveHour = timeProbe.empty() || timeProbe[0] != '2';
    rules.timeSeparator = FirstNonDigit(timeProbe, rules.timeSeparator);
    return rules;
}

void CDateTime::InitLocale()
{
    if (g_detected)
        return;
    const LocaleProbeTexts probes = ProbeUserLocale();
    g_rules = RulesFromProbes(probes.shortDate, probes.time);
    ++g_detections;
    g_detected = true;
}

int CDateTime::DetectionCount() { return g_detections; }

CDateTime::CDateTime() { InitLocale(); }

CDateTime::CDateTime(const COleDateTime& value) : COleDateTime(value) { InitLocale(); }

CDateTime& CDateTime::operator=(const COleDateTime& value)
{
    COleDateTime::operator=(value);
    return *this;
}

std::string CDateTime::FormatDate() const
{
    const int first = g_rules.monthFirst ? GetMonth() : GetDay();
    const int second = g_rules.monthFirst ? GetDay() : GetMonth();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d%c%02d%c%04d", first, g_rules.dateSeparator, second,
                  g_rules.dateSeparator, GetYear());
    return buffer;
}

std::string CDateTime::FormatTime() const
{
    char buffer[32];
    const int hour = GetHour();
    const int minute = GetMinute();
    if (!g_rules.twelveHour) {
        std::snprintf(buffer, sizeof buffer, "%02d%c%02d", hour, g_rules.timeSeparator, minute);
        return buffer;
    }
    // Hours 0 to 11 are AM and keep their number (fixed width for the masked time edit);
    // noon is 12 PM and the afternoon hours lose 12.
    const bool pm = hour >= 12;
    const int shown = hour > 12 ? hour - 12 : hour;
    std::snprintf(buffer, sizeof buffer, "%02d%c%02d %cM", shown, g_rules.timeSeparator, minute,
                  pm ? 'P' : 'A');
    return buffer;
}

// A value that is no date (an old database's unreadable text) shows as nothing, so that
// the user sees what is to be filled in.
std::string CDateTime::DateString(const COleDateTime& value)
{
    return value.GetStatus() == COleDateTime::valid ? CDateTime(value).FormatDate() : std::string();
}

std::string CDateTime::TimeString(const COleDateTime& value)
{
    return value.GetStatus() == COleDateTime::valid ? CDateTime(value).FormatTime() : std::string();
}

char CDateTime::GetDateSeparator() { InitLocale(); return g_rules.dateSeparator; }
char CDateTime::GetTimeSeparator() { InitLocale(); return g_rules.timeSeparator; }
BOOL CDateTime::IsMonthFirst() { InitLocale(); return g_rules.monthFirst ? TRUE : FALSE; }
BOOL CDateTime::IsTwelveHour() { InitLocale(); return g_rules.twelveHour ? TRUE : FALSE; }

BOOL CDateTime::UsesAmPmDesignator()
{
    const std::string text = FormatLocaleTime(1, 30, 0);
    return !text.empty() && text.back() == 'M' ? TRUE : FALSE;
}
