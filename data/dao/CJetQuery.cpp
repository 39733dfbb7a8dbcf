/*
 * Builds the SQL of a recordset by cutting a translated statement at its clause borders and
 * setting extra conditions, a sort and a row key in between. The constructor translates the three
 * parts, brings the statement into a form that can be extended (Normalise) and then records the
 * token positions of its clauses (Analyse). Sql and SqlWith pass through Compose, which joins the
 * slices between those positions. The positions are indexes into m_base, so a change to m_base has
 * to be followed by Analyse.
 */
#include "CJetQuery.h"

#include "CDaoException.h"
#include "DaoConstants.h"

namespace {

// Quoted because of the colon, which SQL would otherwise read as the start of a parameter.
constexpr const char* kKeyColumn = "\"kz:key\"";

bool IsClauseWord(const JetToken& t)
{
    return t.Is("WHERE") || t.Is("GROUP") || t.Is("HAVING") || t.Is("ORDER") || t.Is("LIMIT") ||
           t.Is("WINDOW");
}

bool IsJoinWord(const JetToken& t)
{
    static const char* const kWords[] = {"JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "CROSS",
                                         "NATURAL", "FULL", "ON", "USING", "AS"};
    for (const char* w : kWords)
        if (t.Is(w))
            return true;
    return false;
}

bool IsAggregate(const JetToken& t)
{
    static const char* const kWords[] = {"COUNT", "SUM", "AVG", "MIN", "MAX", "TOTAL",
                                         "GROUP_CONCAT", "FIRST", "LAST", "STDEV", "VAR"};
    for (const char* w : kWords)
        if (t.Is(w))
            return true;
    return false;
}

// A quoted name keeps its inside in key; an unquoted word has an upper-case key, so its text gives
// the spelling as written.
std::string Bare(const JetToken& t)
{
    return t.type == JetToken::Name ? t.key : t.text;
}

// Removes blanks and ";" at the end.
void TrimEnd(JetTokens& tokens)
{
    while (!tokens.empty() && (tokens.back().type == JetToken::Space || tokens.back().IsSymbol(";") ||
                               tokens.back().text.empty()))
        tokens.pop_back();
}

// Looks at depth 0 only, so the ORDER BY of a subquery is passed over. An ORDER without BY, such
// as a column of that name, does not count. Returns tokens.size() when there is none.
std::size_t FindOrderBy(const JetTokens& tokens, std::size_t from)
{
    for (std::size_t i = from; i < tokens.size(); ++i) {
        if (tokens[i].depth == 0 && tokens[i].Is("ORDER")) {
            const std::size_t by = CJetSql::NextSolid(tokens, i + 1);
            if (by < tokens.size() && tokens[by].Is("BY"))
                return i;
        }
    }
    return tokens.size();
}

JetTokens Slice(const JetTokens& tokens, std::size_t begin, std::size_t end)
{
    return JetTokens(tokens.begin() + static_cast<long>(std::min(begin, tokens.size())),
                     tokens.begin() + static_cast<long>(std::min(end, tokens.size())));
}

bool HasSolid(const JetTokens& tokens)
{
    return CJetSql::NextSolid(tokens, 0) < tokens.size();
}

}  // namespace

CJetQuery::CJetQuery(const std::string& statement, const std::string& filter, const std::string& sort)
{
    m_base = CJetSql::Translate(statement, 1, &m_nStatementParams);
    TrimEnd(m_base);
    // Numbering goes on after the statement: with two "?" there, the filter's first becomes ?3.
    JetTokens filterTokens = CJetSql::Translate(filter, m_nStatementParams + 1, &m_nFilterParams);
    TrimEnd(filterTokens);
    // A filter may end in its own ORDER BY; it sorts unless a sort is given.
    const std::size_t order = FindOrderBy(filterTokens, 0);
    m_filterCondition = Slice(filterTokens, 0, order);
    int sortParams = 0;
    m_sort = CJetSql::Translate(sort, 1, &sortParams);
    TrimEnd(m_sort);
    // A sort parameter would be numbered ?1 again and share the value of the statement's first
    // one.
    if (sortParams != 0)
        throw CDaoException(DaoError::kSyntax, "A sort cannot hold parameters: '" + sort + "'.");
    if (!HasSolid(m_sort) && order < filterTokens.size())
        m_sort = Slice(filterTokens, CJetSql::NextSolid(filterTokens, order + 1) + 1, filterTokens.size());
    Normalise(HasSolid(m_filterCondition) || HasSolid(m_sort));
    Analyse();
}

