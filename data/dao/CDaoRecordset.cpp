/*
 * Opens a statement as a set of rows and keeps the bound members in step with the current row. The
 * rows, the position and the edit state live in a CDaoRecordsetImpl that exists only while the
 * recordset is open; the methods here forward to it and then run a field exchange pass where
 * members are affected. Moves and successful searches reload the members. Edit or AddNew loads and
 * remembers them, and Update stores the differences before the row is written.
 */
#include "CDaoRecordset.h"

#include "CDaoColumnType.h"
#include "CDaoFieldExchange.h"
#include "CDaoRecordsetImpl.h"

namespace {

[[noreturn]] void NotOpen()
{
    throw CDaoException(DaoError::kNotOpen, "The recordset is not open.");
}

}  // namespace

CDaoRecordset::CDaoRecordset(CDaoDatabase* pDatabase) : m_pDatabase(pDatabase) {}

// Defined here, where CDaoRecordsetImpl is a complete type, because destroying the owned object
// needs its definition.
CDaoRecordset::~CDaoRecordset() = default;

void CDaoRecordset::Open(int nOpenType, const char* sql, int nOptions)
{
    // A null pointer becomes empty text, which makes the other overload use GetDefaultSQL.
    Open(nOpenType, std::string(sql ? sql : ""), nOptions);
}

void CDaoRecordset::Open(int nOpenType, const std::string& sql, int nOptions)
{
    // Reopening is allowed: the previous rows go first, and so does a database this recordset
    // opened for itself.
    Close();
    if (!m_pDatabase) {
        // Without a database the recordset opens its default one and closes it with itself.
        m_pOwnDatabase = std::make_unique<CDaoDatabase>();
        m_pOwnDatabase->Open(GetDefaultDBName());
        m_pDatabase = m_pOwnDatabase.get();
    }
    const int type = nOpenType == AFX_DAO_USE_DEFAULT_TYPE ? m_nDefaultType : nOpenType;
    const std::string statement = sql.empty() ? GetDefaultSQL() : sql;
    if (statement.empty())
        throw CDaoException(DaoError::kSyntax, "The recordset has no statement to open.");
    m_impl = std::make_unique<CDaoRecordsetImpl>(*m_pDatabase, type, nOptions, statement, m_statementParams,
                                                 m_strFilter, FilterParams(), m_strSort);
    // Kept for Requery, which repeats this statement, type and options even if the defaults have
    // changed since.
    m_strOpenedStatement = statement;
    m_nOpenedType = type;
    m_nOpenedOptions = nOptions;
    try {
        RunExchange(CDaoFieldExchange::ResolveColumns);
    } catch (...) {
        // A bound name that the statement lacks ends up here. Dropping the rows makes IsOpen
        // return FALSE instead of leaving a recordset with half its columns resolved.
        m_impl.reset();
        throw;
    }
    LoadBound();
}

void CDaoRecordset::Close()
{
    // The rows go before the database, since they were built on a reference to it.
    m_impl.reset();
    if (m_pOwnDatabase) {
        m_pOwnDatabase.reset();
        // Back to null, so that the next Open makes a default database again instead of using a
        // dangling pointer.
        m_pDatabase = nullptr;
    }
}

BOOL CDaoRecordset::IsOpen() const { return m_impl != nullptr; }

void CDaoRecordset::SetFilter(const std::string& filter, CDaoParameters params)
{
    // Only stored here; rows already open stay as they are until Requery or the next Open.
    m_strFilter = filter;
    m_strParamFilter = filter;
    m_filterParams = std::move(params);
}

CDaoParameters CDaoRecordset::FilterParams() const
{
    // The parameters belong to the text they were set with. After SetFilter("[Parent]=?", ...) a
    // direct change of m_strFilter to "[Folder]=True" yields no parameters, so none are left over
    // without a placeholder.
    return m_strFilter == m_strParamFilter ? m_filterParams : CDaoParameters();
}

void CDaoRecordset::Requery()
{
    if (!m_impl)
        NotOpen();
    // Filter, sort and parameters are taken as they stand now. The new rows are built before the
    // old ones are released, so a statement that throws leaves the old rows open.
    m_impl = std::make_unique<CDaoRecordsetImpl>(*m_pDatabase, m_nOpenedType, m_nOpenedOptions,
                                                 m_strOpenedStatement, m_statementParams, m_strFilter,
                                                 FilterParams(), m_strSort);
    RunExchange(CDaoFieldExchange::ResolveColumns);
    LoadBound();
}

// Every access that needs open rows goes through here, so a closed recordset gives kNotOpen rather
// than a null dereference.
CDaoRecordsetImpl& CDaoRecordset::Impl() const
{
    if (!m_impl)
        NotOpen();
    return *m_impl;
}

void CDaoRecordset::RunExchange(int operation)
{
    // A new exchange object for each pass starts the member index at 0 again.
    CDaoFieldExchange fx(this, static_cast<CDaoFieldExchange::Operation>(operation), &Impl().m_boundColumns,
                         &Impl().m_remembered);
    // These two passes append to their lists. Without clearing, a second Edit would be compared
    // with the values remembered by the first.
    if (operation == CDaoFieldExchange::ResolveColumns)
        Impl().m_boundColumns.clear();
    if (operation == CDaoFieldExchange::Remember)
        Impl().m_remembered.clear();
    DoFieldExchange(&fx);
}

void CDaoRecordset::LoadBound()
{
    // With neither a current row nor an edit there is nothing to load, and the members keep their
    // last values. Test IsEOF or IsBOF after a move before using them.
    if (Impl().HasCurrent() || Impl().EditMode() != dbEditNone)
        RunExchange(CDaoFieldExchange::Load);
}

