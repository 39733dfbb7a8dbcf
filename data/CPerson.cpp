#include "CPerson.h"

#include <cstdlib>
#include <filesystem>

#include "CDaoGebDataInfo.h"
#include "ChartDocState.h"
#include "DataStringIds.h"
#include "GroupTextDatabase.h"
#include "PersonRowFields.h"
#include "ProgramState.h"
#include "SharedFolder.h"
#include "StringTable.h"

namespace fs = std::filesystem;

namespace {

bool IsFixedGroup(const std::string& group)
{
    return group == "Root" || group == "Kairoscope" || group == "VIP" ||
           group == LoadKzString(IDS_GROUP_KINDER);
}

// The folder of the chart's text database; the shared data folder when the path names
// none, so that nothing is looked for in whatever the current directory happens to be.
std::string TextDatabaseFolder(const std::string& current)
{
    const fs::path path(current);
    if (path.is_absolute() && path.has_parent_path())
        return path.parent_path().string() + "/";
    return GetSharedDataFolder();
}

}  // namespace

CPerson::CPerson(ChartDocState* pDoc) : m_pDoc(pDoc)
{
    m_pDoc->m_pPerson = this;
}

CPerson::~CPerson()
{
    if (m_pDoc->m_pPerson == this)
        m_pDoc->m_pPerson = nullptr;
}

void CPerson::Load(const std::string& idText)
{
    CDaoGebDataInfo rs;
    if (!idText.empty())
        rs.SetFilter("[ID] = ?", {COleVariant(std::strtol(idText.c_str(), nullptr, 10))});
    else if (g_nCurrentPersonID != 0)
        rs.SetFilter("[ID] = ?", {COleVariant(g_nCurrentPersonID)});
    rs.Open();
    if (!rs.IsEOF()) {
        PersonRow current;
        current.name = m_strName;
        current.birth = m_prBirth;
        current.residence = m_prResidence;
        current.moment = m_mrMoment;
        Take(ReadPersonRow(rs, current));
    }
    rs.Close();
    m_dtBirth = m_dtChart;
    m_prSavedBirth = m_prBirth;
    ResolveTextDatabase();
}

void CPerson::Take(const PersonRow& row)
{
    m_strName = row.name;
    m_nID = row.id;
    m_prBirth = row.birth;
    m_prSavedBirth = m_prBirth;
    m_prResidence = row.residence;
    m_mrMoment = row.moment;
    m_strSiderealTime = FormatMomentHours(m_mrMoment);
    m_pDoc->m_mrChart = m_mrMoment;
    m_pDoc->m_prChart = m_prBirth;
    m_pDoc->m_nPartnerID = row.partner;
    m_dtChart = MomentValue(m_mrMoment);
    m_dtBirth = m_dtChart;
    m_nGroup = row.group;
    m_nMW = row.mw;
}

void CPerson::UpdateDateFields()
{
    SetMomentParts(m_mrMoment, m_dtBirth);
    m_dtChart = m_dtBirth;
    m_prBirth = m_prSavedBirth;
    m_pDoc->m_prChart = m_prBirth;
    m_pDoc->m_mrChart = m_mrMoment;
}

std::string CPerson::GetGroupName() const
{
    CDaoGebDataInfo rs;
    // Only a group row names a group; a person's Child has no meaning. The group is the
    // one whose number is the Parent as the row holds it: another program's -2.5 would
    // be read as -3, the number of another group, whose texts are not this person's.
    rs.SetFilter("[Child] = (SELECT [Parent] FROM [Data] WHERE [ID] = ?) AND [Folder] = True",
                 {COleVariant(m_nID)});
    rs.Open();
    return rs.IsEOF() ? std::string() : rs.m_Name;
}

void CPerson::ResolveTextDatabase()
{
    const std::string folder = TextDatabaseFolder(m_pDoc->m_strTxtDb);
    const std::string group = GetGroupName();
    const bool male = m_nMW != 0;
    std::string path;
    if (IsFixedGroup(group)) {
        const bool kinder = group == LoadKzString(IDS_GROUP_KINDER);
        const unsigned id = kinder ? (male ? IDS_TXTDB_KINDER_MALE : IDS_TXTDB_KINDER_FEMALE)
                                   : (male ? IDS_TXTDB_DEFAULT_MALE : IDS_TXTDB_DEFAULT_FEMALE);
        path = folder + LoadKzString(id);
    } else {
        // A group's own text database lies where the program makes it; a file of that name
        // that is no text database (the persons database of a group named "pKairoscope")
        // is not taken. One that cannot be read now stays the group's: its texts must not
        // go to the default file that every group shares.
        path = GroupTextDatabase::TextsOf(group);
        if (path.empty())
            path = folder + LoadKzString(male ? IDS_TXTDB_DEFAULT_MALE : IDS_TXTDB_DEFAULT_FEMALE);
    }
    g_strTxtDbName = path;
    m_pDoc->m_strTxtDb = path;
}