void CJetQuery::Normalise(bool wrapWhenNeeded)
{
    const std::size_t first = CJetSql::NextSolid(m_base, 0);
    if (first < m_base.size() && m_base[first].IsIdentifier() &&
        CJetSql::NextSolid(m_base, first + 1) >= m_base.size()) {
        // The text is already SQLite's, with names in double quotes. Tokenize reads those as
        // names, where Translate would turn them into string literals.
        m_base = CJetSql::Tokenize("SELECT * FROM " + m_base[first].text);
        return;
    }
    bool compound = false;
    for (const JetToken& t : m_base)
        compound = compound || (t.depth == 0 && (t.Is("UNION") || t.Is("EXCEPT") || t.Is("INTERSECT")));
    const bool select = first < m_base.size() && m_base[first].Is("SELECT");
    // A condition appended to a UNION would reach only its last SELECT; as a subquery the whole
    // result is filtered. Tokenize keeps the ?N numbers given before.
    if ((!select || compound) && wrapWhenNeeded)
        m_base = CJetSql::Tokenize("SELECT * FROM (" + CJetSql::Join(m_base) + ")");
}

void CJetQuery::Analyse()
{
    const std::size_t n = m_base.size();
    const std::size_t select = CJetSql::NextSolid(m_base, 0);
    m_bSelect = select < n && m_base[select].Is("SELECT");
    bool compound = false;
    for (const JetToken& t : m_base)
        compound = compound || (t.depth == 0 && (t.Is("UNION") || t.Is("EXCEPT") || t.Is("INTERSECT")));
    if (!m_bSelect || compound) {
        m_bSelect = false;
        return;
    }
    m_listStart = select + 1;
    bool distinct = false;
    const std::size_t modifier = CJetSql::NextSolid(m_base, m_listStart);
    if (modifier < n && (m_base[modifier].Is("DISTINCT") || m_base[modifier].Is("ALL"))) {
        distinct = m_base[modifier].Is("DISTINCT");
        m_listStart = modifier + 1;
    }
    m_from = CJetSql::FindTopWord(m_base, m_listStart, "FROM");
    // For "SELECT a FROM t WHERE b=1 ORDER BY a", blanks counted as tokens, FROM is 4, WHERE 8,
    // ORDER 14 and n 19. m_clauseEnd is first 14, which becomes m_whereEnd, and then drops to 8,
    // the end of the table part. Without a WHERE it stays at the first later clause.
    m_clauseEnd = n;
    for (std::size_t i = m_from; i < n; ++i)
        if (m_base[i].depth == 0 && IsClauseWord(m_base[i]) && !m_base[i].Is("WHERE")) {
            m_clauseEnd = i;
            break;
        }
    m_where = CJetSql::FindTopWord(m_base, m_from, "WHERE");
    if (m_where > m_clauseEnd)
        m_where = n;
    m_whereEnd = m_where < n ? m_clauseEnd : n;
    if (m_where < n)
        m_clauseEnd = m_where;
    m_order = FindOrderBy(m_base, m_from);
    m_orderEnd = CJetSql::FindTopWord(m_base, m_order, "LIMIT");

    // The select list: qualified names, aggregates.
    bool aggregate = false, star = false;
    std::size_t itemStart = m_listStart;
    // Runs up to m_from inclusive, because FROM closes the last item as a comma closes the others.
    // Commas inside parentheses do not count, so "f(a,b), c" gives two items.
    for (std::size_t i = m_listStart; i <= m_from && i <= n; ++i) {
        if (i < m_from && i < n) {
            const JetToken& t = m_base[i];
            if (IsAggregate(t)) {
                const std::size_t next = CJetSql::NextSolid(m_base, i + 1);
                aggregate = aggregate || (next < n && m_base[next].IsSymbol("("));
            }
            star = star || (t.IsSymbol("*") && t.depth == 0);
            if (!(t.IsSymbol(",") && t.depth == 0))
                continue;
        }
        std::vector<std::size_t> solid;
        for (std::size_t k = itemStart; k < i && k < n; ++k)
            if (m_base[k].type != JetToken::Space && !m_base[k].text.empty())
                solid.push_back(k);
        std::string name;
        if (solid.size() == 3 && m_base[solid[0]].IsIdentifier() && m_base[solid[1]].IsSymbol(".") &&
            m_base[solid[2]].IsIdentifier())
            name = Bare(m_base[solid[0]]) + "." + Bare(m_base[solid[2]]);
        m_itemNames.push_back(name);
        itemStart = i + 1;
    }
    // A star stands for an unknown number of columns, so the names would no longer line up with
    // them.
    if (star)
        m_itemNames.clear();

    // One table, perhaps with an alias, and nothing that merges rows.
    const bool grouped = CJetSql::FindTopWord(m_base, m_from, "GROUP") < n;
    // Leaving here or below keeps m_strTable empty, which is how IsSingleTable says no.
    if (m_from >= n || distinct || grouped || aggregate)
        return;
    std::vector<std::size_t> solid;
    for (std::size_t k = m_from + 1; k < m_clauseEnd; ++k)
        if (m_base[k].type != JetToken::Space && !m_base[k].text.empty())
            solid.push_back(k);
    if (solid.empty() || !m_base[solid[0]].IsIdentifier() || IsJoinWord(m_base[solid[0]]))
        return;
    // 0 can mean "no alias", since an alias stands behind SELECT and FROM.
    std::size_t alias = 0;
    if (solid.size() == 2 && m_base[solid[1]].IsIdentifier() && !IsJoinWord(m_base[solid[1]]))
        alias = solid[1];
    else if (solid.size() == 3 && m_base[solid[1]].Is("AS") && m_base[solid[2]].IsIdentifier())
        alias = solid[2];
    else if (solid.size() != 1)
        return;
    m_strTable = Bare(m_base[solid[0]]);
    // Once a table has an alias, SQLite knows it in this statement by the alias only, so rowid
    // must be qualified with that.
    m_strRowRef = alias ? m_base[alias].text : m_base[solid[0]].text;
}

