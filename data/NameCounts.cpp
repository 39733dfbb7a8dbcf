#include "NameCounts.h"

#include <sqlite3.h>

#include "CDaoDatabase.h"
#include "ChangeStamp.h"
#include "CDaoException.h"
#include "CSqliteStatement.h"

namespace {

// The beginning of the stretch a row's name lies in, compared in the columns' German
// order. A name no beginning lies at or before (a number) belongs to the first stretch,
// as it sorts before every text.
#define KZ_BEGINNING(row)                                                                   \
    "IFNULL((SELECT Beginning FROM Data_NameBeginnings WHERE Beginning <= IFNULL(" row ".Name, '') " \
    "ORDER BY Beginning DESC LIMIT 1), '')"
#define KZ_ADD(row)                                                                                   \
    "INSERT INTO Data_NameCounts (Parent, Beginning, Persons) SELECT IFNULL(" row ".Parent, ''), " \
    KZ_BEGINNING(row) ", 1 WHERE " row ".Folder = 0 "                                                  \
    "ON CONFLICT (Parent, Beginning) DO UPDATE SET Persons = Persons + 1;"
#define KZ_REMOVE(row)                                                                         \
    "UPDATE Data_NameCounts SET Persons = Persons - 1 WHERE " row ".Folder = 0 AND Parent = " \
    "IFNULL(" row ".Parent, '') AND Beginning = " KZ_BEGINNING(row) ";"

constexpr const char* kTablesSql[] = {
    "CREATE TABLE IF NOT EXISTS Data_NameBeginnings (Beginning TEXT COLLATE GERMAN_CI NOT NULL PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS Data_NameCounts (Parent NOT NULL, Beginning TEXT COLLATE GERMAN_CI NOT NULL, "
    "Persons INTEGER NOT NULL, PRIMARY KEY (Parent, Beginning))",
};
constexpr const char* kTriggerSql[] = {
    "CREATE TRIGGER IF NOT EXISTS Data_NameCounts_Insert AFTER INSERT ON Data BEGIN " KZ_ADD("NEW") " END",
    "CREATE TRIGGER IF NOT EXISTS Data_NameCounts_Delete AFTER DELETE ON Data BEGIN " KZ_REMOVE("OLD") " END",
    // Every edit of a person names its name, group and Folder; only a changed one is moved.
    "CREATE TRIGGER IF NOT EXISTS Data_NameCounts_Move AFTER UPDATE OF Parent, Folder, Name ON Data "
    "WHEN OLD.Parent IS NOT NEW.Parent OR (OLD.Folder = 0) IS NOT (NEW.Folder = 0) OR OLD.Name IS NOT NEW.Name "
    "BEGIN " KZ_REMOVE("OLD") KZ_ADD("NEW") " END",
};
constexpr const char* kCountAllSql =
    "DELETE FROM Data_NameCounts; INSERT INTO Data_NameCounts (Parent, Beginning, Persons) "
    "SELECT IFNULL(Data.Parent, ''), " KZ_BEGINNING("Data") ", COUNT(*) FROM Data WHERE Folder = 0 GROUP BY 1, 2";
#undef KZ_REMOVE
#undef KZ_ADD

// "", "A" to "Z", and each capital with each small letter: "Aa" to "Zz".
constexpr long kBeginnings = 1 + 26 + 26 * 26;

#define KZ_PARTS                                                                                   \
    "(SELECT COUNT(*) FROM sqlite_master WHERE name IN ('Data_NameBeginnings', 'Data_NameCounts', " \
    "'Data_NameCounts_Insert', 'Data_NameCounts_Delete', 'Data_NameCounts_Move')) = 5"
constexpr const char* kPartsSql = "SELECT " KZ_PARTS;
// Against the group sizes, which are checked against the table's rows themselves.
constexpr const char* kAddsUpSql =
    "SELECT (SELECT COUNT(*) FROM Data_NameBeginnings) = ?1 AND "
    "(SELECT IFNULL(SUM(Persons), 0) FROM Data_NameCounts) = "
    "(SELECT IFNULL(SUM(Rows), 0) FROM Data_GroupSizes WHERE Person = 1)";
// In one statement: each statement takes the file's lock anew.
constexpr const char* kBeforeSql =
    "SELECT b.Beginning, (SELECT IFNULL(SUM(Persons), 0) FROM Data_NameCounts WHERE Parent = ?1), "
    "(SELECT IFNULL(SUM(c.Persons), 0) FROM Data_NameCounts c WHERE c.Parent = ?1 AND c.Beginning < b.Beginning) "
    "FROM (SELECT IFNULL((SELECT Beginning FROM Data_NameBeginnings WHERE Beginning <= ?2 "
    "ORDER BY Beginning DESC LIMIT 1), '') AS Beginning) b";
// Each stretch's count of a group against the group's persons there, as the engine counts
// them in the group-order index: the stretch from its beginning to the next one; the first
// one also holds the persons without a name and those whose name is a number.
constexpr const char* kStretchesRightSql =
    "SELECT NOT EXISTS (SELECT 1 FROM Data_NameCounts c WHERE c.Parent = ?1 AND c.Persons <> "
    "(SELECT COUNT(*) FROM Data d WHERE d.Parent = ?1 AND d.Folder = 0 AND d.Name >= c.Beginning AND "
    "IFNULL(d.Name < (SELECT MIN(b.Beginning) FROM Data_NameBeginnings b WHERE b.Beginning > c.Beginning), 1)) + "
    "(CASE WHEN c.Beginning = '' THEN (SELECT COUNT(*) FROM Data d WHERE d.Parent = ?1 AND d.Folder = 0 AND "
    "(d.Name IS NULL OR d.Name < '')) ELSE 0 END))";
#undef KZ_PARTS
#undef KZ_BEGINNING

void AddBeginnings(sqlite3* db)
{
    CSqliteStatement add(db, "INSERT OR IGNORE INTO Data_NameBeginnings (Beginning) VALUES (?1)");
    const auto one = [&add](const std::string& beginning) {
        add.BindValue(1, COleVariant(beginning));
        add.Run();
        add.Reset();
    };
    one("");
    for (char capital = 'A'; capital <= 'Z'; ++capital) {
        one(std::string(1, capital));
        for (char small = 'a'; small <= 'z'; ++small)
            one(std::string{capital, small});
    }
}

}  // namespace

