/*
 * Translates between declared column types, DAO type codes and variant values. FromDeclared reads
 * a declaration into type, size and counter flag; TypeDeclaration and Declaration write one.
 * ToStorage converts a value for a field or throws, and Bind hands a value to a statement.
 * FromStorage goes the other way and looks at SQLite's storage class as well as the field type,
 * because an ordinary SQLite column may hold a value of another class than its declaration
 * suggests. Nothing is kept between calls.
 */
#include "CDaoColumnType.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <sqlite3.h>

#include "CDaoException.h"
#include "CGermanCollation.h"
#include "CJetSql.h"
#include "DaoConstants.h"

namespace {

// One spelling of a declared type. The word stands in capitals because FromDeclared raises its
// input to capitals before comparing.
struct TypeWord {
    const char* word;
    short type;
    bool counter;
};

// Declared type words, the layer's own first, then Jet's and SQLite's usual spellings.
constexpr TypeWord kTypeWords[] = {
    {"BOOLEAN", dbBoolean, false},   {"BIT", dbBoolean, false},      {"YESNO", dbBoolean, false},
    {"LOGICAL", dbBoolean, false},   {"LOGICAL1", dbBoolean, false}, {"TINYINT", dbByte, false},
    {"BYTE", dbByte, false},         {"INTEGER1", dbByte, false},    {"SMALLINT", dbInteger, false},
    {"SHORT", dbInteger, false},     {"INTEGER2", dbInteger, false}, {"INTEGER", dbLong, false},
    {"INT", dbLong, false},          {"LONG", dbLong, false},        {"INTEGER4", dbLong, false},
    {"BIGINT", dbLong, false},       {"MEDIUMINT", dbLong, false},   {"COUNTER", dbLong, true},
    {"AUTOINCREMENT", dbLong, true}, {"CURRENCY", dbCurrency, false}, {"MONEY", dbCurrency, false},
    {"REAL", dbSingle, false},       {"SINGLE", dbSingle, false},    {"FLOAT4", dbSingle, false},
    {"IEEESINGLE", dbSingle, false}, {"DOUBLE", dbDouble, false},    {"FLOAT", dbDouble, false},
    {"FLOAT8", dbDouble, false},     {"IEEEDOUBLE", dbDouble, false}, {"NUMBER", dbDouble, false},
    {"NUMERIC", dbDouble, false},    {"DECIMAL", dbDouble, false},   {"DATETIME", dbDate, false},
    {"DATE", dbDate, false},         {"TIME", dbDate, false},        {"TIMESTAMP", dbDate, false},
    {"VARBINARY", dbBinary, false},  {"BINARY", dbBinary, false},    {"VARCHAR", dbText, false},
    {"TEXT", dbText, false},         {"CHAR", dbText, false},        {"CHARACTER", dbText, false},
    {"NVARCHAR", dbText, false},     {"NCHAR", dbText, false},       {"STRING", dbText, false},
    {"ALPHANUMERIC", dbText, false}, {"LONGTEXT", dbMemo, false},    {"MEMO", dbMemo, false},
    {"NOTE", dbMemo, false},         {"CLOB", dbMemo, false},        {"LONGCHAR", dbMemo, false},
    {"NTEXT", dbMemo, false},        {"BLOB", dbLongBinary, false},  {"LONGBINARY", dbLongBinary, false},
    {"IMAGE", dbLongBinary, false},  {"OLEOBJECT", dbLongBinary, false},
    {"GENERAL", dbLongBinary, false},
};

// Used when a text or binary column comes without a size.
constexpr long kDefaultTextSize = 255;

// Does not return, so the conversions below need no result after calling it.
[[noreturn]] void ConversionError(const COleVariant& value, const std::string& field)
{
    throw CDaoException(DaoError::kTypeConversion,
                        "Data type conversion error: the value '" + value.AsText() +
                            "' does not fit the field '" + field + "'.");
}

// A number written as text; a decimal comma counts as the point when there is no point.
bool ParseNumberText(const std::string& text, double& value)
{
    std::string s = text;
    // strtod skips leading blanks by itself but stops at trailing ones, which would fail the end
    // test below.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    // Only the first comma is turned, and only when there is no point: "3,5" becomes "3.5", while
    // "1.234,5" stays as it is, is not read to its end and is refused.
    if (s.find(',') != std::string::npos && s.find('.') == std::string::npos)
        s[s.find(',')] = '.';
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
    // The whole text must be used up. An empty one is refused explicitly, since strtod gives 0 for
    // it and stops right at its end.
    return !s.empty() && end && *end == '\0';
}

// Counts the characters of a UTF-8 text by passing over continuation bytes (10xxxxxx): "Tür" has
// four bytes and three characters.
std::size_t CodePoints(const std::string& text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Gives -1 or 0. A text is tried as a number first, then by the variant's own reading as true,
// then against the words for No; what fits none of these is an error, as are dates and binary
// data.
COleVariant ToBoolean(const COleVariant& value, const std::string& field)
{
    switch (value.GetKind()) {
    case COleVariant::Kind::Bool:
    case COleVariant::Kind::Long:
    case COleVariant::Kind::Double: return COleVariant(value.AsBool() ? -1 : 0);
    case COleVariant::Kind::Text: {
        const std::string t = value.AsText();
        double d = 0;
        if (ParseNumberText(t, d))
            return COleVariant(d != 0.0 ? -1 : 0);
        if (value.AsBool())
            return COleVariant(-1);
        // AsBool was not true here. Only these words then count as No, so that an unknown word is
        // refused instead of being stored as 0.
        static const char* const kFalse[] = {"false", "no", "nein", "falsch"};
        std::string lower;
        // Case is ignored and blanks are dropped wherever they stand, so " Nein " matches.
        for (char c : t)
            if (!std::isspace(static_cast<unsigned char>(c)))
                lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* f : kFalse)
            if (lower == f)
                return COleVariant(0);
        ConversionError(value, field);
    }
    default: ConversionError(value, field);
    }
}

COleVariant ToWhole(const COleVariant& value, short type, const std::string& field)
{
    double d = 0;
    switch (value.GetKind()) {
    case COleVariant::Kind::Long:
    case COleVariant::Kind::Double:
    case COleVariant::Kind::Bool:
    case COleVariant::Kind::Date: d = value.AsDouble(); break;
    case COleVariant::Kind::Text:
        if (!ParseNumberText(value.AsText(), d))
            ConversionError(value, field);
        break;
    default: ConversionError(value, field);
    }
    const double r = std::round(d);
    // The limits apply to the rounded number: in a Byte field 255.4 becomes 255 and fits, 255.5
    // becomes 256 and overflows. A Long is held to 32 bits as in DAO, although SQLite's INTEGER
    // could take 64.
    const double lo = type == dbByte ? 0 : (type == dbInteger ? -32768.0 : static_cast<double>(INT32_MIN));
    const double hi = type == dbByte ? 255 : (type == dbInteger ? 32767.0 : static_cast<double>(INT32_MAX));
    if (r < lo || r > hi)
        throw CDaoException(DaoError::kNumericOverflow,
                            "Numeric field overflow: " + value.AsText() + " does not fit the field '" +
                                field + "'.");
    return COleVariant(static_cast<long long>(r));
}

// Currency, Single and Double fields share this path and keep the double as it is; nothing is
// rounded to the narrower type.
COleVariant ToFloating(const COleVariant& value, const std::string& field)
{
    double d = 0;
    switch (value.GetKind()) {
    case COleVariant::Kind::Long:
    case COleVariant::Kind::Double:
    case COleVariant::Kind::Bool:
    case COleVariant::Kind::Date: return COleVariant(value.AsDouble());
    case COleVariant::Kind::Text:
        if (!ParseNumberText(value.AsText(), d))
            ConversionError(value, field);
        return COleVariant(d);
    default: ConversionError(value, field);
    }
}

// Gives the date as ISO text, which FromStorage parses back. Yes/No and binary values are refused
// before AsDate is asked; whatever else it cannot turn into a valid date is refused after it.
COleVariant ToDate(const COleVariant& value, const std::string& field)
{
    if (value.GetKind() == COleVariant::Kind::Bool || value.GetKind() == COleVariant::Kind::Binary)
        ConversionError(value, field);
    const COleDateTime date = value.AsDate();
    if (date.GetStatus() != COleDateTime::valid)
        ConversionError(value, field);
    return COleVariant(COleVariant::FormatIsoDate(date));
}

}  // namespace

