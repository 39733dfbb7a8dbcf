#pragma once
// Binding of a recordset's members to its fields. A recordset that binds overrides
// DoFieldExchange and calls one DFX_ function per member:
//
//   void CDaoGebDataInfo::DoFieldExchange(CDaoFieldExchange* pFX)
//   {
//       pFX->SetFieldType(CDaoFieldExchange::outputColumn);
//       DFX_Bool(pFX, "[Folder]", m_Folder);
//       DFX_Long(pFX, "[Parent]", m_Parent);
//       DFX_Text(pFX, "[Name]", m_Name, 255);
//       DFX_DateTime(pFX, "[Geburtsdatum]", m_Geburtsdatum);
//   }
//
// Members are loaded on every move to a row (a null field loads 0, FALSE, empty text or
// a date with status null); AddNew clears them; Update writes those that changed since
// (a date with status null or invalid writes null). A name the statement does not have
// makes Open throw DaoError::kItemNotFound.
#include <string>
#include <vector>

#include "COleDateTime.h"
#include "COleVariant.h"
#include "KzTypes.h"

class CDaoRecordset;

class CDaoFieldExchange {
public:
    enum FieldType { none = 0, outputColumn = 1, param = 2 };
    // What the current pass over the members does.
    enum Operation { ResolveColumns, Load, Clear, Remember, StoreChanged };

    CDaoFieldExchange(CDaoRecordset* recordset, Operation operation,
                      std::vector<int>* columns, std::vector<COleVariant>* remembered);

    void SetFieldType(int fieldType) { m_nFieldType = fieldType; }
    int GetFieldType() const { return m_nFieldType; }
    Operation GetOperation() const { return m_operation; }

    // The core of every DFX_ function: value is the member as a variant; Load and Clear
    // replace it, the other passes read it. Returns true when the caller must copy
    // value back into the member.
    bool Exchange(const char* name, COleVariant& value);

private:
    CDaoRecordset* m_pRecordset;
    Operation m_operation;
    std::vector<int>* m_pColumns;          // column of each bound member, by call order
    std::vector<COleVariant>* m_pRemembered;  // member values at Edit/AddNew
    int m_nFieldType = outputColumn;
    std::size_t m_nIndex = 0;
};

void DFX_Bool(CDaoFieldExchange* pFX, const char* name, BOOL& value,
              unsigned long bindOptions = 1);
void DFX_Byte(CDaoFieldExchange* pFX, const char* name, BYTE& value,
              unsigned long bindOptions = 1);
void DFX_Short(CDaoFieldExchange* pFX, const char* name, short& value,
               unsigned long bindOptions = 1);
void DFX_Long(CDaoFieldExchange* pFX, const char* name, long& value,
              unsigned long bindOptions = 1);
void DFX_Single(CDaoFieldExchange* pFX, const char* name, float& value,
                unsigned long bindOptions = 1);
void DFX_Double(CDaoFieldExchange* pFX, const char* name, double& value,
                unsigned long bindOptions = 1);
void DFX_DateTime(CDaoFieldExchange* pFX, const char* name, COleDateTime& value,
                  unsigned long bindOptions = 1);
void DFX_Text(CDaoFieldExchange* pFX, const char* name, std::string& value,
              int preAllocSize = 255, unsigned long bindOptions = 1);
void DFX_Binary(CDaoFieldExchange* pFX, const char* name, std::vector<BYTE>& value,
                int preAllocSize = 0, unsigned long bindOptions = 1);
