/*
 * Turns the two databases into two conversions and gathers what became of them. FindDatabases must
 * run first, because RunStep takes its paths from the program-wide strings set there. Record runs
 * a conversion and keeps its outcome, and GetResultText builds the closing message from these
 * records.
 */
#include "CUpdateSteps.h"

#include <algorithm>

#include "CBaseTools.h"
#include "CRegistryDB.h"
#include "DataStringIds.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "SharedFolder.h"
#include "StringTable.h"
#include "UpdateStringIds.h"

namespace {

void ReportMissing(unsigned id)
{
    KzMessageBox(FormatText(LoadKzString(id), GetSharedDataFolder()), "KzUpdate", MB_OK | MB_ICONERROR, MessageOwner::None);
}

}  // namespace

bool CUpdateSteps::FindDatabases()
{
    // Places are looked for first, so when both are missing the user is told of this one alone.
    g_strPlacesDb = CRegistryDB::FindDatabase('w');
    if (g_strPlacesDb.empty()) {
        ReportMissing(IDS_UPDATE_NO_PLACES);
        return false;
    }
    g_strPersonsDb = CRegistryDB::FindDatabase('p');
    if (g_strPersonsDb.empty()) {
        ReportMissing(IDS_UPDATE_NO_PERSONS);
        return false;
    }
    return true;
}

bool CUpdateSteps::RunStep(int step)
{
    if (step == 1) {
        CDatabaseConversion places(g_strPlacesDb, CBaseTools::PlacesNeedUpgrade,
                                   [](CDaoDatabase& db) { CBaseTools().RenamePlaceTables(db); });
        return Record(places);
    }
    if (step == 2) {
        // Declared outside the lambda, which holds it by reference, because the dates it could not
        // read are fetched after the conversion has run.
        CBaseTools tools;
        CDatabaseConversion persons(g_strPersonsDb, CBaseTools::PersonsNeedUpgrade, [&tools](CDaoDatabase& db) {
            tools.ConvertDateFields(db);
            tools.AddSexField(db);
        });
        const bool done = Record(persons);
        // A failed conversion was not committed, so its unreadable dates are left out of the final
        // message.
        if (done)
            m_unreadableDates = tools.GetUnreadableDates();
        return done;
    }
    return false;
}

bool CUpdateSteps::Record(CDatabaseConversion& conversion)
{
    const CDatabaseConversion::Outcome outcome = conversion.Run();
    // Must follow Run, which sets the copy path; the strings are copied because the conversion
    // ends with RunStep. A database already current counts as success.
    m_results.push_back({conversion.GetPath(), outcome, conversion.GetCopyPath()});
    return outcome != CDatabaseConversion::Outcome::Failed;
}

int CUpdateSteps::DelayBefore(int step)
{
    static const int kDelays[] = {10, 50, 50};
    return step >= 1 && step <= 3 ? kDelays[step - 1] : 0;
}

std::string CUpdateSteps::GetResultText() const
{
    using Outcome = CDatabaseConversion::Outcome;
    // One converted or failed database is enough to get the full list, in which a current one then
    // has its own line.
    const bool allCurrent = std::all_of(m_results.begin(), m_results.end(),
                                        [](const Result& r) { return r.outcome == Outcome::Current; });
    if (allCurrent)
        return LoadKzString(IDS_UPDATE_ALL_CURRENT);
    std::string lines;
    for (const Result& r : m_results) {
        if (r.outcome == Outcome::Converted)
            lines += FormatText(LoadKzString(IDS_UPDATE_RESULT_CONVERTED), r.path, r.copyPath);
        else
            lines += FormatText(LoadKzString(r.outcome == Outcome::Current ? IDS_UPDATE_RESULT_CURRENT
                                                                            : IDS_UPDATE_RESULT_FAILED),
                                r.path);
    }
    std::string text = FormatText(LoadKzString(IDS_UPDATE_RESULT), lines);
    if (!m_unreadableDates.empty()) {
        std::string list;
        for (const std::string& entry : m_unreadableDates)
            list += "\n" + entry;
        text += "\n\n" + FormatText(LoadKzString(IDS_DATES_UNREADABLE), static_cast<int>(m_unreadableDates.size()), list);
    }
    return text;
}

void CUpdateSteps::ShowResult() const
{
    KzMessageBox(GetResultText(), "KzUpdate", MB_OK | MB_ICONINFORMATION, MessageOwner::None);
}
