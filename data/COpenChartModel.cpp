#include "COpenChartModel.h"

#include <algorithm>

#include "CDaoGebDataInfo.h"
#include "CSqliteStatement.h"
#include "CGermanCollation.h"
#include "GermanSortKeys.h"
#include "ChangeStamp.h"
#include "CDaoTransaction.h"
#include "CGroupRows.h"
#include "SettingValues.h"
#include "CTimeZone.h"
#include "GroupTextDatabase.h"
#include "UnsavedResidenceZones.h"
#include "PersonsIndexes.h"

namespace {

// The rows of one group, read straight from the file.
std::string RowsWhere(const char* condition)
{
    return std::string("SELECT ") + OpenChartItem::kColumns + " FROM Data WHERE " + condition;
}
// Ranges of the group-order index for its groups and for the rows another program left
// neither person nor group (nothing, a text or binary data in Folder): the persons between
// them are not looked at.
const std::string kGroupsSql = RowsWhere("Parent = ?1 AND Folder < 0") + " UNION ALL " +
                               RowsWhere("Parent = ?1 AND Folder > 0") + " UNION ALL " +
                               RowsWhere("Parent = ?1 AND Folder IS NULL");
const std::string kAllPersonsSql = RowsWhere("Parent = ? AND Folder = 0 ORDER BY ID");
constexpr const char* kPersonCountSql = "SELECT COUNT(*) FROM Data WHERE Parent = ? AND Folder = 0";

std::vector<OpenChartItem> ReadAll(CSqliteStatement& rs)
{
    std::vector<OpenChartItem> rows;
    while (rs.Step())
        rows.push_back(OpenChartItem::Read(rs));
    return rows;
}

std::vector<OpenChartItem> InGermanOrder(std::vector<OpenChartItem> rows)
{
    return SortInGermanOrder<2>(std::move(rows), [](const OpenChartItem& item) {
        return std::pair(0LL, std::array<const std::string*, 2>{&item.name, &item.firstName});
    });
}

// The groups in one group, by name, then the rows that are neither person nor group, by
// name; the top group's own row is the first level itself, not a group in it.
std::vector<OpenChartItem> ReadGroups(CDaoDatabase& db, long group)
{
    CSqliteStatement rs(db.RequireHandle(), kGroupsSql);
    rs.BindValue(1, COleVariant(group));
    std::vector<OpenChartItem> rows = ReadAll(rs);
    std::erase_if(rows, [](const OpenChartItem& item) {
        return item.group && item.fault.empty() && item.number == CGroupRows::kTopGroup;
    });
    // Groups of one name keep the order of their IDs.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    rows = InGermanOrder(std::move(rows));
    std::stable_partition(rows.begin(), rows.end(), [](const OpenChartItem& item) { return item.group; });
    return rows;
}

}  // namespace

long COpenChartModel::Fill()
{
    m_head.clear();
    m_persons.clear();
    m_personCount = 0;
    // Taken before reading: a write while the rows are read shows at the next look.
    m_filledVersion = DatabaseChangeStamp(m_db);
    // Another copy of the program may have renamed the group meanwhile.
    if (GroupRow shown; m_level != 0 && CGroupRows::FindByNumber(m_db, m_group, shown))
        m_groupName = shown.name;
    if (m_level != 0) {
        OpenChartItem up;
        up.up = up.group = true;
        up.parent = m_parentGroup;
        m_head.push_back(up);
    }
    for (OpenChartItem& item : ReadGroups(m_db, m_group))
        m_head.push_back(std::move(item));
    // Without the index every page would sort the whole group again: such a file (one that
    // could not be given the index) is read whole, once.
    m_paged = PersonsIndexes::Present(m_db);
    if (m_paged) {
        // Counted in the group-order index, a few milliseconds for many thousands: the
        // sizes the file keeps may have been written wrong by another program (a size
        // lowered by hand hides the group's last person, one raised shows an empty row).
        CSqliteStatement count(m_db.RequireHandle(), kPersonCountSql);
        count.BindValue(1, COleVariant(m_group));
        count.Step();
        m_personCount = static_cast<long>(count.ColumnInt64(0));
    } else {
        CSqliteStatement rs(m_db.RequireHandle(), kAllPersonsSql);
        rs.BindValue(1, COleVariant(m_group));
        m_persons = InGermanOrder(ReadAll(rs));
        m_personCount = static_cast<long>(m_persons.size());
    }
    m_groupPersons.Reset(m_group, m_paged ? m_personCount : 0);
    return Count();
}

