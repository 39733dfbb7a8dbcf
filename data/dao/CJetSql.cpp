/*
 * Turns Jet SQL into SQLite SQL by splitting it into tokens, changing single tokens and joining
 * them again. Scanner does the work for Translate, where literals, names, operators and "?" are
 * rewritten, and for Tokenize, which reads text that is SQLite's already. TranslateStatement adds
 * TranslateDdl, which exchanges the column types of CREATE TABLE and ALTER TABLE. Blanks are
 * tokens of their own and a dropped token is merely emptied, so Join restores the spacing and
 * positions stay valid. The depth noted in each token lets searches pass over what stands in
 * parentheses.
 */
#include "CJetSql.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "CDaoColumnType.h"
#include "CDaoException.h"
#include "COleVariant.h"
#include "DaoConstants.h"

namespace {

bool IsWordByte(unsigned char c)
{
    // Bytes from 0x80 on belong to UTF-8 sequences, so a name such as "Straße" stays one word.
    return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80;
}

std::string Upper(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

[[noreturn]] void SyntaxError(const std::string& what, const std::string& sql)
{
    throw CDaoException(DaoError::kSyntax, what + " in the statement '" + sql + "'.");
}

// Reads the delimited run that starts at pos (the opening character); doubled closing
// characters stand for one. Returns the inside; pos ends after the closing character.
std::string ReadDelimited(const std::string& sql, std::size_t& pos, char close, bool doubling,
                          const char* what)
{
    // 'it''s' gives "it's". Reaching the end of the statement without the closing character
    // throws, so callers always get a complete run.
    std::string inner;
    std::size_t i = pos + 1;
    for (;;) {
        if (i >= sql.size())
            SyntaxError(std::string("Unclosed ") + what, sql);
        if (sql[i] == close) {
            if (doubling && i + 1 < sql.size() && sql[i + 1] == close) {
                inner += close;
                i += 2;
                continue;
            }
            break;
        }
        inner += sql[i++];
    }
    pos = i + 1;
    return inner;
}

class Scanner {
public:
    Scanner(const std::string& sql, bool translate, int firstParam)
        : m_sql(sql), m_translate(translate), m_nextParam(firstParam) {}

    JetTokens Run()
    {
        while (m_pos < m_sql.size())
            ScanOne();
        // Moves the tokens out, so a scanner is good for one run.
        return std::move(m_tokens);
    }

    int ParamCount(int firstParam) const { return m_nextParam - firstParam; }

private:
    void Push(JetToken::Type type, std::string text, std::string key)
    {
        JetToken t;
        t.type = type;
        t.text = std::move(text);
        t.key = std::move(key);
        // Depth falls before a ")" is stored and rises after a "(" is, so both carry the depth
        // outside: "f(a)" gets 0, 0, 1, 0. MatchingClose relies on this. A surplus ")" stays at 0.
        if (t.type == JetToken::Symbol && t.text == ")")
            m_depth = m_depth > 0 ? m_depth - 1 : 0;
        t.depth = m_depth;
        if (t.type == JetToken::Symbol && t.text == "(")
            ++m_depth;
        m_tokens.push_back(std::move(t));
    }

    void ScanOne()
    {
        const unsigned char c = static_cast<unsigned char>(m_sql[m_pos]);
        if (std::isspace(c))
            return ScanSpace();
        if (c == '\'')
            return ScanText('\'');
        // Jet takes double quotes for text, SQLite for names; the mode decides which of the two is
        // being read.
        if (c == '"')
            return m_translate ? ScanText('"') : ScanQuotedName('"', '"');
        if (c == '[')
            return ScanQuotedName('[', ']');
        if (c == '`')
            return ScanQuotedName('`', '`');
        if (c == '#' && m_translate)
            return ScanDate();
        if (c == '?')
            return ScanParam();
        // Must come before the word test, which accepts digits too. A "." starts a number only
        // when a digit follows, as in ".5".
        if (std::isdigit(c) || (c == '.' && m_pos + 1 < m_sql.size() &&
                                std::isdigit(static_cast<unsigned char>(m_sql[m_pos + 1]))))
            return ScanNumber();
        if (IsWordByte(c))
            return ScanWord();
        ScanSymbol();
    }

    void ScanSpace()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_sql.size() && std::isspace(static_cast<unsigned char>(m_sql[m_pos])))
            ++m_pos;
        Push(JetToken::Space, m_sql.substr(start, m_pos - start), " ");
    }

