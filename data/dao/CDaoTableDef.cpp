/*
 * Keeps a table definition in memory until it is written as one CREATE TABLE, or changes an
 * existing SQLite table directly through ALTER TABLE. Two flags steer this: m_bOpen says that the
 * object stands for a table, and m_bAppended whether a change goes to m_pendingFields or to the
 * database. Create starts an empty pending list, CreateField fills it and Append writes it out;
 * Open starts in the appended state. ReadFields answers for both states and asks SQLite anew on
 * each call, so no cached field list can go stale. Moving a stored column goes to
 * CDaoTableRebuild, as ALTER TABLE has no form for it.
 */
#include "CDaoTableDef.h"

#include <algorithm>
#include <cctype>

#include <sqlite3.h>

#include "CDaoColumnType.h"
#include "CDaoTableRebuild.h"
#include "CJetSql.h"
#include "CSqliteStatement.h"

namespace {

// The names the engine accepts for tables and fields: 1 to 64 characters, no leading
// blank, none of . ! ` [ ] " and no control characters.
void CheckName(const std::string& name, const char* what)
{
    bool ok = !name.empty() && name.size() <= 64 && name.front() != ' ';
    // Taken as unsigned char, bytes from 0x80 up, as in UTF-8 letters, stay above the 0x20 bound;
    // as signed values they would be negative and refused as control characters.
    for (unsigned char c : name)
        ok = ok && c >= 0x20 && c != '.' && c != '!' && c != '`' && c != '[' && c != ']' && c != '"';
    if (!ok)
        throw CDaoException(DaoError::kInvalidName,
                            "'" + name + "' is not a valid " + what +
                                " name: 1 to 64 characters, no leading blank, none of . ! ` [ ] \".");
}

// Compares byte by byte without regard to case. The length test comes first because std::equal
// walks b for the length of a and would read past the end of a shorter b. The casts matter because
// tolower is undefined for negative values other than EOF.
bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Copies the column out, since SQLite's pointer does not outlive the next step. SQL NULL, such as
// the default of a column that has none, becomes an empty string.
std::string Text(sqlite3_stmt* stmt, int column)
{
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Marked noreturn so that callers can use an index right after the check: DeleteField goes on to
// erase at i knowing that it is not -1.
[[noreturn]] void NoSuchField(const std::string& table, const std::string& field)
{
    throw CDaoException(DaoError::kItemNotFound,
                        "Item not found in this collection: the table '" + table + "' has no field '" +
                            field + "'.");
}

}  // namespace

// The pointer is kept but not owned: the destructor does not delete it, so the database has to
// outlive the use of this object. Null is accepted here and refused later by Create, Open and
// RequireOpen.
CDaoTableDef::CDaoTableDef(CDaoDatabase* pDatabase) : m_pDatabase(pDatabase) {}

CDaoTableDef::~CDaoTableDef() = default;

// Starts a definition in memory and writes nothing. The checks come before the first assignment,
// so a refused name leaves an earlier definition as it was. Whether the name is taken is not
// looked up until Append.
void CDaoTableDef::Create(const std::string& name, long, const std::string&, const std::string&)
{
    if (!m_pDatabase)
        throw CDaoException(DaoError::kNotOpen, "The table definition has no database.");
    m_pDatabase->RequireHandle();
    CheckName(name, "table");
    m_strName = name;
    m_pendingFields.clear();
    m_bOpen = true;
    m_bAppended = false;
}

// Keeps the spelling that FindTableName returns, not the caller's, because CDaoTableRebuild later
// looks the table up by exact case. The state changes after the lookup, so a failed Open keeps the
// definition held before.
void CDaoTableDef::Open(const std::string& name)
{
    if (!m_pDatabase)
        throw CDaoException(DaoError::kNotOpen, "The table definition has no database.");
    const std::string table = m_pDatabase->FindTableName(name);
    if (table.empty())
        throw CDaoException(DaoError::kItemNotFound,
                            "Item not found in this collection: there is no table '" + name + "'.");
    m_strName = table;
    m_pendingFields.clear();
    m_bOpen = true;
    m_bAppended = true;
}

void CDaoTableDef::Append()
{
    RequireOpen();
    if (m_bAppended)
        throw CDaoException(DaoError::kObjectExists, "The table '" + m_strName + "' is appended already.");
    if (m_pendingFields.empty())
        throw CDaoException(DaoError::kNoFieldDefined,
                            "No field defined: the table '" + m_strName + "' cannot be appended.");
    // The name is looked up here because neither Create nor SetName on a pending definition does
    // it, and another table may have taken the name in the meantime.
    if (!m_pDatabase->FindTableName(m_strName).empty())
        throw CDaoException(DaoError::kObjectExists, "Table '" + m_strName + "' already exists.");
    std::vector<CDaoFieldInfo> fields = m_pendingFields;
    // Sorts a copy by position. The sort is stable, so fields with equal positions stay in the
    // order of creation: positions 1, 0, 0 write the second field, then the third, then the first.
    std::stable_sort(fields.begin(), fields.end(), [](const CDaoFieldInfo& a, const CDaoFieldInfo& b) {
        return a.m_nOrdinalPosition < b.m_nOrdinalPosition;
    });
    std::string sql = "CREATE TABLE " + CJetSql::QuoteName(m_strName) + " (";
    for (std::size_t i = 0; i < fields.size(); ++i)
        sql += (i ? ", " : "") + CJetSql::QuoteName(fields[i].m_strName) + " " +
               CDaoColumnType::Declaration(fields[i]);
    // The state changes after the statement has run: when it throws, the fields are still pending
    // and Append can be called again.
    CSqliteStatement::Exec(m_pDatabase->RequireHandle(), sql + ")");
    m_pendingFields.clear();
    m_bAppended = true;
}

// Fields not yet appended are dropped. m_strName stays, so GetName still gives the last name.
void CDaoTableDef::Close()
{
    m_bOpen = false;
    m_bAppended = false;
    m_pendingFields.clear();
}

// The guard for methods that work before and after Append. m_pDatabase is tested again because it
// is a public member and may have changed since Create or Open.
void CDaoTableDef::RequireOpen() const
{
    if (!m_bOpen || !m_pDatabase)
        throw CDaoException(DaoError::kNotOpen, "The table definition is not open.");
    m_pDatabase->RequireHandle();
}

// For work that needs a table in the database, such as counting rows. A definition still in memory
// is refused with kNotOpen although IsOpen is true for it.
void CDaoTableDef::RequireAppended() const
{
    RequireOpen();
    if (!m_bAppended)
        throw CDaoException(DaoError::kNotOpen,
                            "The table '" + m_strName + "' is not yet part of the database.");
}

// Before Append this changes the stored name alone; afterwards it renames the table. m_strName
// follows after the statements have run, so when they throw it still names the table as it stands.
void CDaoTableDef::SetName(const std::string& name)
{
    RequireOpen();
    CheckName(name, "table");
    if (!m_bAppended) {
        m_strName = name;
        return;
    }
    if (name == m_strName)
        return;
    sqlite3* db = m_pDatabase->RequireHandle();
    // A change of case skips the lookup, which could otherwise report this very table as the one
    // in the way.
    const bool caseOnly = SameName(name, m_strName);
    if (!caseOnly && !m_pDatabase->FindTableName(name).empty())
        throw CDaoException(DaoError::kObjectExistsRename, "Object '" + name + "' already exists.");
    const std::string rename = "ALTER TABLE " + CJetSql::QuoteName(m_strName) + " RENAME TO ";
    if (caseOnly) {
        // The engine sees a name differing in case only as taken: go through another name.
        const std::string step = m_strName + "_kz_rename";
        // The savepoint makes two renames one change and also works inside a transaction already
        // begun. 'orders' becomes 'orders_kz_rename' and then 'Orders'; without the savepoint, a
        // failing second rename would leave the table under the name in between.
        CSqliteStatement::Exec(db, "SAVEPOINT kz_rename");
        try {
            CSqliteStatement::Exec(db, rename + CJetSql::QuoteName(step));
            CSqliteStatement::Exec(db, "ALTER TABLE " + CJetSql::QuoteName(step) + " RENAME TO " +
                                           CJetSql::QuoteName(name));
            CSqliteStatement::Exec(db, "RELEASE kz_rename");
        } catch (...) {
            // ROLLBACK TO undoes the work but leaves the savepoint on the stack, hence the RELEASE
            // after it. The result is ignored so that the caller gets the first error, rethrown
            // below.
            sqlite3_exec(db, "ROLLBACK TO kz_rename; RELEASE kz_rename", nullptr, nullptr, nullptr);
            throw;
        }
    } else {
        CSqliteStatement::Exec(db, rename + CJetSql::QuoteName(name));
    }
    m_strName = name;
}

long CDaoTableDef::GetRecordCount()
{
    RequireAppended();
    CSqliteStatement count(m_pDatabase->RequireHandle(), "SELECT count(*) FROM " + CJetSql::QuoteName(m_strName));
    // count(*) without GROUP BY gives one row even for an empty table, so a single Step is enough.
    count.Step();
    return static_cast<long>(sqlite3_column_int64(count.Handle(), 0));
}

std::vector<CDaoFieldInfo> CDaoTableDef::ReadFields()
{
    RequireOpen();
    if (!m_bAppended) {
        std::vector<CDaoFieldInfo> fields = m_pendingFields;
        for (CDaoFieldInfo& f : fields) {
            const bool counter = (f.m_lAttributes & dbAutoIncrField) != 0;
            // A type with a natural size gets that size whatever was asked for; where NaturalSize
            // gives 0, the caller's size stays. Attributes are derived again from the type and the
            // counter flag. All this happens on the copy, so Append still sees the fields as they
            // were given.
            f.m_lSize = CDaoColumnType::NaturalSize(f.m_nType) ? CDaoColumnType::NaturalSize(f.m_nType) : f.m_lSize;
            f.m_lAttributes = CDaoColumnType::Attributes(f.m_nType, counter);
        }
        return fields;
    }
    sqlite3* db = m_pDatabase->RequireHandle();
    CSqliteStatement info(db, "PRAGMA table_info(" + CJetSql::QuoteName(m_strName) + ")");
    std::vector<CDaoFieldInfo> fields;
    while (info.Step()) {
        sqlite3_stmt* s = info.Handle();
        CDaoFieldInfo f;
        f.m_strName = Text(s, 1);
        long size = 0;
        bool counter = false;
        f.m_nType = CDaoColumnType::FromDeclared(Text(s, 2), &size, &counter);
        if (f.m_nType == 0)
            f.m_nType = dbText;  // a column without a known type reads as text
        if (!counter && sqlite3_column_int(s, 5) > 0) {
            int autoinc = 0;
            sqlite3_table_column_metadata(db, "main", m_strName.c_str(), f.m_strName.c_str(), nullptr,
                                          nullptr, nullptr, nullptr, &autoinc);
            counter = autoinc != 0;
        }
        f.m_lSize = size;
        f.m_lAttributes = CDaoColumnType::Attributes(f.m_nType, counter);
        // Taken before push_back, so the first field gets 0 and the position equals the index in
        // the result. SetFieldOrdinalPosition compares its target with this number.
        f.m_nOrdinalPosition = static_cast<short>(fields.size());
        f.m_bRequired = sqlite3_column_int(s, 3) != 0;
        f.m_bAllowZeroLength = CDaoColumnType::IsText(f.m_nType);
        f.m_strDefaultValue = Text(s, 4);
        f.m_strSourceField = f.m_strName;
        f.m_strSourceTable = m_strName;
        fields.push_back(std::move(f));
    }
    return fields;
}

short CDaoTableDef::GetFieldCount()
{
    return static_cast<short>(ReadFields().size());
}

// Before Append, index counts in the order of creation and not by m_nOrdinalPosition, which takes
// effect when Append sorts. A bad index throws before info is touched.
void CDaoTableDef::GetFieldInfo(int index, CDaoFieldInfo& info, unsigned long)
{
    const std::vector<CDaoFieldInfo> fields = ReadFields();
    if (index < 0 || index >= static_cast<int>(fields.size()))
        throw CDaoException(DaoError::kItemNotFound,
                            "Item not found in this collection: the table '" + m_strName +
                                "' has no field number " + std::to_string(index) + ".");
    info = fields[static_cast<std::size_t>(index)];
}

// Ignores case in the search but returns the name as stored, which DeleteField and SetFieldName
// then put into their SQL.
void CDaoTableDef::GetFieldInfo(const std::string& name, CDaoFieldInfo& info, unsigned long)
{
    for (const CDaoFieldInfo& f : ReadFields()) {
        if (SameName(f.m_strName, name)) {
            info = f;
            return;
        }
    }
    NoSuchField(m_strName, name);
}

int CDaoTableDef::FindPendingField(const std::string& name) const
{
    for (std::size_t i = 0; i < m_pendingFields.size(); ++i)
        if (SameName(m_pendingFields[i].m_strName, name))
            return static_cast<int>(i);
    return -1;
}

void CDaoTableDef::CreateField(const std::string& name, short nType, long lSize, long lAttributes)
{
    CDaoFieldInfo info;
    info.m_strName = name;
    info.m_nType = nType;
    info.m_lSize = lSize;
    info.m_lAttributes = lAttributes;
    // With two fields pending the new one gets position 2. On an appended table the 0 is a filler,
    // since ADD COLUMN puts the column last.
    info.m_nOrdinalPosition = static_cast<short>(m_bAppended ? 0 : m_pendingFields.size());
    CreateField(info);
}

void CDaoTableDef::CreateField(CDaoFieldInfo& fieldInfo)
{
    RequireOpen();
    CheckName(fieldInfo.m_strName, "field");
    // Built for a pending field too, where the text is not used, so that a refused type is
    // reported here and not first in Append.
    const std::string declaration = CDaoColumnType::Declaration(fieldInfo);  // checks the type
    bool exists = false;
    // ReadFields covers pending and stored fields alike, so one test serves both states.
    for (const CDaoFieldInfo& f : ReadFields())
        exists = exists || SameName(f.m_strName, fieldInfo.m_strName);
    if (exists)
        throw CDaoException(DaoError::kFieldDefinedTwice,
                            "Field '" + fieldInfo.m_strName + "' is defined more than once in the table '" +
                                m_strName + "'.");
    if (!m_bAppended) {
        m_pendingFields.push_back(fieldInfo);
        return;
    }
    CSqliteStatement::Exec(m_pDatabase->RequireHandle(),
                           "ALTER TABLE " + CJetSql::QuoteName(m_strName) + " ADD COLUMN " +
                               CJetSql::QuoteName(fieldInfo.m_strName) + " " + declaration);
}

void CDaoTableDef::DeleteField(const std::string& name)
{
    RequireOpen();
    if (!m_bAppended) {
        const int i = FindPendingField(name);
        if (i < 0)
            NoSuchField(m_strName, name);
        // The remaining positions are not renumbered; gaps are fine, as Append sorts by the
        // numbers and does not write them.
        m_pendingFields.erase(m_pendingFields.begin() + i);
        return;
    }
    CDaoFieldInfo info;
    GetFieldInfo(name, info);
    // SQLite refuses to drop a table's sole column; testing first gives a message that says so.
    if (GetFieldCount() == 1)
        throw CDaoException(DaoError::kFieldInIndex,
                            "The field '" + info.m_strName + "' is the last field of the table '" +
                                m_strName + "' and cannot be deleted.");
    try {
        CSqliteStatement::Exec(m_pDatabase->RequireHandle(),
                               "ALTER TABLE " + CJetSql::QuoteName(m_strName) + " DROP COLUMN " +
                                   CJetSql::QuoteName(info.m_strName));
    } catch (const CDaoException& e) {
        // The failure is told by SQLite's wording: a text with "cannot drop" becomes
        // kFieldInIndex, and other errors pass on unchanged.
        if (e.GetDescription().find("cannot drop") == std::string::npos)
            throw;
        throw CDaoException(DaoError::kFieldInIndex,
                            "The field '" + info.m_strName + "' cannot be deleted: a key or index of the table '" +
                                m_strName + "' needs it (" + e.GetDescription() + ")");
    }
}

void CDaoTableDef::DeleteField(int index)
{
    CDaoFieldInfo info;
    GetFieldInfo(index, info);
    DeleteField(info.m_strName);
}

void CDaoTableDef::SetFieldName(const std::string& oldName, const std::string& newName)
{
    RequireOpen();
    CheckName(newName, "field");
    if (!m_bAppended) {
        const int i = FindPendingField(oldName);
        if (i < 0)
            NoSuchField(m_strName, oldName);
        // A field may take its own name in another case: 'id' to 'ID' finds the field itself and
        // has to pass.
        if (FindPendingField(newName) >= 0 && !SameName(oldName, newName))
            throw CDaoException(DaoError::kFieldDefinedTwice, "Field '" + newName + "' already exists.");
        m_pendingFields[static_cast<std::size_t>(i)].m_strName = newName;
        return;
    }
    CDaoFieldInfo info;
    GetFieldInfo(oldName, info);
    bool taken = false;
    for (const CDaoFieldInfo& f : ReadFields())
        taken = taken || (SameName(f.m_strName, newName) && !SameName(f.m_strName, oldName));
    if (taken)
        throw CDaoException(DaoError::kFieldDefinedTwice,
                            "Field '" + newName + "' already exists in the table '" + m_strName + "'.");
    // SQLite carries the new column name into the table's indexes and triggers as well, so no
    // rebuild is needed.
    CSqliteStatement::Exec(m_pDatabase->RequireHandle(),
                           "ALTER TABLE " + CJetSql::QuoteName(m_strName) + " RENAME COLUMN " +
                               CJetSql::QuoteName(info.m_strName) + " TO " + CJetSql::QuoteName(newName));
}

void CDaoTableDef::SetFieldOrdinalPosition(const std::string& name, short position)
{
    RequireOpen();
    if (!m_bAppended) {
        const int i = FindPendingField(name);
        if (i < 0)
            NoSuchField(m_strName, name);
        // Stored as given, without a range check; it takes effect in Append's sort.
        m_pendingFields[static_cast<std::size_t>(i)].m_nOrdinalPosition = position;
        return;
    }
    CDaoFieldInfo info;
    GetFieldInfo(name, info);
    const short count = GetFieldCount();
    // With four fields, 9 becomes 3 and -2 becomes 0. Clamping before the comparison means that
    // moving the last field to 9 costs no rebuild.
    const short target = std::clamp<short>(position, 0, static_cast<short>(count - 1));
    if (target == info.m_nOrdinalPosition)
        return;
    CDaoTableRebuild(*m_pDatabase, m_strName).MoveColumn(info.m_strName, target);
}
