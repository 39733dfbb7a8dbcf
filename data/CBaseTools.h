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

#include "KzTypes.h"

class CDaoDatabase;
class CDaoTableDef;

class CBaseTools {
public:
    CBaseTools() = default;

    // The whole upgrade. Problems are shown in German messages; nothing is thrown.
    void UpgradeDatabases();

    // The three layout steps on g_strPlacesDb and g_strPersonsDb; FALSE when the step
    // could not run (the database is then unchanged).
    BOOL RenamePlaceTables();
    BOOL ConvertDateFields();
    BOOL AddSexField();

    // Adds the texts of every text table of source to the same table of target, in one
    // transaction; a text number target had before is not added again.
    BOOL CopyTexts(const std::string& source, const std::string& target);

    // Takes one text from "update.txt" in the shared data folder (text number, title and
    // text separated by the byte 0xA7) into the table SekDirectionTexte of the current
    // text database, replacing the text of that number; the file is deleted afterwards.
    BOOL ImportUpdateText();

    // The old dates that could not be read in the last ConvertDateFields, as "name: text".
    const std::vector<std::string>& GetUnreadableDates() const { return m_unreadableDates; }

private:
    std::string UpgradeOldTextDatabase(const std::string& oldPath, BOOL persons);
    BOOL PersonsDatabaseUsable();
    BOOL ConvertDateField(CDaoDatabase& db, CDaoTableDef& table, const std::string& field);
    void ReportUnreadableDates() const;

    std::vector<std::string> m_unreadableDates;
};