std::string CJetQuery::Compose(const JetTokens* extra, bool withKey) const
{
    if (!m_bSelect)
        return CJetSql::Join(m_base);
    std::string conditions;
    // The parentheses keep an OR together: "c=3" with the filter "a=1 OR b=2" becomes "(c=3) AND
    // (a=1 OR b=2)".
    if (HasSolid(m_filterCondition))
        conditions = "(" + CJetSql::Join(m_filterCondition) + ")";
    if (extra && HasSolid(*extra))
        conditions += (conditions.empty() ? "(" : " AND (") + CJetSql::Join(*extra) + ")";
    std::string sql = CJetSql::Join(m_base, 0, m_listStart);
    // Follows DISTINCT or ALL, which m_listStart has already passed. ItemNames does not count this
    // extra column.
    if (withKey)
        sql += " " + m_strRowRef + ".rowid AS " + kKeyColumn + ",";
    const std::size_t n = m_base.size();
    if (m_where < n) {
        sql += CJetSql::Join(m_base, m_listStart, m_where + 1);
        const std::string own = CJetSql::Join(m_base, m_where + 1, m_whereEnd);
        sql += conditions.empty() ? own : " (" + own + ") AND " + conditions + " ";
        sql += CJetSql::Join(m_base, m_whereEnd, m_order);
    } else {
        sql += CJetSql::Join(m_base, m_listStart, m_clauseEnd);
        if (!conditions.empty())
            sql += " WHERE " + conditions + " ";
        sql += CJetSql::Join(m_base, m_clauseEnd, m_order);
    }
    if (HasSolid(m_sort))
        sql += " ORDER BY " + CJetSql::Join(m_sort) + " " + CJetSql::Join(m_base, m_orderEnd);
    else
        sql += CJetSql::Join(m_base, m_order);
    return sql;
}

std::string CJetQuery::Sql(bool withKey) const
{
    return Compose(nullptr, withKey && IsSingleTable());
}

std::string CJetQuery::SqlWith(const std::string& criterion, bool withKey, int* criterionParams) const
{
    JetTokens extra = CJetSql::Translate(criterion, m_nStatementParams + m_nFilterParams + 1, criterionParams);
    TrimEnd(extra);
    // Compose would return such a statement unchanged and lose the criterion, so it is wrapped
    // here. No filter or sort can be pending, because Normalise would have wrapped it for them.
    if (!m_bSelect)
        return "SELECT * FROM (" + CJetSql::Join(m_base) + ") WHERE " + CJetSql::Join(extra);
    return Compose(&extra, withKey && IsSingleTable());
}

// Needs IsSingleTable, since m_strRowRef is empty otherwise. The table part is copied with its
// alias, so a criterion qualified by the alias still resolves. The recordset's filter is not
// tested.
std::string CJetQuery::RowTestSql(const std::string& criterion, int* criterionParams) const
{
    JetTokens extra = CJetSql::Translate(criterion, 2, criterionParams);
    TrimEnd(extra);
    return "SELECT 1 FROM " + CJetSql::Join(m_base, m_from + 1, m_clauseEnd) + " WHERE " + m_strRowRef +
           ".rowid = ?1 AND (" + CJetSql::Join(extra) + ")";
}
