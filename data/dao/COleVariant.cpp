/*
 * Turns one stored value into the kind the caller asks for, and reads and writes ISO date text.
 * The As methods go by GetKind, which is the index of the active alternative in m_value; the Kind
 * list and the variant's type list therefore have to keep the same order, or std::get would throw.
 * Dates in text try a fixed-layout reader first, then a more tolerant scanner, and in AsDate the
 * locale's parser last.
 */
#include "COleVariant.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

bool ParseNumber(const std::string& text, double& value)
{
    std::string s = text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    std::size_t start = 0;
    while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start])))
        ++start;
    s = s.substr(start);
    // On empty text strtod would stop right at the terminator, and the final test would take that
    // for a valid zero.
    if (s.empty())
        return false;
    // A decimal comma, as German users write it.
    if (s.find(',') != std::string::npos && s.find('.') == std::string::npos)
        s[s.find(',')] = '.';
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
    // The whole text has to be used up: "12,5" gives 12.5, but "1.234,5" keeps its comma because a
    // point is present, so strtod stops there and the text is no number.
    return end && *end == '\0';
}

std::string Trimmed(const std::string& text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    return text.substr(b, e - b);
}

bool EqualsIgnoringCase(const std::string& a, const char* b)
{
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && b[i] == '\0';
}

}  // namespace

// Without this overload a string literal would become a Yes/No value, since the language prefers
// pointer to bool over building a std::string.
COleVariant::COleVariant(const char* text)
{
    if (text)
        m_value = std::string(text);
}

COleVariant::COleVariant(const COleDateTime& date)
{
    if (date.GetStatus() == COleDateTime::valid)
        m_value = DateValue{date.GetValue()};
}

// lround takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3. Text that is no number
// falls back on AsBool: "ja" gives -1, an unknown word 0.
long COleVariant::AsLong() const
{
    switch (GetKind()) {
    case Kind::Long: return static_cast<long>(std::get<std::int64_t>(m_value));
    case Kind::Double: return std::lround(std::get<double>(m_value));
    case Kind::Bool: return std::get<bool>(m_value) ? -1 : 0;
    case Kind::Date: return std::lround(std::get<DateValue>(m_value).days);
    case Kind::Text: {
        double d = 0;
        if (ParseNumber(std::get<std::string>(m_value), d))
            return std::lround(d);
        return AsBool() ? -1 : 0;
    }
    default: return 0;
    }
}

double COleVariant::AsDouble() const
{
    switch (GetKind()) {
    case Kind::Long: return static_cast<double>(std::get<std::int64_t>(m_value));
    case Kind::Double: return std::get<double>(m_value);
    case Kind::Bool: return std::get<bool>(m_value) ? -1.0 : 0.0;
    case Kind::Date: return std::get<DateValue>(m_value).days;
    case Kind::Text: {
        double d = 0;
        return ParseNumber(std::get<std::string>(m_value), d) ? d : 0.0;
    }
    default: return 0.0;
    }
}

// For text, numbers are tried before words, so "0,0" is false and "-1" true. Dates and binary data
// give false.
bool COleVariant::AsBool() const
{
    switch (GetKind()) {
    case Kind::Bool: return std::get<bool>(m_value);
    case Kind::Long: return std::get<std::int64_t>(m_value) != 0;
    case Kind::Double: return std::get<double>(m_value) != 0.0;
    case Kind::Text: {
        const std::string t = Trimmed(std::get<std::string>(m_value));
        double d = 0;
        if (ParseNumber(t, d))
            return d != 0.0;
        return EqualsIgnoringCase(t, "true") || EqualsIgnoringCase(t, "yes") ||
               EqualsIgnoringCase(t, "ja") || EqualsIgnoringCase(t, "wahr");
    }
    default: return false;
    }
}

std::string COleVariant::AsText() const
{
    switch (GetKind()) {
    case Kind::Long: return std::to_string(std::get<std::int64_t>(m_value));
    case Kind::Double: {
        char buf[64];
        // to_chars writes the shortest digits that read back as the same double, with a point in
        // every locale. It adds no terminator, hence the end taken from r.ptr.
        const auto r = std::to_chars(buf, buf + sizeof buf, std::get<double>(m_value));
        return std::string(buf, r.ptr);
    }
    case Kind::Bool: return std::get<bool>(m_value) ? "-1" : "0";
    case Kind::Text: return std::get<std::string>(m_value);
    case Kind::Date: return FormatIsoDate(AsDate());
    case Kind::Binary: {
        const Bytes& b = std::get<Bytes>(m_value);
        return std::string(b.begin(), b.end());
    }
    default: return "";
    }
}