// Looks up only the first word of the declaration: "varchar(50) COLLATE GERMAN_CI" is found as
// VARCHAR with size 50. The counter flag too depends on that word alone, so a declaration
// beginning with INTEGER leaves it false whatever follows.
short CDaoColumnType::FromDeclared(const std::string& declared, long* size, bool* counter)
{
    std::string word;
    std::size_t i = 0;
    while (i < declared.size() && std::isspace(static_cast<unsigned char>(declared[i])))
        ++i;
    while (i < declared.size() && (std::isalnum(static_cast<unsigned char>(declared[i])) || declared[i] == '_'))
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(declared[i++])));
    long declaredSize = 0;
    // strtol stops at the first character that is no digit, so "(10,2)" gives 10; without digits
    // it gives 0, which counts as no size.
    const std::size_t open = declared.find('(', i);
    if (open != std::string::npos)
        declaredSize = std::strtol(declared.c_str() + open + 1, nullptr, 10);
    for (const TypeWord& t : kTypeWords) {
        if (word != t.word)
            continue;
        if (counter)
            *counter = t.counter;
        // Types of fixed width report their natural size whatever stands in parentheses: INT(11)
        // gives 4. Text and binary take the declared size or the default, memo and long binary
        // give 0.
        if (size) {
            const long natural = NaturalSize(t.type);
            *size = natural ? natural
                            : (t.type == dbText || t.type == dbBinary
                                   ? (declaredSize > 0 ? declaredSize : kDefaultTextSize)
                                   : 0);
        }
        return t.type;
    }
    // No known word, or an empty declaration: type 0, which ToStorage passes through and
    // FromStorage reads by storage class alone.
    if (size)
        *size = 0;
    if (counter)
        *counter = false;
    return 0;
}

