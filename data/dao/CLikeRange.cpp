/*
 * Adds range bounds to LIKE conditions by editing the tokens of a statement and joining them
 * again. Rewrite first maps the tables and aliases of the FROM clause, then takes each LIKE in
 * turn: it reads the column on the left, asks the schema for its type and collation, and cuts the
 * fixed beginning out of the pattern. The bounds go to the end of the caller's parameters, so the
 * returned text and the changed list belong together.
 */
#include "CLikeRange.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

#include <sqlite3.h>

#include "CDaoColumnType.h"
#include "CGermanCollation.h"
#include "CJetSql.h"

namespace {

const char* const kAfterAll = "\xEF\xBF\xBF";  // U+FFFF

std::string Lower(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Bare(const JetToken& t) { return t.type == JetToken::Name ? t.key : t.text; }

// Only unquoted words count, so a column written as "Order" in quotes is still a name. Without the
// list, INNER in "Ort INNER JOIN" would be read as an alias.
bool IsKeyword(const JetToken& t)
{
    static const char* const kWords[] = {"INNER", "LEFT", "RIGHT", "OUTER", "JOIN", "ON", "AS", "CROSS",
                                         "NATURAL", "USING", "AND", "OR", "NOT", "IS", "NULL", "WHERE",
                                         "GROUP", "ORDER", "HAVING", "LIMIT", "FROM", "SELECT", "FULL"};
    if (t.type != JetToken::Word)
        return false;
    for (const char* w : kWords)
        if (t.key == w)
            return true;
    return false;
}

// Looks strictly before i and reports failure as tokens.size(), so callers test the result before
// indexing. Tokens with empty text are passed over like blanks.
std::size_t PrevSolid(const JetTokens& tokens, std::size_t i)
{
    while (i > 0) {
        --i;
        if (tokens[i].type != JetToken::Space && !tokens[i].text.empty())
            return i;
    }
    return tokens.size();
}

bool IsTable(sqlite3* db, const std::string& name)
{
    sqlite3_stmt* stmt = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                           -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        found = sqlite3_step(stmt) == SQLITE_ROW;
    }
    sqlite3_finalize(stmt);
    return found;
}

// Tables of the FROM clause, by their alias and by their own name (lower case).
std::map<std::string, std::string> FromTables(sqlite3* db, const JetTokens& tokens)
{
    // In "FROM Ort AS o INNER JOIN Land ON o.LandID = Land.ID" the result is ort and o for Ort,
    // and land for Land. Without a FROM the index starts past the end and the map stays empty.
    std::map<std::string, std::string> tables;
    const std::size_t from = CJetSql::FindTopWord(tokens, 0, "FROM");
    for (std::size_t i = from + 1; i < tokens.size(); ++i) {
        const JetToken& t = tokens[i];
        if (t.depth == 0 && (t.Is("WHERE") || t.Is("GROUP") || t.Is("ORDER") || t.Is("HAVING") || t.Is("LIMIT")))
            break;
        if (!t.IsIdentifier() || IsKeyword(t))
            continue;
        const std::size_t prev = PrevSolid(tokens, i);
        const std::size_t next = CJetSql::NextSolid(tokens, i + 1);
        if ((prev < tokens.size() && tokens[prev].IsSymbol(".")) || (next < tokens.size() && tokens[next].IsSymbol(".")))
            continue;
        const std::string name = Bare(t);
        if (!IsTable(db, name))
            continue;
        tables[Lower(name)] = name;
        std::size_t alias = next;
        if (alias < tokens.size() && tokens[alias].Is("AS"))
            alias = CJetSql::NextSolid(tokens, alias + 1);
        if (alias < tokens.size() && tokens[alias].IsIdentifier() && !IsKeyword(tokens[alias]))
            tables[Lower(Bare(tokens[alias]))] = name;
    }
    return tables;
}

// Copies both strings at once because SQLite owns them and may drop them at its next call. The
// outputs stay untouched on failure.
bool HasColumn(sqlite3* db, const std::string& table, const std::string& column, std::string* collation,
               std::string* declared)
{
    const char* type = nullptr;
    const char* coll = nullptr;
    if (sqlite3_table_column_metadata(db, "main", table.c_str(), column.c_str(), &type, &coll, nullptr, nullptr,
                                      nullptr) != SQLITE_OK)
        return false;
    *collation = coll ? coll : "";
    *declared = type ? type : "";
    return true;
}

// Whether qualifier.column (qualifier may be empty) is a text column in German order.
bool IsGermanTextColumn(sqlite3* db, const std::map<std::string, std::string>& tables,
                        const std::string& qualifier, const std::string& column)
{
    std::vector<std::string> candidates;
    if (!qualifier.empty()) {
        const auto it = tables.find(Lower(qualifier));
        if (it != tables.end())
            candidates.push_back(it->second);
    } else {
        // A table with an alias stands in the map twice; counted twice, its column would look
        // ambiguous below.
        for (const auto& [key, table] : tables)
            if (std::find(candidates.begin(), candidates.end(), table) == candidates.end())
                candidates.push_back(table);
    }
    int found = 0;
    bool german = false;
    for (const std::string& table : candidates) {
        std::string collation, declared;
        if (!HasColumn(db, table, column, &collation, &declared))
            continue;
        ++found;
        german = Lower(collation) == Lower(CGermanCollation::kName) &&
                 CDaoColumnType::IsText(CDaoColumnType::FromDeclared(declared));
    }
    // An unqualified column found in two tables is ambiguous and gets no bounds. The collation
    // matters because the added comparisons follow the column's own order; under another order,
    // rows that LIKE accepts could fall outside them.
    return found == 1 && german;
}

struct LeftOperand {
    std::size_t begin = 0;  // first token, parentheses included
    std::string qualifier;
    std::string column;
    std::string text;  // the column reference without parentheses
};

// The plain column reference that ends just before token like, if it is one.
bool ReadLeftOperand(const JetTokens& tokens, std::size_t like, LeftOperand& out)
{
    // For "((o.Name)) LIKE" this counts two closing parentheses, takes Name as column and o as
    // qualifier, then walks back over two opening ones, so begin is the outer "(" while text is
    // just "o.Name".
    std::size_t i = PrevSolid(tokens, like);
    int parens = 0;
    while (i < tokens.size() && tokens[i].IsSymbol(")")) {
        ++parens;
        i = PrevSolid(tokens, i);
    }
    // NOT is in the keyword list, so "Name NOT LIKE" stops here.
    if (i >= tokens.size() || !tokens[i].IsIdentifier() || IsKeyword(tokens[i]))
        return false;
    const std::size_t last = i;
    out.column = Bare(tokens[i]);
    std::size_t first = i;
    const std::size_t dot = PrevSolid(tokens, i);
    if (dot < tokens.size() && tokens[dot].IsSymbol(".")) {
        const std::size_t q = PrevSolid(tokens, dot);
        if (q >= tokens.size() || !tokens[q].IsIdentifier())
            return false;
        out.qualifier = Bare(tokens[q]);
        first = q;
    }
    out.text = CJetSql::Join(tokens, first, last + 1);
    std::size_t begin = first;
    // Each closing parenthesis needs an opening one directly before the operand: in "(A || B)
    // LIKE" the token before B is "||", so the expression is refused.
    for (; parens > 0; --parens) {
        const std::size_t open = PrevSolid(tokens, begin);
        if (open >= tokens.size() || !tokens[open].IsSymbol("("))
            return false;
        begin = open;
    }
    const std::size_t before = PrevSolid(tokens, begin);
    if (before < tokens.size() && (tokens[before].IsSymbol(".") || tokens[before].Is("NOT")))
        return false;
    out.begin = begin;
    return true;
}

}  // namespace

