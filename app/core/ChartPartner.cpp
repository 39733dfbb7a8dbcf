/*
 * Looks up persons by ID in the persons table, passing over folder rows, then either loads one as
 * a document's partner or writes a partner ID into a person's row. The row is looked for before
 * anything is changed, so a failed lookup leaves document and table as they were.
 */
#include "ChartPartner.h"

#include "CDaoGebDataInfo.h"
#include "CPartner.h"
#include "ChartDocument.h"

bool IsPersonId(long id)
{
    CDaoGebDataInfo rs;
    rs.SetFilter("ID = ? AND Folder = False", {COleVariant(id)});
    rs.Open();
    const bool found = !rs.IsEOF();
    rs.Close();
    return found;
}

bool ApplyPartnerById(CChartDocument& doc, long partnerId)
{
    if (partnerId <= 0 || !IsPersonId(partnerId))
        return false;
    doc.m_nPartnerID = partnerId;
    doc.m_pPartner->Load();
    return true;
}

bool StorePartnerOfPerson(long personId, long partnerId)
{
    CDaoGebDataInfo rs;
    rs.SetFilter("ID = ? AND Folder = False", {COleVariant(personId)});
    rs.Open();
    if (rs.IsEOF()) {
        rs.Close();
        return false;
    }
    rs.Edit();
    // Stored as given: only the person's own row was looked up, not the partner's.
    rs.m_Partner = partnerId;
    rs.Update();
    rs.Close();
    return true;
}