// Each first word written here also stands in kTypeWords with the same type, so a declaration
// reads back as the type it was made from; change both together. Text and memo columns name the
// German collation, so a connection must have it registered before it compares or sorts them.
std::string CDaoColumnType::TypeDeclaration(short type, long size, bool counter)
{
    const std::string collate = std::string(" COLLATE ") + CGermanCollation::kName;
    const long n = size > 0 ? size : kDefaultTextSize;
    switch (type) {
    case dbBoolean: return "BOOLEAN";
    case dbByte: return "TINYINT";
    case dbInteger: return "SMALLINT";
    // SQLite accepts AUTOINCREMENT only behind INTEGER PRIMARY KEY, so the key is part of the type
    // here and the table must not declare a second primary key.
    case dbLong: return counter ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "INTEGER";
    case dbCurrency: return "CURRENCY";
    case dbSingle: return "REAL";
    case dbDouble: return "DOUBLE";
    case dbDate: return "DATETIME";
    case dbBinary: return "VARBINARY(" + std::to_string(n) + ")";
    case dbText: return "VARCHAR(" + std::to_string(n) + ")" + collate;
    case dbLongBinary: return "BLOB";
    case dbMemo: return "LONGTEXT" + collate;
    default:
        throw CDaoException(DaoError::kTypeConversion,
                            "Invalid field data type " + std::to_string(type) + ".");
    }
}