BOOL CDaoRecordset::IsBOF() const { return Impl().IsBOF(); }
BOOL CDaoRecordset::IsEOF() const { return Impl().IsEOF(); }

void CDaoRecordset::MoveFirst()
{
    Impl().MoveFirst();
    LoadBound();
}

void CDaoRecordset::MoveNext()
{
    Impl().MoveNext();
    LoadBound();
}

void CDaoRecordset::MovePrev()
{
    Impl().MovePrev();
    LoadBound();
}

void CDaoRecordset::MoveLast()
{
    Impl().MoveLast();
    LoadBound();
}

void CDaoRecordset::Move(long rows)
{
    Impl().Move(rows);
    LoadBound();
}

long CDaoRecordset::GetRecordCount() const { return Impl().Size(); }
long CDaoRecordset::GetAbsolutePosition() const { return Impl().Position(); }

void CDaoRecordset::SetAbsolutePosition(long position)
{
    Impl().SetPosition(position);
    LoadBound();
}

BOOL CDaoRecordset::FindFirst(const std::string& criterion, const CDaoParameters& params)
{
    return FindAndLoad(criterion, params, true, +1);
}

BOOL CDaoRecordset::FindNext(const std::string& criterion, const CDaoParameters& params)
{
    return FindAndLoad(criterion, params, false, +1);
}

BOOL CDaoRecordset::FindPrev(const std::string& criterion, const CDaoParameters& params)
{
    return FindAndLoad(criterion, params, false, -1);
}

BOOL CDaoRecordset::FindLast(const std::string& criterion, const CDaoParameters& params)
{
    return FindAndLoad(criterion, params, true, -1);
}

BOOL CDaoRecordset::FindAndLoad(const std::string& criterion, const CDaoParameters& params, bool fromEnd,
                                int direction)
{
    // FindFirst and FindLast pass fromEnd as true, and direction is +1 for forward and -1 for
    // backward. A miss does not reload the members.
    const bool found = Impl().Find(criterion, params, fromEnd, direction);
    if (found)
        LoadBound();
    return found ? TRUE : FALSE;
}

short CDaoRecordset::GetFieldCount() const { return static_cast<short>(Impl().Columns().size()); }

void CDaoRecordset::GetFieldInfo(int index, CDaoFieldInfo& info, unsigned long)
{
    const auto& columns = Impl().Columns();
    if (index < 0 || index >= static_cast<int>(columns.size()))
        throw CDaoException(DaoError::kItemNotFound,
                            "Item not found in this collection: there is no field number " +
                                std::to_string(index) + ".");
    const CDaoRecordsetImpl::Column& c = columns[static_cast<std::size_t>(index)];
    // Resets what a reused structure may still hold, since only some of its fields are filled
    // below.
    info = CDaoFieldInfo();
    info.m_strName = c.name;
    // A column without a known type (0) is reported as text, while its attributes are still
    // derived from the 0.
    info.m_nType = c.type ? c.type : dbText;
    info.m_lSize = c.size;
    info.m_lAttributes = CDaoColumnType::Attributes(c.type, c.counter);
    if (!c.updatable)
        info.m_lAttributes &= ~dbUpdatableField;
    info.m_nOrdinalPosition = static_cast<short>(index);
    info.m_bRequired = c.required;
    info.m_strSourceField = c.origin;
    info.m_strSourceTable = c.originTable;
}

void CDaoRecordset::GetFieldInfo(const std::string& name, CDaoFieldInfo& info, unsigned long options)
{
    GetFieldInfo(Impl().RequireColumn(name), info, options);
}

COleVariant CDaoRecordset::GetFieldValue(int index) { return Impl().GetValue(index); }

COleVariant CDaoRecordset::GetFieldValue(const std::string& name)
{
    return Impl().GetValue(Impl().RequireColumn(name));
}

void CDaoRecordset::SetFieldValue(int index, const COleVariant& value) { Impl().SetValue(index, value); }

void CDaoRecordset::SetFieldValue(const std::string& name, const COleVariant& value)
{
    Impl().SetValue(Impl().RequireColumn(name), value);
}

BOOL CDaoRecordset::CanUpdate() const { return Impl().CanUpdate(); }
BOOL CDaoRecordset::CanAppend() const { return Impl().CanUpdate(); }
short CDaoRecordset::GetEditMode() const { return Impl().EditMode(); }

void CDaoRecordset::AddNew()
{
    Impl().AddNew();
    RunExchange(CDaoFieldExchange::Load);  // empty members, the counter's number
    // Remembering after loading makes the new row's starting values the baseline, so a counter
    // number that is left alone is not stored as a change.
    RunExchange(CDaoFieldExchange::Remember);
}

void CDaoRecordset::Edit()
{
    Impl().Edit();
    RunExchange(CDaoFieldExchange::Load);
    RunExchange(CDaoFieldExchange::Remember);
}

void CDaoRecordset::Update()
{
    // Changed members must reach the row before it is written. If Edit loaded 3 and the member is
    // now 5, the 5 is set here; a member still at 3 is skipped.
    if (Impl().EditMode() != dbEditNone)
        RunExchange(CDaoFieldExchange::StoreChanged);
    Impl().Update();
    // Not reached when the write throws, so the members then keep the values entered.
    LoadBound();
}

void CDaoRecordset::CancelUpdate()
{
    Impl().CancelUpdate();
    // Replaces abandoned member changes with the current row's values, if there is such a row.
    LoadBound();
}

// The members are not reloaded and keep the deleted row's values until the next load.
void CDaoRecordset::Delete() { Impl().Delete(); }

// Unlike the other queries on the rows, this one answers with empty text when closed instead of
// throwing.
std::string CDaoRecordset::GetSQL() const { return m_impl ? m_impl->Sql() : ""; }