const OpenChartItem& COpenChartModel::Item(long row)
{
    const long head = static_cast<long>(m_head.size());
    if (row < 0 || row >= Count())
        return m_none;
    if (row < head)
        return m_head[static_cast<size_t>(row)];
    const long person = row - head;
    if (!m_paged)
        return m_persons[static_cast<size_t>(person)];
    try {
        return m_groupPersons.At(person);
    } catch (const CDaoException&) {
        return m_none;
    }
}

bool COpenChartModel::ChangedSinceFill() const { return DatabaseChangeStamp(m_db) != m_filledVersion; }

bool COpenChartModel::RefillIfChanged()
{
    if (!ChangedSinceFill())
        return false;
    const std::vector<OpenChartItem> head = m_head;
    const std::vector<OpenChartItem> persons = m_persons;
    const std::map<long, OpenChartItem> read = m_groupPersons.ReadSoFar();
    const long count = m_personCount;
    const std::string name = m_groupName;
    Fill();
    if (m_head != head || m_personCount != count || m_persons != persons || m_groupName != name)
        return true;
    // The persons read before are the rows that were shown: read anew, they tell whether
    // the list looks otherwise now.
    for (const auto& [place, row] : read)
        if (m_paged && !(m_groupPersons.At(place) == row))
            return true;
    return false;
}

long COpenChartModel::Find(long id)
{
    for (size_t i = 0; i < m_head.size(); ++i)
        if (!m_head[i].up && m_head[i].id == id)
            return static_cast<long>(i);
    const long head = static_cast<long>(m_head.size());
    if (m_paged) {
        const long place = m_groupPersons.Find(id);
        return place < 0 ? -1 : head + place;
    }
    for (size_t i = 0; i < m_persons.size(); ++i)
        if (m_persons[i].id == id)
            return head + static_cast<long>(i);
    return -1;
}

long COpenChartModel::FindPrefix(const std::string& prefix, long from)
{
    if (prefix.empty() || Count() == 0)
        return -1;
    from = from < 0 || from >= Count() ? 0 : from;
    const long found = FindPrefixIn(prefix, from, Count());
    return found >= 0 ? found : FindPrefixIn(prefix, 0, from);
}

long COpenChartModel::FindPrefixIn(const std::string& prefix, long first, long end)
{
    const long head = static_cast<long>(m_head.size());
    for (long row = first; row < std::min(end, head); ++row)
        if (CGermanCollation::StartsWith(m_head[static_cast<size_t>(row)].Column(0), prefix))
            return row;
    if (end <= head)
        return -1;
    const long from = std::max(first - head, 0L), to = end - head;
    if (m_paged) {
        const long place = m_groupPersons.FindPrefix(prefix, from);
        return place >= 0 && place < to ? head + place : -1;
    }
    for (long place = from; place < to; ++place)
        if (CGermanCollation::StartsWith(m_persons[static_cast<size_t>(place)].Column(0), prefix))
            return head + place;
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
    if (!item.group || !item.fault.empty())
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
    if (!target.group || !target.fault.empty())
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
    // A faulty row's group number or kind would be read as another's.
    if (item.up || !item.fault.empty())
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
    // A zone already stored is not written again: a write would have every other reader
    // of the file (the chart toolbar's person list) read it anew.
    if (rs.m_WohnTimeZone == hours) {
        UnsavedResidenceZones::Forget(personID);
        return ZoneResult::Stored;
    }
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
