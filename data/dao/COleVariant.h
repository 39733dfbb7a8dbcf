#pragma once
// One field value as the data-access layer hands it out and takes it in: null, a whole
// number, a floating-point number, a Yes/No value, text, a date-time or binary data.
// Reading converts where the conversion is obvious (a Long reads as text "42", a Yes/No
// value as -1 or 0); a value that cannot be read as the asked kind gives 0, empty text
// or an invalid date, never an exception.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "COleDateTime.h"

class COleVariant {
public:
    enum class Kind { Null, Long, Double, Bool, Text, Date, Binary };
    using Bytes = std::vector<std::uint8_t>;

    COleVariant() = default;  // null
    COleVariant(int value) : m_value(static_cast<std::int64_t>(value)) {}
    COleVariant(long value) : m_value(static_cast<std::int64_t>(value)) {}
    COleVariant(long long value) : m_value(static_cast<std::int64_t>(value)) {}
    COleVariant(short value) : m_value(static_cast<std::int64_t>(value)) {}
    COleVariant(unsigned value) : m_value(static_cast<std::int64_t>(value)) {}
    COleVariant(unsigned long value) : m_value(static_cast<std::int64_t>(value)) {}
    COleVariant(double value) : m_value(value) {}
    COleVariant(bool value) : m_value(value) {}
    COleVariant(const char* text);  // null pointer gives null
    COleVariant(std::string text) : m_value(std::move(text)) {}
    COleVariant(const COleDateTime& date);  // an invalid or null date gives null
    COleVariant(Bytes bytes) : m_value(std::move(bytes)) {}

    // A Yes/No value from the program's BOOL (an int, which would otherwise be a Long).
    static COleVariant FromBool(int value) { return COleVariant(value != 0); }

    Kind GetKind() const { return static_cast<Kind>(m_value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    long AsLong() const;          // doubles round to nearest; true -1; text parsed
    double AsDouble() const;
    bool AsBool() const;          // non-zero, or text "True"/"-1"
    std::string AsText() const;   // dates as "YYYY-MM-DD HH:MM:SS", Yes/No as "-1"/"0"
    COleDateTime AsDate() const;  // a number is a day count; text ISO or the user's locale
    Bytes AsBinary() const;       // text gives its bytes

    // Same kind and same value; a null equals only a null.
    bool operator==(const COleVariant& other) const { return m_value == other.m_value; }
    bool operator!=(const COleVariant& other) const { return !(*this == other); }

    // The date-time text form the layer stores, and its reading (false when not ISO).
    static std::string FormatIsoDate(const COleDateTime& date);
    static bool ParseIsoDate(const std::string& text, COleDateTime& date);

private:
    // Dates are kept as their day count so that equal moments compare equal.
    struct DateValue {
        double days;
        bool operator==(const DateValue& o) const { return days == o.days; }
    };
    std::variant<std::monostate, std::int64_t, double, bool, std::string, DateValue, Bytes>
        m_value;
};

// The values that stand for the "?" placeholders of a statement, in order.
using CDaoParameters = std::vector<COleVariant>;
