#include "COpenChartModel.h"

#include "CDaoGebDataInfo.h"
#include "CDaoTransaction.h"
#include "CGroupRows.h"
#include "SettingValues.h"
#include "CTimeZone.h"
#include "GroupTextDatabase.h"
#include "UnsavedResidenceZones.h"

const std::vector<OpenChartItem>& COpenChartModel::Fill()
{
    m_items.clear();
    // Another copy of the program may have renamed the group meanwhile.
    if (GroupRow shown; m_level != 0 && CGroupRows::FindByNumber(m_db, m_group, shown))
        m_groupName = shown.name;
    if (m_level != 0) {
        OpenChartItem up;
        up.up = up.group = true;
        up.parent = m_parentGroup;
        up.columns[0] = "..";
        m_items.push_back(up);
    }
    CDaoGebDataInfo rs(&m_db);
    rs.SetFilter("Parent = ?", {COleVariant(m_group)});
    rs.m_strSort = "Folder, Name, Vorname";
    rs.Open();
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The top group's own row is the first level itself, not a group in it.
        if (rs.m_Folder && rs.m_Child == CGroupRows::kTopGroup)
            continue;
        OpenChartItem item;
        item.id = rs.m_ID;
        item.parent = rs.m_Parent;
        item.number = rs.m_Child;
        item.group = rs.m_Folder != FALSE;
        item.image = item.group ? 0 : (rs.m_MW != 0 ? 1 : 2);
        item.columns[0] = !rs.m_Name.empty() && !rs.m_Vorname.empty() ? rs.m_Name + ", " + rs.m_Vorname
                          : rs.m_Name.empty()                         ? rs.m_Vorname
                                                                      : rs.m_Name;
        if (!item.group) {
            item.columns[1] = CDateTime::DateString(rs.m_Geburtsdatum);
            item.columns[2] = CDateTime::TimeString(rs.m_Zeit);
        }
        item.columns[3] = rs.m_Geburtsort;
        item.columns[4] = rs.m_Land;
        m_items.push_back(item);
    }
    return m_items;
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
    m_groupName = item.columns[0];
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