bool NameCounts::Present(CDaoDatabase& persons)
{
    sqlite3* db = persons.RequireHandle();
    CSqliteStatement parts(db, kPartsSql);
    if (!parts.Step() || parts.ColumnInt64(0) == 0)
        return false;
    CSqliteStatement addsUp(db, kAddsUpSql);
    addsUp.BindValue(1, COleVariant(kBeginnings));
    return addsUp.Step() && addsUp.ColumnInt64(0) != 0;
}

void NameCounts::Rebuild(CDaoDatabase& persons)
{
    sqlite3* db = persons.RequireHandle();
    for (const char* table : kTablesSql)
        CSqliteStatement::Exec(db, table);
    AddBeginnings(db);
    for (const char* trigger : kTriggerSql)
        CSqliteStatement::Exec(db, trigger);
    CSqliteStatement::Exec(db, kCountAllSql);
}

NameCounts::NameCounts(CDaoDatabase& persons) : m_db(persons) {}

bool NameCounts::StretchesRight(long group)
{
    const long long stamp = DatabaseChangeStamp(m_db);
    if (group == m_checkedGroup && stamp == m_checkedStamp)
        return m_checkedRight;
    CSqliteStatement check(m_db.RequireHandle(), kStretchesRightSql);
    check.BindValue(1, COleVariant(group));
    m_checkedRight = check.Step() && check.ColumnInt64(0) != 0;
    m_checkedGroup = group;
    m_checkedStamp = stamp;
    return m_checkedRight;
}

NameCounts::~NameCounts() = default;

std::optional<NameCounts::Stretch> NameCounts::Before(long group, long groupPersons,
                                                      const std::optional<std::string>& name)
{
    try {
        if (!m_before)
            m_before = std::make_unique<CSqliteStatement>(m_db.RequireHandle(), kBeforeSql);
        CSqliteStatement& before = *m_before;
        before.Reset();
        before.BindValue(1, COleVariant(group));
        before.BindValue(2, COleVariant(name.value_or(std::string())));
        std::optional<Stretch> stretch;
        if (before.Step() && before.ColumnInt64(1) == groupPersons)
            stretch = Stretch{before.ColumnText(0), static_cast<long>(before.ColumnInt64(2))};
        before.Reset();  // no read stays open on the file
        if (stretch && !StretchesRight(group))
            stretch.reset();
        return stretch;
    } catch (const CDaoException&) {
        // A file without the counts. Any other failure shows when the group is counted.
    }
    return std::nullopt;
}