    void ScanText(char quote)
    {
        const std::string inner = ReadDelimited(m_sql, m_pos, quote, true, "text");
        // The text is quoted anew for SQLite, so "O'Neil" becomes 'O''Neil'; key keeps the plain
        // content.
        Push(JetToken::String, CJetSql::QuoteText(inner), inner);
    }

    void ScanQuotedName(char open, char close)
    {
        // Doubling applies where both delimiters are the same; a name in brackets ends at the
        // first "]". [Last Name] becomes "Last Name" in double quotes.
        const std::string inner = ReadDelimited(m_sql, m_pos, close, open == close, "name");
        Push(JetToken::Name, CJetSql::QuoteName(inner), inner);
    }

    void ScanDate()
    {
        const std::string inner = ReadDelimited(m_sql, m_pos, '#', false, "date");
        COleDateTime value;
        if (!CJetSql::ParseDateLiteral(inner, value))
            SyntaxError("Unreadable date #" + inner + "#", m_sql);
        const std::string iso = COleVariant::FormatIsoDate(value);
        Push(JetToken::String, CJetSql::QuoteText(iso), iso);
    }

    void ScanParam()
    {
        ++m_pos;
        std::size_t digits = m_pos;
        while (digits < m_sql.size() && std::isdigit(static_cast<unsigned char>(m_sql[digits])))
            ++digits;
        if (digits > m_pos && !m_translate) {  // ?N of SQLite text stays as written
            // Keeping the number preserves the binding when CJetQuery wraps translated text and
            // tokenizes it again. The length counts the "?" itself, at m_pos - 1.
            Push(JetToken::Param, m_sql.substr(m_pos - 1, digits - m_pos + 1), "?");
            m_pos = digits;
            return;
        }
        Push(JetToken::Param, "?" + std::to_string(m_nextParam++), "?");
    }

    void ScanNumber()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_sql.size()) {
            const char ch = m_sql[m_pos];
            // Keeps "1.5E-3" in one token, while "5-3" breaks at the minus.
            const bool exponentSign = (ch == '+' || ch == '-') && m_pos > start &&
                                      (m_sql[m_pos - 1] == 'e' || m_sql[m_pos - 1] == 'E');
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '.' && !exponentSign)
                break;
            ++m_pos;
        }
        const std::string text = m_sql.substr(start, m_pos - start);
        Push(JetToken::Number, text, text);
    }

    void ScanWord()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_sql.size() && IsWordByte(static_cast<unsigned char>(m_sql[m_pos])))
            ++m_pos;
        const std::string text = m_sql.substr(start, m_pos - start);
        const std::string key = Upper(text);
        // After a dot the word is a column, so "t.True" stays as it is.
        if (m_translate && !AfterDot()) {
            if (key == "TRUE")  // in parentheses, so that "x-True" cannot become a "--" comment
                return Push(JetToken::Number, "(-1)", "-1");
            if (key == "FALSE")
                return Push(JetToken::Number, "0", "0");
            if (key == "DISTINCTROW")
                return;  // the blank before it stays; harmless
            if (key == "MOD")
                return Push(JetToken::Symbol, "%", "%");
        }
        Push(JetToken::Word, text, key);
    }

    bool AfterDot() const
    {
        for (auto it = m_tokens.rbegin(); it != m_tokens.rend(); ++it)
            if (it->type != JetToken::Space)
                return it->IsSymbol(".");
        return false;
    }

    void ScanSymbol()
    {
        static const char* const kPairs[] = {"<>", "<=", ">=", "||", "==", "!="};
        for (const char* pair : kPairs) {
            if (m_sql.compare(m_pos, 2, pair) == 0) {
                m_pos += 2;
                return Push(JetToken::Symbol, pair, pair);
            }
        }
        const char c = m_sql[m_pos++];
        // "&" joins texts in Jet; in SQLite it is the bitwise AND.
        if (c == '&' && m_translate)
            return Push(JetToken::Symbol, "||", "||");
        Push(JetToken::Symbol, std::string(1, c), std::string(1, c));
    }

    const std::string& m_sql;
    bool m_translate;
    int m_nextParam;
    std::size_t m_pos = 0;
    int m_depth = 0;
    JetTokens m_tokens;
};