COleDateTime COleVariant::AsDate() const
{
    COleDateTime date;
    switch (GetKind()) {
    case Kind::Date: return COleDateTime(std::get<DateValue>(m_value).days);
    case Kind::Long:
    case Kind::Double: return COleDateTime(AsDouble());
    case Kind::Text: {
        const std::string& text = std::get<std::string>(m_value);
        // ISO comes before the locale's parser so that stored dates do not depend on the user's
        // settings.
        if (ParseIsoDate(text, date) || date.ParseDateTime(text))
            return date;
        date.SetStatus(COleDateTime::invalid);
        return date;
    }
    case Kind::Null: date.SetStatus(COleDateTime::null); return date;
    default: date.SetStatus(COleDateTime::invalid); return date;
    }
}

COleVariant::Bytes COleVariant::AsBinary() const
{
    if (GetKind() == Kind::Binary)
        return std::get<Bytes>(m_value);
    if (GetKind() == Kind::Null)
        return {};
    // Other kinds give the bytes of their text form: the Long 42 becomes the two characters "42",
    // not its integer representation.
    const std::string text = AsText();
    return Bytes(text.begin(), text.end());
}

std::string COleVariant::FormatIsoDate(const COleDateTime& date)
{
    COleDateTime::Parts p{};
    if (!date.GetParts(p))
        return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    return buf;
}

namespace {

// The number written by `count` digits at `at`, or -1 where any of them is no digit.
int DigitsAt(const std::string& text, std::size_t at, std::size_t count)
{
    // Checking the length first keeps the loop inside the text.
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// The form this program writes, "2024-03-05" or "2024-03-05 14:30:00" ('T' for the
// space too), read without the C library's scanner: a search reads thousands of them.
bool ReadWrittenIsoDate(const std::string& text, int (&parts)[6])
{
    // The length test comes first because the fixed positions exist only then. A bare date leaves
    // the three time parts as they came in, so the caller has to pass zeros. Only layout and
    // digits are checked here; a month 13 gets through.
    if ((text.size() != 10 && text.size() != 19) || text[4] != '-' || text[7] != '-')
        return false;
    parts[0] = DigitsAt(text, 0, 4);
    parts[1] = DigitsAt(text, 5, 2);
    parts[2] = DigitsAt(text, 8, 2);
    if (text.size() == 19) {
        if ((text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':')
            return false;
        parts[3] = DigitsAt(text, 11, 2);
        parts[4] = DigitsAt(text, 14, 2);
        parts[5] = DigitsAt(text, 17, 2);
    }
    for (const int part : parts)
        if (part < 0)
            return false;
    return true;
}

// Any other spelling the C library's scanner takes: one-digit fields, signs, a time
// without seconds, fractions of a second (dropped).
bool ReadLooseIsoDate(const std::string& text, int (&parts)[6])
{
    int& y = parts[0];
    int& mo = parts[1];
    int& d = parts[2];
    int& h = parts[3];
    int& mi = parts[4];
    int& s = parts[5];
    int used = 0;
    // The date has to fill exactly ten characters, so "2024-3-5" is refused, while "2024-03-05
    // 9:05" passes because the time fields may be shorter.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used) != 3 || used != 10)
        return false;
    std::size_t pos = static_cast<std::size_t>(used);
    if (pos < text.size()) {
        const char sep = text[pos];
        if (sep != ' ' && sep != 'T')
            return false;
        int n = 0;
        // %n stores how far the scan came: "14:30" sets n to 5, and seconds, when present, move it
        // to 8. Two fields are therefore enough, and s then keeps the caller's zero.
        const int got = std::sscanf(text.c_str() + pos + 1, "%2d:%2d%n:%2d%n", &h, &mi, &n, &s, &n);
        if (got < 2)
            return false;
        pos += 1 + static_cast<std::size_t>(n);
        if (pos < text.size() && text[pos] == '.')  // fractions of a second are dropped
            while (++pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {}
        if (pos != text.size())
            return false;
    }
    return true;
}

}  // namespace

bool COleVariant::ParseIsoDate(const std::string& text, COleDateTime& date)
{
    int parts[6] = {};
    if (!ReadWrittenIsoDate(text, parts)) {
        // The first reader may have left digits or a -1 behind, and the second sets no time fields
        // for a bare date.
        std::fill(std::begin(parts), std::end(parts), 0);
        if (!ReadLooseIsoDate(text, parts))
            return false;
    }
    const auto [y, mo, d, h, mi, s] = parts;
    const COleDateTime value(y, mo, d, h, mi, s);
    // Neither reader checks ranges, so the status of the built value decides. The caller's date is
    // written only on success.
    if (value.GetStatus() != COleDateTime::valid)
        return false;
    date = value;
    return true;
}
