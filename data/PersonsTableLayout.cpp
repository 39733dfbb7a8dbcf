/*
 * Builds the persons table from a constant list of columns, one entry for each field.
 * CreatePersonsTable opens a definition, turns the entries into field descriptions in list order
 * and then appends the finished definition to the database. The order of the list therefore
 * decides the position of the columns, and a change there must be matched by the recordset that
 * binds them.
 */
#include "PersonsTableLayout.h"

#include "CDaoTableDef.h"

namespace {

struct Column {
    const char* name;
    short type;
    long size;
    long attributes;
    const char* defaultValue;
};

// In the order in which the persons recordset binds them.
constexpr Column kColumns[] = {
    {"Folder", dbBoolean, 1, dbFixedField, "0"},
    {"Parent", dbLong, 4, dbFixedField, "0"},
    {"Child", dbLong, 4, dbFixedField, "0"},
    {"ID", dbLong, 4, dbFixedField | dbAutoIncrField, ""},
    {"Name", dbText, 255, dbVariableField, ""},
    {"Vorname", dbText, 255, dbVariableField, ""},
    {"Geburtsdatum", dbDate, 8, dbFixedField, ""},
    {"Zeit", dbDate, 8, dbFixedField, ""},
    {"Geburtsort", dbText, 255, dbVariableField, ""},
    {"Land", dbText, 255, dbVariableField, ""},
    {"Kontinent", dbText, 255, dbVariableField, ""},
    {"Partner", dbLong, 4, dbFixedField, "0"},
    {"ZeitZone", dbText, 255, dbVariableField, ""},
    {"Lang", dbLong, 4, dbFixedField, "0"},
    {"Lat", dbLong, 4, dbFixedField, "0"},
    {"TimeZone", dbDouble, 8, dbFixedField, "0"},
    {"WohnOrtNummer", dbLong, 4, dbFixedField, "0"},
    {"Wohnort", dbText, 255, dbVariableField, ""},
    {"WohnLand", dbText, 255, dbVariableField, ""},
    {"WohnKontinent", dbText, 255, dbVariableField, ""},
    {"WohnLang", dbLong, 4, dbFixedField, "0"},
    {"WohnLat", dbLong, 4, dbFixedField, "0"},
    {"WohnZeitZone", dbText, 255, dbVariableField, ""},
    {"WohnTimeZone", dbDouble, 8, dbFixedField, "0"},
    {"GebOrtNumber", dbLong, 4, dbFixedField, "0"},
    {"MW", dbBoolean, 1, dbFixedField, "0"},
};

}  // namespace

void CreatePersonsTable(CDaoDatabase& database)
{
    CDaoTableDef table(&database);
    table.Create(kPersonsTable);
    short position = 0;
    for (const Column& c : kColumns) {
        CDaoFieldInfo info;
        info.m_strName = c.name;
        info.m_nType = c.type;
        info.m_lSize = c.size;
        info.m_lAttributes = c.attributes | dbUpdatableField;
        // Positions count from 0 in list order: Folder gets 0, ID gets 3 and MW, the last, gets
        // 25.
        info.m_nOrdinalPosition = position++;
        // Text columns accept an empty string as a value; for the other types the flag stays off.
        info.m_bAllowZeroLength = c.type == dbText;
        info.m_strDefaultValue = c.defaultValue;
        table.CreateField(info);
    }
    // The fields have to be in the definition by now, since Append is what saves the table in the
    // database.
    table.Append();
}