// maxDigits rules out overflow, as callers ask for at most four. Further digits stay unread:
// "12345/1/2026" stops before the 5, where ParseDatePart then misses its separator. Returns false
// when there is no digit at all.
bool ReadInt(const std::string& s, std::size_t& pos, int& value, std::size_t maxDigits)
{
    const std::size_t start = pos;
    value = 0;
    while (pos < s.size() && pos - start < maxDigits && std::isdigit(static_cast<unsigned char>(s[pos])))
        value = value * 10 + (s[pos++] - '0');
    return pos > start;
}

void SkipBlanks(const std::string& s, std::size_t& pos)
{
    while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos])))
        ++pos;
}

// "h:mm[:ss] [AM|PM]" from pos to the end.
bool ParseTimePart(const std::string& s, std::size_t pos, int& h, int& mi, int& sec)
{
    sec = 0;
    if (!ReadInt(s, pos, h, 2) || pos >= s.size() || s[pos] != ':')
        return false;
    ++pos;
    if (!ReadInt(s, pos, mi, 2))
        return false;
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        if (!ReadInt(s, pos, sec, 2))
            return false;
    }
    SkipBlanks(s, pos);
    if (pos < s.size()) {
        const std::string rest = Upper(s.substr(pos));
        // Hours with AM or PM must be 1 to 12. Then 12 AM gives 0, 12 PM gives 12 and 3 PM gives
        // 15. Without the suffix the ranges are not tested here.
        if ((rest != "AM" && rest != "PM") || h < 1 || h > 12)
            return false;
        h = (h % 12) + (rest == "PM" ? 12 : 0);
    }
    return true;
}

// "m/d/yyyy", "m-d-yyyy" or "yyyy-mm-dd"; pos ends after the date.
bool ParseDatePart(const std::string& s, std::size_t& pos, int& y, int& m, int& d)
{
    int a = 0, b = 0, c = 0;
    const std::size_t aStart = pos;
    if (!ReadInt(s, pos, a, 4) || pos >= s.size() || (s[pos] != '/' && s[pos] != '-'))
        return false;
    // Four digits in front decide for year-month-day, so "2026-12-31" is told from "12/31/2026" by
    // the digit count, not by the separator. y, m and d are set only on success, and
    // ParseDateLiteral depends on that for its defaults.
    const bool yearFirst = pos - aStart == 4;
    const char sep = s[pos++];
    if (!ReadInt(s, pos, b, 2) || pos >= s.size() || s[pos] != sep)
        return false;
    ++pos;
    const std::size_t cStart = pos;
    if (!ReadInt(s, pos, c, 4))
        return false;
    if (yearFirst) {
        y = a, m = b, d = c;
        return true;
    }
    m = a, d = b, y = c;
    // The count of digits decides, not the value: "29" becomes 2029 and "30" becomes 1930, but
    // "0029" remains the year 29.
    if (pos - cStart <= 2)  // two-digit years: 30-99 the 1900s, 00-29 the 2000s
        y += y < 30 ? 2000 : 1900;
    return true;
}