std::string CDaoColumnType::Declaration(const CDaoFieldInfo& info)
{
    const bool counter = (info.m_lAttributes & dbAutoIncrField) != 0;
    std::string decl = TypeDeclaration(info.m_nType, info.m_lSize, counter);
    // SQLite fills in the next number when an INTEGER PRIMARY KEY is given null, so NOT NULL would
    // add nothing to a counter.
    if (info.m_bRequired && !counter)
        decl += " NOT NULL";
    std::string def = info.m_strDefaultValue;
    // After this a default made only of blanks counts as none.
    while (!def.empty() && std::isspace(static_cast<unsigned char>(def.back())))
        def.pop_back();
    if (!def.empty()) {
        // A default is a number, True/False, or a text; it is never pasted as SQL.
        const JetTokens tokens = CJetSql::Translate(def);
        const std::size_t first = CJetSql::NextSolid(tokens, 0);
        const bool single = CJetSql::NextSolid(tokens, first + 1) >= tokens.size();
        const bool minus = first < tokens.size() && tokens[first].IsSymbol("-");
        const std::size_t num = minus ? CJetSql::NextSolid(tokens, first + 1) : first;
        // A lone number or text token goes in as translated, and a minus with one number behind it
        // follows in the next branch, so -5 gives DEFAULT -5. Anything longer, such as 5 + 3, is
        // quoted and becomes the text itself, not its result.
        if (single && (tokens[first].type == JetToken::Number || tokens[first].type == JetToken::String))
            decl += " DEFAULT " + tokens[first].text;
        else if (minus && num < tokens.size() && tokens[num].type == JetToken::Number &&
                 CJetSql::NextSolid(tokens, num + 1) >= tokens.size())
            decl += " DEFAULT -" + tokens[num].text;
        else
            decl += " DEFAULT " + CJetSql::QuoteText(def);
    }
    return decl;
}

// Byte widths as DAO reports them, not what SQLite uses on disk. A result other than 0 also marks
// the type as fixed in width; FromDeclared and Attributes rely on that.
long CDaoColumnType::NaturalSize(short type)
{
    switch (type) {
    case dbBoolean:
    case dbByte: return 1;
    case dbInteger: return 2;
    case dbLong:
    case dbSingle: return 4;
    case dbCurrency:
    case dbDouble:
    case dbDate: return 8;
    default: return 0;
    }
}

long CDaoColumnType::Attributes(short type, bool counter)
{
    long attributes = NaturalSize(type) ? dbFixedField : dbVariableField;
    // A counter is reported without the updatable flag, as its number comes from the database.
    if (counter)
        return attributes | dbAutoIncrField;
    return attributes | dbUpdatableField;
}

COleVariant CDaoColumnType::ToStorage(const COleVariant& value, short type, long size,
                                      const std::string& field)
{
    // Null passes for every type; whether the column may hold it is left to its NOT NULL.
    if (value.IsNull())
        return value;
    switch (type) {
    case dbBoolean: return ToBoolean(value, field);
    case dbByte:
    case dbInteger:
    case dbLong: return ToWhole(value, type, field);
    case dbCurrency:
    case dbSingle:
    case dbDouble: return ToFloating(value, field);
    case dbDate: return ToDate(value, field);
    case dbText:
    case dbMemo: {
        if (value.GetKind() == COleVariant::Kind::Binary)
            ConversionError(value, field);
        std::string text = value.AsText();
        // SQLite does not enforce the n of VARCHAR(n), so the limit is kept here, in characters
        // and not bytes: "Müller" fits a size of 6 although it takes seven bytes. Memos and a size
        // of 0 have no limit.
        if (type == dbText && size > 0 && CodePoints(text) > static_cast<std::size_t>(size))
            // Said in German: the reason reaches the user as it stands.
            throw CDaoException(DaoError::kFieldTooSmall,
                                "das Feld „" + field + "“ fasst höchstens " + std::to_string(size) +
                                    " Zeichen, der Text hat " + std::to_string(CodePoints(text)));
        return COleVariant(std::move(text));
    }
    case dbBinary:
    case dbLongBinary: return COleVariant(value.AsBinary());
    default: return value;
    }
}

