#pragma once
// Brings the databases of the previous program version to the current layout at start-up:
// the old text database's texts move into a text database of their own, the group
// "Kinder" is made, the places tables lose their umlauts, the birth date and time become
// date columns and the persons get the sex column. Every step looks at the current state
// first, so a second run changes nothing, and every step is one transaction: it happens
// whole or not at all.
#include <memory>
#include <string>
#include <vector>

#include "CDaoFieldInfo.h"
#include "COleDateTime.h"
#include "KzTypes.h"

class CDaoDatabase;
class CDaoTableDef;

class CBaseTools {
public:
    CBaseTools();

    // The whole upgrade. Problems are shown in German messages; nothing is thrown. A
    // persons database that cannot be written is left as it is; when it lacks something the
    // start would add, one message says so.
    void UpgradeDatabases();

    // The three layout steps on g_strPlacesDb and g_strPersonsDb; FALSE when the step
    // could not run (the database is then unchanged).
    BOOL RenamePlaceTables();
    BOOL ConvertDateFields();
    BOOL AddSexField();

    // The same three steps on a database the caller opened, so that several of them can
    // be one change inside the caller's transaction; each is a nested transaction of its
    // own. Database errors are thrown, nothing is shown.
    void RenamePlaceTables(CDaoDatabase& db);
    void ConvertDateFields(CDaoDatabase& db);
    void AddSexField(CDaoDatabase& db);
    // Whether the steps would change anything in the places or the persons database.
    static BOOL PlacesNeedUpgrade(CDaoDatabase& db);
    static BOOL PersonsNeedUpgrade(CDaoDatabase& db);

    // Adds the texts of every text table of source to the same table of target, in one
    // transaction; a text number target had before is not added again.
    BOOL CopyTexts(const std::string& source, const std::string& target);

    // Takes one text from "update.txt" in the shared data folder (text number, title and
    // text separated by the byte 0xA7) into the table SekDirectionTexte of the current
    // text database, replacing the text of that number; the file is deleted afterwards.
    BOOL ImportUpdateText();

    // The old dates that could not be read in the last ConvertDateFields, as "name: text".
    const std::vector<std::string>& GetUnreadableDates() const { return m_unreadableDates; }

    // Clears the field description: no name, type -1, size 0, updatable, not required,
    // no zero length, no validation or default; the ordinal position only when asked.
    void ResetFieldInfo(BOOL resetOrdinal);
    // Adds the field the description holds to m_pTableDef. A name the table has already
    // is reported ("Can't add field--it already exists in the TableDef.") and not added.
    // A table that is not in the database yet (m_bAppended FALSE) is appended with its
    // first field, and removed again by m_strTableName when that fails. After a field is
    // added the description is cleared, its ordinal position and m_nFieldsAdded advance.
    BOOL AddField();

    // What AddField works on; the steps set them for the table they change.
    CDaoDatabase* m_pDatabase = nullptr;  // not owned
    CDaoTableDef* m_pTableDef = nullptr;  // not owned
    BOOL m_bAppended = FALSE;
    int m_nFieldsAdded = 0;
    std::string m_strTableName;
    std::string m_strLastConverted;  // the field the date step converted last
    CDaoFieldInfo m_fieldInfo;

private:
    std::string UpgradeOldTextDatabase(const std::string& oldPath, BOOL persons);
    BOOL PersonsDatabaseUsable();
    BOOL PersonsDatabaseWritable();
    static BOOL PersonsLackWhatTheStartAdds(CDaoDatabase& db);
    void AddGroupRowIndex();
    BOOL ConvertDateField(CDaoDatabase& db, CDaoTableDef& table, const std::string& field);
    void ReportUnreadableDates() const;
    // A fixed-size field added to an existing table through the field description; a
    // failure shows up when the step goes on to use the field.
    void AddFixedField(CDaoDatabase& db, CDaoTableDef& table, const std::string& name,
                       short type, long size, const std::string& defaultValue = "");

    std::vector<std::string> m_unreadableDates;
};
