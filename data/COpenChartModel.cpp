#include "COpenChartModel.h"

#include <algorithm>

#include <sqlite3.h>

#include "CDaoGebDataInfo.h"
#include "CDaoColumnType.h"
#include "CSqliteStatement.h"
#include "GermanSortKeys.h"
#include "ChangeStamp.h"
#include "CDateTime.h"
#include "CDaoTransaction.h"
#include "CGroupRows.h"
#include "SettingValues.h"
#include "CTimeZone.h"
#include "GroupTextDatabase.h"
#include "UnsavedResidenceZones.h"

namespace {

// The columns the list shows, of the rows in one group, read straight from the file and
// sorted here: groups first, then by name in German order.
constexpr const char* kGroupRowsSql =
    "SELECT ID, Parent, Child, Folder, MW, Name, Vorname, Geburtsdatum, Zeit, Geburtsort, Land "
    "FROM Data WHERE Parent = ? ORDER BY ID";

// The rows of one group in the list's order.
std::vector<OpenChartItem> ReadGroupRows(CDaoDatabase& db, long group)
{
    CSqliteStatement rs(db.RequireHandle(), kGroupRowsSql);
    rs.BindValue(1, COleVariant(group));
    std::vector<OpenChartItem> rows;
    while (rs.Step()) {
        sqlite3_stmt* stmt = rs.Handle();
        OpenChartItem item;
        item.group = rs.ColumnInt64(3) != 0;
        item.number = static_cast<long>(rs.ColumnInt64(2));
        // The top group's own row is the first level itself, not a group in it.
        if (item.group && item.number == CGroupRows::kTopGroup)
            continue;
        item.id = static_cast<long>(rs.ColumnInt64(0));
        item.parent = static_cast<long>(rs.ColumnInt64(1));
        item.image = item.group ? 0 : (rs.ColumnInt64(4) != 0 ? 1 : 2);
        item.name = rs.ColumnText(5);
        item.firstName = rs.ColumnText(6);
        if (!item.group) {
            item.date = CDaoColumnType::FromStorage(stmt, 7, dbDate).AsDate();
            item.time = CDaoColumnType::FromStorage(stmt, 8, dbDate).AsDate();
        }
        item.place = rs.ColumnText(9);
        item.country = rs.ColumnText(10);
        rows.push_back(std::move(item));
    }
    // Groups first, whatever true value their Folder holds.
    return SortInGermanOrder<2>(std::move(rows), [](const OpenChartItem& item) {
        return std::pair(item.group ? 0LL : 1LL, std::array<const std::string*, 2>{&item.name, &item.firstName});
    });
}

}  // namespace

std::string OpenChartItem::Column(int column) const
{
    switch (column) {
    case 0:
        if (up)
            return "..";
        return !name.empty() && !firstName.empty() ? name + ", " + firstName : name.empty() ? firstName : name;
    case 1: return group ? std::string() : CDateTime::DateString(date);
    case 2: return group ? std::string() : CDateTime::TimeString(time);
    case 3: return place;
    case 4: return country;
    default: return {};
    }
}

bool OpenChartItem::operator==(const OpenChartItem& o) const
{
    const auto sameMoment = [](const COleDateTime& a, const COleDateTime& b) {
        return a.GetStatus() == b.GetStatus() && (a.GetStatus() != COleDateTime::valid || a == b);
    };
    return id == o.id && parent == o.parent && number == o.number && group == o.group && up == o.up &&
           image == o.image && name == o.name && firstName == o.firstName && place == o.place &&
           country == o.country && sameMoment(date, o.date) && sameMoment(time, o.time);
}

const std::vector<OpenChartItem>& COpenChartModel::Fill()
{
    m_items.clear();
    // Taken before reading: a write while the rows are read shows at the next look.
    m_filledVersion = DatabaseChangeStamp(m_db);
    // Another copy of the program may have renamed the group meanwhile.
    if (GroupRow shown; m_level != 0 && CGroupRows::FindByNumber(m_db, m_group, shown))
        m_groupName = shown.name;
    if (m_level != 0) {
        OpenChartItem up;
        up.up = up.group = true;
        up.parent = m_parentGroup;
        m_items.push_back(up);
    }
    for (OpenChartItem& item : ReadGroupRows(m_db, m_group))
        m_items.push_back(std::move(item));
    return m_items;
}

bool COpenChartModel::ChangedSinceFill() const { return DatabaseChangeStamp(m_db) != m_filledVersion; }

bool COpenChartModel::RefillIfChanged()
{
    if (!ChangedSinceFill())
        return false;
    std::vector<OpenChartItem> before;
    before.swap(m_items);
    const std::string name = m_groupName;
    Fill();
    return m_items != before || m_groupName != name;
}

long COpenChartModel::Find(long id) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].up && m_items[i].id == id)
            return static_cast<long>(i);
    return -1;
}