COleVariant CDaoColumnType::FromStorage(sqlite3_stmt* stmt, int column, short type)
{
    // Asked before any value is fetched: a fetch may convert the value in place, and the reported
    // class can no longer be relied on afterwards.
    const int storage = sqlite3_column_type(stmt, column);
    if (storage == SQLITE_NULL)
        return {};
    if (storage == SQLITE_BLOB || type == dbBinary || type == dbLongBinary) {
        // The pointer is fetched before the length, the order SQLite advises, and belongs to the
        // statement, so the bytes are taken over at once. An empty blob gives a null pointer and
        // length 0, hence an empty range.
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, column));
        const int n = sqlite3_column_bytes(stmt, column);
        return COleVariant(COleVariant::Bytes(data, data + n));
    }
    // The length comes from SQLite, so a text with a zero byte inside is not cut there.
    const auto text = [&] {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
    };
    // When this is false the value is a text. Number fields then hand it out as text instead of
    // reading it as 0, so the reader still sees what is stored.
    const bool number = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (type) {
    case dbBoolean:
        return number ? COleVariant(sqlite3_column_double(stmt, column) != 0.0) : COleVariant(text());
    case dbByte:
    case dbInteger:
    case dbLong:
        if (storage == SQLITE_INTEGER)
            return COleVariant(static_cast<long long>(sqlite3_column_int64(stmt, column)));
        // A fraction in a whole-number column is rounded as ToWhole rounds it, halves away from
        // zero.
        return number ? COleVariant(static_cast<long long>(std::llround(sqlite3_column_double(stmt, column))))
                      : COleVariant(text());
    case dbCurrency:
    case dbSingle:
    case dbDouble: return number ? COleVariant(sqlite3_column_double(stmt, column)) : COleVariant(text());
    case dbDate: {
        // A number is taken as an OLE date, days since 30 December 1899: 1.5 is noon on the 31st.
        // A text that is not an ISO date stays a text.
        if (number)
            return COleVariant(COleDateTime(sqlite3_column_double(stmt, column)));
        COleDateTime date;
        const std::string t = text();
        return COleVariant::ParseIsoDate(t, date) ? COleVariant(date) : COleVariant(t);
    }
    case dbText:
    case dbMemo: return COleVariant(text());
    default:
        // Type 0, as for an expression: the storage class alone decides.
        if (storage == SQLITE_INTEGER)
            return COleVariant(static_cast<long long>(sqlite3_column_int64(stmt, column)));
        if (storage == SQLITE_FLOAT)
            return COleVariant(sqlite3_column_double(stmt, column));
        return COleVariant(text());
    }
}

// The index counts from 1, as SQLite numbers its parameters.
void CDaoColumnType::Bind(sqlite3_stmt* stmt, int index, const COleVariant& value)
{
    switch (value.GetKind()) {
    case COleVariant::Kind::Null: sqlite3_bind_null(stmt, index); break;
    case COleVariant::Kind::Long: sqlite3_bind_int64(stmt, index, value.AsLong()); break;
    case COleVariant::Kind::Double: sqlite3_bind_double(stmt, index, value.AsDouble()); break;
    // True goes in as -1, the value ToBoolean stores, so a comparison with a Yes/No column
    // matches.
    case COleVariant::Kind::Bool: sqlite3_bind_int(stmt, index, value.AsBool() ? -1 : 0); break;
    case COleVariant::Kind::Text:
    case COleVariant::Kind::Date: {
        const std::string text = value.AsText();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local string is gone
        // before the statement runs. The same holds for the blob below.
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case COleVariant::Kind::Binary: {
        const COleVariant::Bytes bytes = value.AsBinary();
        // An empty vector may have a null data pointer, and binding that would store NULL instead
        // of an empty blob.
        if (bytes.empty())
            sqlite3_bind_zeroblob(stmt, index, 0);
        else
            sqlite3_bind_blob(stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}
