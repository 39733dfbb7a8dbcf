#pragma once
// A set of rows from a statement or a table, with a current row.
//
// Use: construct on a database (or with none: Open then opens GetDefaultDBName itself and
// closes it with the recordset); set m_strFilter and m_strSort (or SetFilter with
// parameters); Open; test IsBOF/IsEOF; move, read, or Edit/AddNew, set, Update; Close.
//
// - The statement runs once at Open (and Requery); its rows are kept, so moving, counting
//   and positioning never go back to the file, and no read lock is held afterwards.
// - Dynasets and tables over one table are updatable: Edit/Update write the current row
//   by its key, AddNew/Update add one, Delete removes it. A dynaset over a join, a
//   snapshot, or one opened with dbReadOnly is read-only.
// - After AddNew the counter field (AutoNumber) already reads the number the row will
//   get; a number is never given twice, also not after the row is deleted or the add
//   cancelled.
// - The filter may hold "?" placeholders (SetFilter with parameters), and a filter that
//   ends in "ORDER BY ..." sorts as m_strSort would. Both are Jet SQL like the statement.
// - Derived classes bind members to fields in DoFieldExchange with the DFX_ functions
//   (CDaoFieldExchange.h): members are loaded on every move and written by Update when
//   they changed.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CDaoDatabase.h"
#include "CDaoFieldInfo.h"
#include "COleVariant.h"
#include "DaoConstants.h"

class CDaoFieldExchange;
class CDaoRecordsetImpl;

class CDaoRecordset {
public:
    explicit CDaoRecordset(CDaoDatabase* pDatabase = nullptr);
    virtual ~CDaoRecordset();
    CDaoRecordset(const CDaoRecordset&) = delete;
    CDaoRecordset& operator=(const CDaoRecordset&) = delete;

    // sql: a statement, or a table name ("Data", "[AstroTexte]"); empty or null: the
    // default statement. Throws CDaoException.
    virtual void Open(int nOpenType = AFX_DAO_USE_DEFAULT_TYPE, const std::string& sql = "",
                      int nOptions = 0);
    void Open(int nOpenType, const char* sql, int nOptions = 0);
    virtual void Close();
    BOOL IsOpen() const;

    // Values for the "?" of the statement that Open and Requery run, in order.
    void SetParameters(CDaoParameters params) { m_statementParams = std::move(params); }
    // m_strFilter := filter with its own "?" values (they follow the statement's). The
    // values belong to that text: a filter assigned to m_strFilter later has none.
    void SetFilter(const std::string& filter, CDaoParameters params = {});
    // Runs the statement again with the current filter and sort; moves to the first row.
    void Requery();

    virtual std::string GetDefaultDBName() { return ""; }
    virtual std::string GetDefaultSQL() { return ""; }
    virtual void DoFieldExchange(CDaoFieldExchange* pFX) {}

    BOOL IsBOF() const;
    BOOL IsEOF() const;
    void MoveFirst();
    void MoveNext();
    void MovePrev();
    void MoveLast();
    void Move(long rows);  // relative to the current row; beyond the ends gives BOF/EOF
    long GetRecordCount() const;
    long GetAbsolutePosition() const;  // from 0; -1 without a current row
    void SetAbsolutePosition(long position);

    // Moves to the first (next, previous, last) row that meets the criterion, a Jet SQL
    // condition on the statement's fields; FALSE and no move when none does.
    BOOL FindFirst(const std::string& criterion, const CDaoParameters& params = {});
    BOOL FindNext(const std::string& criterion, const CDaoParameters& params = {});
    BOOL FindPrev(const std::string& criterion, const CDaoParameters& params = {});
    BOOL FindLast(const std::string& criterion, const CDaoParameters& params = {});

    short GetFieldCount() const;
    void GetFieldInfo(int index, CDaoFieldInfo& info, unsigned long options = AFX_DAO_PRIMARY_INFO);
    void GetFieldInfo(const std::string& name, CDaoFieldInfo& info,
                      unsigned long options = AFX_DAO_PRIMARY_INFO);
    // Field names as in GetFieldValue: "Name", "[Name]" and "Data.Name" all find Name.
    COleVariant GetFieldValue(int index);
    COleVariant GetFieldValue(const std::string& name);
    void SetFieldValue(int index, const COleVariant& value);
    void SetFieldValue(const std::string& name, const COleVariant& value);
    void SetFieldValueNull(int index) { SetFieldValue(index, COleVariant()); }
    void SetFieldValueNull(const std::string& name) { SetFieldValue(name, COleVariant()); }

    BOOL CanUpdate() const;
    BOOL CanAppend() const;
    short GetEditMode() const;
    void AddNew();
    void Edit();
    void Update();        // writes the row; the current row stays the one before AddNew
    void CancelUpdate();
    void Delete();        // the current row goes; move before reading again

    std::string GetSQL() const;  // the statement as it last ran, translated

    CDaoDatabase* m_pDatabase;
    std::string m_strFilter;
    std::string m_strSort;
    int m_nFields = 0;  // bound fields; informative, DoFieldExchange decides
    int m_nDefaultType = dbOpenDynaset;

private:
    friend class CDaoFieldExchange;
    CDaoRecordsetImpl& Impl() const;  // throws when not open
    void RunExchange(int operation);
    void LoadBound();
    BOOL FindAndLoad(const std::string& criterion, const CDaoParameters& params, bool fromEnd,
                     int direction);
    CDaoParameters FilterParams() const;

    std::unique_ptr<CDaoRecordsetImpl> m_impl;
    std::unique_ptr<CDaoDatabase> m_pOwnDatabase;
    CDaoParameters m_statementParams;
    CDaoParameters m_filterParams;
    std::string m_strParamFilter;  // the filter m_filterParams were given for
    std::string m_strOpenedStatement;
    int m_nOpenedType = dbOpenDynaset;
    int m_nOpenedOptions = 0;
};
