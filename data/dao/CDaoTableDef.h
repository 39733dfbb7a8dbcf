#pragma once
// The definition of one table: made with Create, given fields with CreateField and
// written to the database with Append; or opened with Open on an existing table, whose
// fields can then be added, deleted, renamed and moved, and whose name can be changed.
// A field's type is told by GetFieldInfo (m_nType).
#include <string>
#include <vector>

#include "CDaoDatabase.h"
#include "CDaoFieldInfo.h"

class CDaoTableDef {
public:
    explicit CDaoTableDef(CDaoDatabase* pDatabase);
    virtual ~CDaoTableDef();
    CDaoTableDef(const CDaoTableDef&) = delete;
    CDaoTableDef& operator=(const CDaoTableDef&) = delete;

    // A new definition, not yet in the database. Attributes, source table and connect
    // string are accepted and not used. Throws kInvalidName for an unusable name.
    void Create(const std::string& name, long lAttributes = 0, const std::string& srcTable = "",
                const std::string& connect = "");
    // An existing table; throws DaoError::kItemNotFound when there is none.
    void Open(const std::string& name);
    // Writes a created definition with its fields to the database (kNoFieldDefined
    // without fields, kObjectExists when the name is taken).
    void Append();
    void Close();

    BOOL IsOpen() const { return m_bOpen; }
    BOOL IsAppended() const { return m_bAppended; }
    std::string GetName() const { return m_strName; }
    // Renames the table (or, before Append, the definition).
    void SetName(const std::string& name);
    long GetRecordCount();

    short GetFieldCount();
    // Every field in its place, read from the database at once: a loop over the numbers
    // would read the whole list again for each of them.
    std::vector<CDaoFieldInfo> GetAllFieldInfo() { return ReadFields(); }
    void GetFieldInfo(int index, CDaoFieldInfo& info, unsigned long options = AFX_DAO_PRIMARY_INFO);
    // Throws DaoError::kItemNotFound when the table has no such field.
    void GetFieldInfo(const std::string& name, CDaoFieldInfo& info,
                      unsigned long options = AFX_DAO_PRIMARY_INFO);

    // Adds a field; on an appended table it is added to the table at once, after the
    // others. kFieldDefinedTwice when the name exists.
    void CreateField(const std::string& name, short nType, long lSize, long lAttributes = 0);
    void CreateField(CDaoFieldInfo& fieldInfo);
    // kFieldInIndex when a key or index needs the field.
    void DeleteField(const std::string& name);
    void DeleteField(int index);
    // Changes a field's name; the values stay.
    void SetFieldName(const std::string& oldName, const std::string& newName);
    // Moves a field to another position among the table's fields; the values stay.
    void SetFieldOrdinalPosition(const std::string& name, short position);

    CDaoDatabase* m_pDatabase;

private:
    void RequireOpen() const;
    void RequireAppended() const;
    std::vector<CDaoFieldInfo> ReadFields();
    int FindPendingField(const std::string& name) const;

    std::string m_strName;
    bool m_bOpen = false;
    bool m_bAppended = false;
    std::vector<CDaoFieldInfo> m_pendingFields;  // fields of a definition not yet appended
};
