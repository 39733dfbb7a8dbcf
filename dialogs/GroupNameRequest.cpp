/*
 * Renames or creates a group in the persons database and reports the result as an Outcome. Both
 * operations open the database themselves, let CGroupRows check the name and turn database
 * exceptions into message text. Rename touches two stores, the text database file and the group
 * row, and keeps them in step by moving the file first and moving it back if the row cannot be
 * written.
 */
#include "GroupNameRequest.h"

#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CGroupRows.h"
#include "COpenChartModel.h"
#include "CRegistryDB.h"
#include "DaoErrorReason.h"
#include "DataStringIds.h"
#include "FormatText.h"
#include "GroupTextDatabase.h"
#include "StringTable.h"

namespace {

constexpr unsigned IDS_GROUP_FAILED = 9320;

void OpenPersons(CDaoDatabase& persons, const std::string& path)
{
    persons.Open(path, FALSE, FALSE, CRegistryDB::GetConnectString());
}

}  // namespace

GroupNameRequest::Outcome GroupNameRequest::Rename(const std::string& personsPath, long groupID,
                                                   const std::string& name)
{
    Outcome out;
    // Declared outside the try block because the handler needs both values to move the file back.
    std::string oldName;
    bool fileMoved = false;
    try {
        CDaoDatabase persons;
        OpenPersons(persons, personsPath);
        GroupRow group;
        bool found = false;
        for (const GroupRow& g : CGroupRows::Read(persons))
            if (g.id == groupID) {
                group = g;
                found = true;
            }
        // An id without a row and an unchanged name both count as done, with no message. The
        // comparison is exact, so a change of case alone goes on to the checks below.
        if (!found || group.name == name) {
            out.done = true;  // nothing to rename
            return out;
        }
        out.message = CGroupRows::RefuseName(persons, name, groupID);
        if (!out.message.empty())
            return out;
        oldName = group.name;
        // Another group of the old name (left by an earlier version) keeps reading the file.
        GroupRow namesake;
        // With a namesake the file stays where it is and fileMoved stays false, so the handler has
        // nothing to move back.
        const bool shared = CGroupRows::FindByName(persons, oldName, namesake) && namesake.id != groupID;
        if (!shared) {
            switch (GroupTextDatabase::Rename(oldName, name)) {
            case GroupTextDatabase::RenameResult::Renamed: fileMoved = true; break;
            // A group without a text database is normal; only its row is renamed.
            case GroupTextDatabase::RenameResult::NoFile: break;
            case GroupTextDatabase::RenameResult::TargetExists:
            case GroupTextDatabase::RenameResult::NoName:
                out.message = FormatText(LoadKzString(IDS_GROUP_TEXTDB_TARGET_EXISTS), name,
                                         GroupTextDatabase::PathFor(name));
                return out;
            case GroupTextDatabase::RenameResult::Failed:
                out.message = FormatText(LoadKzString(IDS_GROUP_TEXTDB_RENAME_FAILED),
                                         GroupTextDatabase::PathFor(oldName));
                return out;
            }
        }
        // The row comes last: the returns above leave it untouched, and a failure here can still
        // be undone on the file side.
        COpenChartModel(persons).RenameGroup(groupID, name);
        out.done = true;
    } catch (const CDaoException& e) {
        // The texts stay with the name the group keeps.
        if (fileMoved)
            GroupTextDatabase::Rename(name, oldName);
        out.message = DatabaseFailureText(IDS_PERSONS_GROUP_NOT_RENAMED, personsPath, e);
    }
    return out;
}

GroupNameRequest::Outcome GroupNameRequest::Create(const std::string& personsPath, const std::string& name,
                                                   long parent)
{
    Outcome out;
    try {
        CDaoDatabase persons;
        OpenPersons(persons, personsPath);
        out.message = CGroupRows::RefuseName(persons, name);
        if (!out.message.empty())
            return out;
        CGroupRows::Add(persons, name, parent);
        out.done = true;
    } catch (const CDaoException& e) {
        // Path and reason fill a single placeholder of the message, separated by a line break.
        out.message = FormatText(LoadKzString(IDS_GROUP_FAILED), personsPath + "\n" + GermanDaoReason(e));
    }
    return out;
}
