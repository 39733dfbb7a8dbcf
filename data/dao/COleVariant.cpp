#include "COleVariant.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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
    if (s.empty())
        return false;
    // A decimal comma, as German users write it.
    if (s.find(',') != std::string::npos && s.find('.') == std::string::npos)
        s[s.find(',')] = '.';
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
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

bool COleVariant::ParseIsoDate(const std::string& text, COleDateTime& date)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &mo, &d, &used) != 3 || used != 10)
        return false;
    std::size_t pos = static_cast<std::size_t>(used);
    if (pos < text.size()) {
        sep = text[pos];
        if (sep != ' ' && sep != 'T')
            return false;
        int n = 0;
        const int got = std::sscanf(text.c_str() + pos + 1, "%2d:%2d%n:%2d%n", &h, &mi, &n, &s, &n);
        if (got < 2)
            return false;
        pos += 1 + static_cast<std::size_t>(n);
        if (pos < text.size() && text[pos] == '.')  // fractions of a second are dropped
            while (++pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {}
        if (pos != text.size())
            return false;
    }
    const COleDateTime value(y, mo, d, h, mi, s);
    if (value.GetStatus() != COleDateTime::valid)
        return false;
    date = value;
    return true;
}