// Returns tokens.size() when the parenthesis is never closed, and also when open is already past
// the last token.
std::size_t MatchingClose(const JetTokens& tokens, std::size_t open)
{
    for (std::size_t i = open + 1; i < tokens.size(); ++i)
        if (tokens[i].IsSymbol(")") && tokens[i].depth == tokens[open].depth)
            return i;
    return tokens.size();
}

// Replaces the type of the column definition tokens[begin, end) (name first).
void MapColumnDefinition(JetTokens& tokens, std::size_t begin, std::size_t end)
{
    const std::size_t name = CJetSql::NextSolid(tokens, begin);
    if (name >= end || !tokens[name].IsIdentifier())
        return;
    static const char* const kConstraints[] = {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"};
    // A table constraint stands where a column name would and has no type to replace.
    for (const char* word : kConstraints)
        if (tokens[name].Is(word))
            return;
    const std::size_t type = CJetSql::NextSolid(tokens, name + 1);
    if (type >= end || tokens[type].type != JetToken::Word)
        return;
    std::size_t typeEnd = type + 1;
    const std::size_t open = CJetSql::NextSolid(tokens, typeEnd);
    // Takes a size such as "(50)" into the type, also after a blank. The minimum keeps an unclosed
    // parenthesis from running past this definition.
    if (open < end && tokens[open].IsSymbol("("))
        typeEnd = std::min(MatchingClose(tokens, open), end - 1) + 1;
    long size = 0;
    bool counter = false;
    const short dao = CDaoColumnType::FromDeclared(CJetSql::Join(tokens, type, typeEnd), &size, &counter);
    // A type that is not recognised stays as written.
    if (dao == 0)
        return;
    bool hasCollate = false;
    for (std::size_t i = typeEnd; i < end; ++i) {
        hasCollate = hasCollate || tokens[i].Is("COLLATE");
        // The counter carries the key already; a second PRIMARY KEY would be refused.
        if (counter && (tokens[i].Is("PRIMARY") || tokens[i].Is("KEY")))
            tokens[i].text.clear();
    }
    std::string decl = CDaoColumnType::TypeDeclaration(dao, size, counter);
    // A COLLATE written in the statement wins, so the one in the generated declaration is cut off.
    if (hasCollate) {
        const std::size_t cut = decl.find(" COLLATE");
        if (cut != std::string::npos)
            decl.erase(cut);
    }
    // The whole declaration goes into the first type token, and those of the old size are emptied
    // behind it. Only text changes; key and depth keep their old values.
    tokens[type].text = decl;
    for (std::size_t i = type + 1; i < typeEnd; ++i)
        tokens[i].text.clear();
}

}  // namespace

JetTokens CJetSql::Translate(const std::string& jet, int firstParam, int* paramCount)
{
    Scanner scanner(jet, true, firstParam);
    JetTokens tokens = scanner.Run();
    // Counts from firstParam, so the result is the number of "?" in this text alone. A null
    // paramCount is allowed.
    if (paramCount)
        *paramCount = scanner.ParamCount(firstParam);
    return tokens;
}

JetTokens CJetSql::Tokenize(const std::string& sqlite)
{
    return Scanner(sqlite, false, 1).Run();
}

std::string CJetSql::TranslateStatement(const std::string& jet, int* paramCount)
{
    JetTokens tokens = Translate(jet, 1, paramCount);
    TranslateDdl(tokens);
    return Join(tokens);
}

// Adds no separators, since the blanks are tokens themselves. An end past the last token is cut
// back.
std::string CJetSql::Join(const JetTokens& tokens, std::size_t begin, std::size_t end)
{
    std::string out;
    for (std::size_t i = begin; i < end && i < tokens.size(); ++i)
        out += tokens[i].text;
    return out;
}

