#pragma once
// What the open-chart dialog shows and does, without its window: the rows of the current
// group (groups first, then persons by name), going into a group and back out, moving a
// person into another group, deleting persons and empty groups, renaming a group. Items
// carry the full row IDs and group numbers, however large.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CDaoException.h"
#include "COleDateTime.h"
#include "GroupPersons.h"
#include "OpenChartItem.h"

class CDaoDatabase;

// A failure of the places database while the residence's zone is looked up, apart from
// the persons database's own failures.
class PlacesDatabaseFailure : public CDaoException {
public:
    explicit PlacesDatabaseFailure(const CDaoException& e) : CDaoException(e) {}
};

class COpenChartModel {
public:
    enum class DeleteResult { Deleted, NotFound, GroupNotEmpty, Refused };
    // Missing: the residence gives no zone (or there is no such person).
    // NotStored: the row could not be written; the chart reads the zone all the same.
    enum class ZoneResult { Missing, Stored, NotStored };

    explicit COpenChartModel(CDaoDatabase& persons) : m_db(persons), m_groupPersons(persons) {}

    // Reads the current group anew: "..", its groups and the number of its persons (counted,
    // whatever the file keeps as the group's size); the persons themselves are read when
    // asked for, a page at a time, through the file's group-order index (PersonsIndexes,
    // GroupPersons; a file without it is read whole).
    // Answers Count().
    long Fill();
    // Rows: "..", then the groups, then the rows that are neither person nor group, then
    // the persons, each part by name in German order.
    long Count() const { return static_cast<long>(m_head.size()) + m_personCount; }
    // Row row (an empty item outside); reads its page when it is not read yet. A database
    // failure then gives an empty item: the list is painting, the next look reports it.
    const OpenChartItem& Item(long row);
    // Whether the persons database was written since the last Fill, by this program or
    // another; asks the database, not the rows.
    bool ChangedSinceFill() const;
    // Fill again when the database changed since; TRUE when the count or a row read
    // before (the rows that were shown) is not the same as before.
    bool RefillIfChanged();
    // The place of the row with that ID (not "..") among the rows; -1 when not there.
    long Find(long id);
    // The first row at or after from, else the first before it, whose first column begins
    // with prefix, case ignored (the list's search by typing); -1 when none does. In a
    // group of many thousands only the rows around the one found are read.
    long FindPrefix(const std::string& prefix, long from);

    long CurrentGroup() const { return m_group; }
    const std::string& GroupName() const { return m_groupName; }
    bool AtTopLevel() const { return m_level == 0; }

    // Goes into a group or, for "..", out of the current one; FALSE for a person and for
    // a faulty row (OpenChartItem::fault), which is not opened, moved onto or deleted.
    bool Enter(const OpenChartItem& item);
    // The writing steps below leave the items as they were; the caller fills again.
    // The person's Parent becomes the target group (or, for "..", the enclosing group).
    // FALSE when nothing moved: a group dragged, or a person dropped on a person.
    bool MovePerson(long personID, const OpenChartItem& target);
    // Deletes a person, or an empty group together with its own text database. Database
    // errors throw and leave the row.
    DeleteResult Delete(const OpenChartItem& item);
    // Whether a group holds persons or groups (it is then not deleted).
    bool GroupHasMembers(const OpenChartItem& item);
    // Writes the residence's zone offset valid at moment into the person's row before its
    // chart opens; Missing, writing nothing, when the residence gives no zone. A row that
    // cannot be written (notStoredWhy then holds the engine's failure) keeps the offset in
    // UnsavedResidenceZones. A failure of the places database throws
    // PlacesDatabaseFailure; one of reading the persons throws.
    ZoneResult UpdateResidenceZone(long personID, const COleDateTime& moment,
                                   std::optional<CDaoException>* notStoredWhy = nullptr);
    // Renames the group row; FALSE when it has no such row. Throws on database errors.
    bool RenameGroup(long groupID, const std::string& name);

    // "Name, Vorname" into "Vorname Name"; a text without ", " stays as it is.
    static std::string DisplayName(const std::string& column0);

private:
    // The row found among [first, end), -1 when none.
    long FindPrefixIn(const std::string& prefix, long first, long end);

    CDaoDatabase& m_db;
    std::vector<OpenChartItem> m_head;      // ".." and the groups
    long m_personCount = 0;
    bool m_paged = false;                   // persons read by place through the index
    std::vector<OpenChartItem> m_persons;   // all of them, when not paged
    GroupPersons m_groupPersons;            // when paged
    OpenChartItem m_none;
    long long m_filledVersion = -1;
    long m_group = -1;
    long m_parentGroup = -1;
    std::string m_groupName;
    int m_level = 0;
};