// "K[*]b?c" gives "K*b"; a pattern that starts with a wildcard gives an empty prefix, which tells
// Rewrite to add no range.
std::string CLikeRange::LiteralPrefix(const std::string& pattern)
{
    std::string prefix;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A one-character list ("[*]", "[[]") is how user text carries a wildcard
        // character; it stands for that character and the prefix goes on.
        if (pattern[i] == '[' && i + 2 < pattern.size() && pattern[i + 2] == ']') {
            prefix += pattern[i + 1];
            i += 2;
            continue;
        }
        if (pattern[i] == '*' || pattern[i] == '?' || pattern[i] == '#' || pattern[i] == '[')
            break;
        prefix += pattern[i];
    }
    return prefix;
}

std::string CLikeRange::Rewrite(sqlite3* db, const std::string& sql, CDaoParameters& params)
{
    JetTokens tokens = CJetSql::Tokenize(sql);
    int selects = 0;
    bool hasLike = false;
    for (const JetToken& t : tokens) {
        selects += t.Is("SELECT") ? 1 : 0;
        hasLike = hasLike || t.Is("LIKE");
    }
    // FromTables reads a single FROM clause, so with a second SELECT a column could be looked up
    // in the wrong table.
    if (selects != 1 || !hasLike)
        return sql;
    const std::map<std::string, std::string> tables = FromTables(db, tokens);
    for (std::size_t like = 0; like < tokens.size(); ++like) {
        if (!tokens[like].Is("LIKE"))
            continue;
        LeftOperand left;
        const std::size_t right = CJetSql::NextSolid(tokens, like + 1);
        const std::size_t after = CJetSql::NextSolid(tokens, right + 1);
        if (right >= tokens.size() || (after < tokens.size() && tokens[after].Is("ESCAPE")) ||
            !ReadLeftOperand(tokens, like, left) || !IsGermanTextColumn(db, tables, left.qualifier, left.column))
            continue;
        std::string prefix;
        if (tokens[right].type == JetToken::String) {
            prefix = LiteralPrefix(tokens[right].key);
        } else if (tokens[right].type == JetToken::Param && tokens[right].text.size() > 1) {
            // "?3" stands for params[2]. A number beyond the list, or a value that is not text,
            // leaves the prefix empty.
            const long n = std::strtol(tokens[right].text.c_str() + 1, nullptr, 10);
            if (n >= 1 && n <= static_cast<long>(params.size()) &&
                params[static_cast<std::size_t>(n - 1)].GetKind() == COleVariant::Kind::Text)
                prefix = LiteralPrefix(params[static_cast<std::size_t>(n - 1)].AsText());
        }
        if (prefix.empty())
            continue;
        // Appending leaves the existing ?N numbers alone. With one parameter holding "Mün*", the
        // list grows to three and the text becomes (Name LIKE ?1 AND Name >= ?2 AND Name < ?3).
        // The bounds fit only that value, so another pattern needs a new Rewrite.
        params.push_back(COleVariant(prefix));
        params.push_back(COleVariant(prefix + kAfterAll));
        const std::string low = "?" + std::to_string(params.size() - 1);
        const std::string high = "?" + std::to_string(params.size());
        // Changing texts instead of inserting tokens keeps the indexes valid for the rest of the
        // loop. left.text was copied earlier, so the repeated column does not pick up the added
        // parenthesis.
        tokens[left.begin].text = "(" + tokens[left.begin].text;
        tokens[right].text += " AND " + left.text + " >= " + low + " AND " + left.text + " < " + high + ")";
    }
    return CJetSql::Join(tokens);
}