// Emptied tokens are passed over like blanks. The result is not below tokens.size() when nothing
// solid follows, so callers test it before indexing.
std::size_t CJetSql::NextSolid(const JetTokens& tokens, std::size_t from)
{
    while (from < tokens.size() && (tokens[from].type == JetToken::Space || tokens[from].text.empty()))
        ++from;
    return from;
}

std::size_t CJetSql::FindTopWord(const JetTokens& tokens, std::size_t from, const char* word)
{
    for (std::size_t i = from; i < tokens.size(); ++i)
        if (tokens[i].depth == 0 && tokens[i].Is(word))
            return i;
    return tokens.size();
}

bool CJetSql::ParseDateLiteral(const std::string& inner, COleDateTime& value)
{
    std::size_t pos = 0;
    SkipBlanks(inner, pos);
    // 30 December 1899 is day zero of OLE dates, so a literal with a time alone yields a pure time
    // of day.
    int y = 1899, m = 12, d = 30, h = 0, mi = 0, s = 0;
    const std::size_t dateStart = pos;
    const bool hasDate = ParseDatePart(inner, pos, y, m, d);
    // The failed attempt has moved pos: for "10:30" it has read the 10, and the time would begin
    // at ":30" without the reset.
    if (!hasDate)
        pos = dateStart;
    SkipBlanks(inner, pos);
    if (pos < inner.size()) {
        std::string time = inner.substr(pos);
        while (!time.empty() && std::isspace(static_cast<unsigned char>(time.back())))
            time.pop_back();
        if (!ParseTimePart(time, 0, h, mi, s))
            return false;
    } else if (!hasDate) {
        // Neither a date nor a time, as in "# #".
        return false;
    }
    value = COleDateTime(y, m, d, h, mi, s);
    // Days, hours and minutes out of range get past the parsers; the status of the finished value
    // is what turns them down.
    return value.GetStatus() == COleDateTime::valid;
}

std::string CJetSql::QuoteName(const std::string& name)
{
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// The reverse of ReadDelimited with doubling: each inner quote is doubled, so the text cannot end
// its literal early.
std::string CJetSql::QuoteText(const std::string& text)
{
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

void CJetSql::TranslateDdl(JetTokens& tokens)
{
    const std::size_t first = NextSolid(tokens, 0);
    const std::size_t second = NextSolid(tokens, first + 1);
    // TABLE must be the second word; other statements pass through unchanged.
    if (second >= tokens.size() || !tokens[second].Is("TABLE"))
        return;
    if (tokens[first].Is("CREATE")) {
        std::size_t open = second;
        while (open < tokens.size() && !tokens[open].IsSymbol("("))
            ++open;
        // Without any "(" both open and close are tokens.size(), and no definition is touched.
        const std::size_t close = MatchingClose(tokens, open);
        std::size_t itemStart = open + 1;
        for (std::size_t i = open + 1; i < close; ++i) {
            // Only commas directly inside the outer parentheses part the columns; the one in
            // "DECIMAL(10,2)" lies a level deeper.
            if (tokens[i].IsSymbol(",") && tokens[i].depth == tokens[open].depth + 1) {
                MapColumnDefinition(tokens, itemStart, i);
                itemStart = i + 1;
            }
        }
        // The last definition has no comma behind it.
        if (itemStart < close)
            MapColumnDefinition(tokens, itemStart, close);
    } else if (tokens[first].Is("ALTER")) {
        std::size_t add = FindTopWord(tokens, second, "ADD");
        if (add >= tokens.size())
            return;
        std::size_t def = NextSolid(tokens, add + 1);
        // COLUMN is optional after ADD. With ADD CONSTRAINT the constraint check in
        // MapColumnDefinition leaves the statement alone.
        if (def < tokens.size() && tokens[def].Is("COLUMN"))
            def = def + 1;
        MapColumnDefinition(tokens, def, tokens.size());
    }
}
