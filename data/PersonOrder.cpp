#include "PersonOrder.h"

#include <vector>

#include <sqlite3.h>

#include "CDaoDatabase.h"
#include "CGermanCollation.h"
#include "CSqliteStatement.h"

namespace {

constexpr const char* kPersons = " FROM Data WHERE Parent = ?1 AND Folder = 0";
constexpr const char* kDownOrder = " ORDER BY Name, Vorname, ID";
constexpr const char* kUpOrder = " ORDER BY Name DESC, Vorname DESC, ID DESC";

// The parts of a walk, each one range of the index, in the order the walk meets them: the
// persons of the key's name and first name from its ID on, the rest of that name, then the
// names beyond. A missing text is matched by IS NULL, and every text lies beyond it. From a
// place before every person of a name and first name fewer parts are needed. Walking up, the
// walk can end at the first name at or after a beginning (?7): the missing names before it
// are left out.
std::vector<std::string> Parts(const std::optional<PersonKey>& from, PersonOrder::Direction direction,
                               bool toBeginning = false)
{
    if (!from)
        return {""};
    const bool name = from->name.has_value(), first = from->firstName.has_value();
    const bool between = from->id == PersonKey::kBeforeAll;
    const char* beyondName = name ? " AND Name > ?2" : " AND Name >= ''";
    if (direction == PersonOrder::Down) {
        if (between && !first)
            return {name ? " AND Name >= ?2" : ""};
        if (between)
            return {" AND Name IS ?2 AND Vorname >= ?3", beyondName};
        return {" AND Name IS ?2 AND Vorname IS ?3 AND ID >= ?4",
                first ? " AND Name IS ?2 AND Vorname > ?3" : " AND Name IS ?2 AND Vorname >= ''", beyondName};
    }
    std::vector<std::string> parts;
    if (!between)
        parts.emplace_back(" AND Name IS ?2 AND Vorname IS ?3 AND ID < ?4");
    if (first) {
        parts.emplace_back(" AND Name IS ?2 AND Vorname < ?3");
        parts.emplace_back(" AND Name IS ?2 AND Vorname IS NULL");
    }
    if (name && toBeginning)
        parts.emplace_back(" AND Name < ?2 AND Name >= ?7");
    if (name && !toBeginning) {
        parts.emplace_back(" AND Name < ?2");
        parts.emplace_back(" AND Name IS NULL");
    }
    return parts;
}

void BindText(sqlite3_stmt* stmt, int index, const std::optional<std::string>& text)
{
    if (text)
        sqlite3_bind_text(stmt, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(stmt, index);
}

// A kept statement bound for one use, and left reset: no read stays open on the file.
class Use {
public:
    Use(CSqliteStatement& statement, long group, const std::optional<PersonKey>& from, long long limit,
        long long offset = 0, const std::string& beginning = {})
        : m_statement(statement)
    {
        sqlite3_stmt* stmt = statement.Handle();
        const int count = sqlite3_bind_parameter_count(stmt);
        sqlite3_bind_int64(stmt, 1, group);
        if (from && count >= 2)
            BindText(stmt, 2, from->name);
        if (from && count >= 3)
            BindText(stmt, 3, from->firstName);
        if (from && count >= 4)
            sqlite3_bind_int64(stmt, 4, from->id);
        if (count >= 5)
            sqlite3_bind_int64(stmt, 5, limit);
        if (count >= 6)
            sqlite3_bind_int64(stmt, 6, offset);
        if (count >= 7)
            BindText(stmt, 7, beginning);
    }
    ~Use()
    {
        m_statement.Reset();
        sqlite3_clear_bindings(m_statement.Handle());
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    CSqliteStatement& m_statement;
};

int CompareTexts(const std::optional<std::string>& a, const std::optional<std::string>& b)
{
    if (!a || !b)
        return static_cast<int>(a.has_value()) - static_cast<int>(b.has_value());
    return CGermanCollation::Compare(*a, *b);
}

}  // namespace

PersonOrder::Reading::Reading(PersonOrder& order) : m_order(order)
{
    if (!sqlite3_get_autocommit(order.m_db.RequireHandle()))
        return;
    // Kept like the walks' statements: a list reads often, a few rows at a time.
    m_commit = &order.Prepared("COMMIT");
    CSqliteStatement& begin = order.Prepared("BEGIN");
    begin.Run();
    begin.Reset();
}

PersonOrder::Reading::~Reading()
{
    if (!m_commit)
        return;
    // Only read: ending it cannot lose anything.
    const int rc = sqlite3_step(m_commit->Handle());
    sqlite3_reset(m_commit->Handle());
    if (rc != SQLITE_DONE)
        sqlite3_exec(m_order.m_db.RequireHandle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

int ComparePersonKeys(const PersonKey& a, const PersonKey& b)
{
    if (const int c = CompareTexts(a.name, b.name))
        return c;
    if (const int c = CompareTexts(a.firstName, b.firstName))
        return c;
    return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
}

PersonOrder::PersonOrder(CDaoDatabase& persons, std::string columns) : m_db(persons), m_columns(std::move(columns)) {}

PersonOrder::~PersonOrder() = default;

CSqliteStatement& PersonOrder::Prepared(const std::string& sql)
{
    auto& kept = m_statements[sql];
    if (!kept)
        kept = std::make_unique<CSqliteStatement>(m_db.RequireHandle(), sql);
    return *kept;
}

long PersonOrder::CountPart(long group, const std::optional<PersonKey>& from, Direction direction,
                            const std::string& part, long limit)
{
    // In the walk's order: the engine then starts at the key and stops where the group ends,
    // instead of comparing each name with the key's on the way there. Walking down it does
    // so by itself, and without a limit the persons are counted straight in the index.
    const bool straight = direction == Down && limit < 0;
    CSqliteStatement& count = Prepared(straight ? "SELECT COUNT(*)" + std::string(kPersons) + part
                                                : "SELECT COUNT(*) FROM (SELECT 1" + std::string(kPersons) + part +
                                                      (direction == Down ? kDownOrder : kUpOrder) + " LIMIT ?5)");
    Use use(count, group, from, limit);
    return count.Step() ? static_cast<long>(count.ColumnInt64(0)) : 0;
}

long PersonOrder::Count(long group, const std::optional<PersonKey>& from, Direction direction, long limit)
{
    long counted = 0;
    for (const std::string& part : Parts(from, direction)) {
        if (limit >= 0 && counted >= limit)
            break;
        counted += CountPart(group, from, direction, part, limit >= 0 ? limit - counted : -1);
    }
    return counted;
}

long PersonOrder::CountBefore(long group, const PersonKey& key, const std::string& beginning)
{
    if (beginning.empty() || !key.name)
        return Count(group, key, Up, -1);
    long counted = 0;
    for (const std::string& part : Parts(key, Up, true)) {
        CSqliteStatement& count = Prepared("SELECT COUNT(*)" + std::string(kPersons) + part);
        Use use(count, group, key, -1, 0, beginning);
        counted += count.Step() ? static_cast<long>(count.ColumnInt64(0)) : 0;
    }
    return counted;
}

long PersonOrder::Walk(long group, const std::optional<PersonKey>& from, Direction direction, long skip, long take,
                       const std::function<bool(CSqliteStatement&)>& onRow)
{
    return WalkWith(m_columns, group, from, direction, skip, take, onRow);
}

long PersonOrder::WalkIndex(long group, const std::optional<PersonKey>& from, Direction direction, long take,
                            const std::function<bool(CSqliteStatement&)>& onRow)
{
    return WalkWith("ID, Name, Vorname", group, from, direction, 0, take, onRow);
}

long PersonOrder::WalkWith(const std::string& columns, long group, const std::optional<PersonKey>& from,
                           Direction direction, long skip, long take,
                           const std::function<bool(CSqliteStatement&)>& onRow)
{
    const char* order = direction == Down ? kDownOrder : kUpOrder;
    long given = 0;
    for (const std::string& part : Parts(from, direction)) {
        if (take >= 0 && given >= take)
            break;
        if (skip > 0) {
            // A part the skip passes over is counted, not read.
            const long here = CountPart(group, from, direction, part, skip + 1L);
            if (here <= skip) {
                skip -= here;
                continue;
            }
        }
        CSqliteStatement& rows =
            Prepared("SELECT " + columns + kPersons + part + order + " LIMIT ?5 OFFSET ?6");
        Use use(rows, group, from, take >= 0 ? take - given : -1, skip);
        skip = 0;
        while (rows.Step()) {
            ++given;
            if (!onRow(rows))
                return given;
        }
    }
    return given;
}

std::optional<PersonKey> PersonOrder::Last(long group)
{
    std::optional<PersonKey> last;
    WalkIndex(group, std::nullopt, Up, 1, [&last](CSqliteStatement& row) {
        last = KeyOf(row);
        return false;
    });
    return last;
}

PersonKey PersonOrder::KeyAt(const CSqliteStatement& row, int idColumn, int nameColumn, int firstNameColumn)
{
    const auto text = [&row](int column) -> std::optional<std::string> {
        if (sqlite3_column_type(row.Handle(), column) == SQLITE_NULL)
            return std::nullopt;
        return row.ColumnText(column);
    };
    return {text(nameColumn), text(firstNameColumn), row.ColumnInt64(idColumn)};
}
