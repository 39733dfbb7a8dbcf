/*
 * Moves values between a recordset's members and its columns, one pass at a time. Each DFX_
 * function hands its member to Exchange as a variant, and the pass's operation decides whether the
 * column is looked up, the member is replaced, or its value is remembered or stored. Only the call
 * order ties a member to its column, so DoFieldExchange must make the same calls in the same order
 * in every pass. ResolveColumns has to run before Load and StoreChanged, and Remember before
 * StoreChanged.
 */
#include "CDaoFieldExchange.h"

#include "CDaoRecordset.h"
#include "CDaoRecordsetImpl.h"

// The recordset and both lists are borrowed, not owned, and must outlive the pass.
CDaoFieldExchange::CDaoFieldExchange(CDaoRecordset* recordset, Operation operation, std::vector<int>* columns,
                                     std::vector<COleVariant>* remembered)
    : m_pRecordset(recordset), m_operation(operation), m_pColumns(columns), m_pRemembered(remembered)
{
}

bool CDaoFieldExchange::Exchange(const char* name, COleVariant& value)
{
    // Members bound under another field type take no index, so they do not shift the positions of
    // the output columns.
    if (m_nFieldType != outputColumn)
        return false;
    const std::size_t index = m_nIndex++;
    switch (m_operation) {
    case ResolveColumns:
        m_pColumns->push_back(m_pRecordset->Impl().RequireColumn(name));
        return false;
    case Load:
        value = m_pRecordset->GetFieldValue((*m_pColumns)[index]);
        return true;
    case Clear:
        value = COleVariant();
        return true;
    case Remember:
        m_pRemembered->push_back(value);
        return false;
    case StoreChanged:
        // An untouched member equals the value remembered at its position and is not written. A
        // null field loaded as 0 is remembered as 0, so it stays null unless the member changes.
        if (index < m_pRemembered->size() && value != (*m_pRemembered)[index])
            m_pRecordset->SetFieldValue((*m_pColumns)[index], value);
        return false;
    }
    return false;
}

namespace {

// Each DFX_ function turns its member into a variant, lets the exchange read or replace
// it, and turns a replaced variant back (null gives the member's empty value).
template <class T, class ToVariant, class FromVariant>
void ExchangeMember(CDaoFieldExchange* pFX, const char* name, T& member, ToVariant toVariant,
                    FromVariant fromVariant)
{
    COleVariant value = toVariant(member);
    if (pFX->Exchange(name, value))
        member = fromVariant(value);
}

}  // namespace

void DFX_Bool(CDaoFieldExchange* pFX, const char* name, BOOL& value, unsigned long)
{
    ExchangeMember(
        pFX, name, value, [](BOOL v) { return COleVariant(v != FALSE); },
        [](const COleVariant& v) { return v.AsBool() ? TRUE : FALSE; });
}

void DFX_Byte(CDaoFieldExchange* pFX, const char* name, BYTE& value, unsigned long)
{
    // The cast keeps only the low eight bits, so a field holding 300 loads as 44.
    ExchangeMember(
        pFX, name, value, [](BYTE v) { return COleVariant(static_cast<int>(v)); },
        [](const COleVariant& v) { return static_cast<BYTE>(v.AsLong()); });
}

void DFX_Short(CDaoFieldExchange* pFX, const char* name, short& value, unsigned long)
{
    ExchangeMember(
        pFX, name, value, [](short v) { return COleVariant(v); },
        [](const COleVariant& v) { return static_cast<short>(v.AsLong()); });
}

void DFX_Long(CDaoFieldExchange* pFX, const char* name, long& value, unsigned long)
{
    ExchangeMember(
        pFX, name, value, [](long v) { return COleVariant(v); }, [](const COleVariant& v) { return v.AsLong(); });
}

void DFX_Single(CDaoFieldExchange* pFX, const char* name, float& value, unsigned long)
{
    // Loading rounds the field's double to float. Remember and StoreChanged widen that same float,
    // so the rounding alone never counts as a change.
    ExchangeMember(
        pFX, name, value, [](float v) { return COleVariant(static_cast<double>(v)); },
        [](const COleVariant& v) { return static_cast<float>(v.AsDouble()); });
}

void DFX_Double(CDaoFieldExchange* pFX, const char* name, double& value, unsigned long)
{
    ExchangeMember(
        pFX, name, value, [](double v) { return COleVariant(v); },
        [](const COleVariant& v) { return v.AsDouble(); });
}

void DFX_DateTime(CDaoFieldExchange* pFX, const char* name, COleDateTime& value, unsigned long)
{
    COleVariant v(value);
    if (pFX->Exchange(name, v))
        value = v.AsDate();  // a null field gives a date with status null
}

void DFX_Text(CDaoFieldExchange* pFX, const char* name, std::string& value, int, unsigned long)
{
    ExchangeMember(
        pFX, name, value, [](const std::string& v) { return COleVariant(v); },
        [](const COleVariant& v) { return v.AsText(); });
}

void DFX_Binary(CDaoFieldExchange* pFX, const char* name, std::vector<BYTE>& value, int, unsigned long)
{
    ExchangeMember(
        pFX, name, value, [](const std::vector<BYTE>& v) { return COleVariant(COleVariant::Bytes(v)); },
        [](const COleVariant& v) { return v.AsBinary(); });
}