bool COpenChartModel::Enter(const OpenChartItem& item)
{
    if (item.up) {
        GroupRow enclosing;
        if (CGroupRows::FindByNumber(m_db, item.parent, enclosing) && enclosing.number != -1) {
            m_group = enclosing.number;
            m_groupName = enclosing.name;
            m_parentGroup = enclosing.parent;
            ++m_level;
        } else {
            m_group = -1;  // back at the top
            m_groupName.clear();
            m_parentGroup = -1;
            m_level = 0;
        }
        Fill();
        return true;
    }
    if (!item.group)
        return false;
    m_group = item.number;
    m_groupName = item.name;
    m_parentGroup = item.parent;
    --m_level;
    Fill();
    return true;
}

bool COpenChartModel::MovePerson(long personID, const OpenChartItem& target)
{
    if (!target.group)
        return false;
    CDaoGebDataInfo rs(&m_db);
    rs.SetFilter("ID = ? AND Folder = False", {COleVariant(personID)});
    rs.Open();
    if (rs.IsEOF())
        return false;
    rs.Edit();
    rs.m_Parent = target.up ? m_parentGroup : target.number;
    rs.Update();
    return true;
}

COpenChartModel::DeleteResult COpenChartModel::Delete(const OpenChartItem& item)
{
    if (item.up)
        return DeleteResult::Refused;
    CDaoTransaction transaction(m_db);
    CDaoGebDataInfo rs(&m_db);
    rs.SetFilter("ID = ?", {COleVariant(item.id)});
    rs.Open();
    if (rs.IsEOF())
        return DeleteResult::NotFound;
    if (rs.m_Folder) {
        CDaoGebDataInfo members(&m_db);
        members.SetFilter("Parent = ? AND ID <> ?", {COleVariant(rs.m_Child), COleVariant(item.id)});
        members.Open();
        if (!members.IsEOF())
            return DeleteResult::GroupNotEmpty;
    }
    const bool group = rs.m_Folder != FALSE;
    const std::string name = rs.m_Name;
    rs.Delete();
    rs.Close();
    transaction.Commit();
    // The group's texts go with it, unless another group of that name still reads them.
    GroupRow namesake;
    if (group && !CGroupRows::FindByName(m_db, name, namesake))
        GroupTextDatabase::Remove(name);
    // The next start must not look for the chart of a person who is gone.
    if (item.id == g_nLastPersonID)
        g_nLastPersonID = 0;
    return DeleteResult::Deleted;
}

bool COpenChartModel::RenameGroup(long groupID, const std::string& name)
{
    CDaoGebDataInfo rs(&m_db);
    rs.SetFilter("ID = ? AND Folder = True", {COleVariant(groupID)});
    rs.Open();
    if (rs.IsEOF())
        return false;
    if (rs.m_Name != name) {
        rs.Edit();
        rs.m_Name = name;
        rs.Update();
    }
    return true;
}

std::string COpenChartModel::DisplayName(const std::string& column0)
{
    const size_t comma = column0.find(", ");
    if (comma == std::string::npos)
        return column0;
    return column0.substr(comma + 2) + " " + column0.substr(0, comma);
}

bool COpenChartModel::GroupHasMembers(const OpenChartItem& item)
{
    if (!item.group || item.up)
        return false;
    CDaoGebDataInfo members(&m_db);
    members.SetFilter("Parent = ? AND ID <> ?", {COleVariant(item.number), COleVariant(item.id)});
    members.Open();
    return !members.IsEOF();
}

COpenChartModel::ZoneResult COpenChartModel::UpdateResidenceZone(long personID, const COleDateTime& moment,
                                                                  std::optional<CDaoException>* notStoredWhy)
{
    CDaoGebDataInfo rs(&m_db);
    rs.SetFilter("ID = ? AND Folder = False", {COleVariant(personID)});
    rs.Open();
    if (rs.IsEOF())
        return ZoneResult::Missing;
    std::string zone;
    long longitude = 0;
    try {
        CTimeZone::QueryPlace(nullptr, rs.m_WohnOrtNummer, moment, zone, nullptr, &longitude);
    } catch (const CDaoException& e) {
        throw PlacesDatabaseFailure(e);
    }
    std::string inner;
    CTimeZone::ParseZoneText(zone, nullptr, &inner, nullptr, nullptr);
    if (zone.empty() || inner.empty())
        return ZoneResult::Missing;
    const double hours = CTimeZone::ZoneHours(zone, longitude);
    // Viewing never depends on writing: an archive that cannot be written is shown with
    // the zone of today all the same.
    try {
        rs.Edit();
        rs.m_WohnTimeZone = hours;
        rs.Update();
    } catch (const CDaoException& e) {
        UnsavedResidenceZones::Remember(personID, hours);
        if (notStoredWhy)
            *notStoredWhy = e;
        return ZoneResult::NotStored;
    }
    UnsavedResidenceZones::Forget(personID);
    return ZoneResult::Stored;
}
