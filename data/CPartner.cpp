/*
 * Fills an in-memory partner from the row that the document's m_nPartnerID names and rebuilds its
 * moment from m_dtBirth on request, leaving the document's own chart moment and place untouched.
 */
#include "CPartner.h"

#include "CDaoGebDataInfo.h"
#include "ChartDocState.h"
#include "PersonRowFields.h"

CPartner::CPartner(ChartDocState* pDoc) : m_pDoc(pDoc)
{
    m_pDoc->m_pPartner = this;
}

CPartner::~CPartner()
{
    // A partner constructed later has taken over the pointer, which must then survive this
    // destructor.
    if (m_pDoc->m_pPartner == this)
        m_pDoc->m_pPartner = nullptr;
}

void CPartner::Load()
{
    CDaoGebDataInfo rs;
    rs.SetFilter("[ID] = ?", {COleVariant(m_pDoc->m_nPartnerID)});
    rs.Open();
    if (rs.IsEOF())
        return;  // no partner: whatever was loaded before stays
    ReadDisplayName(rs, m_strName);
    m_nID = rs.m_ID;
    ReadBirthPlace(rs, m_prBirth);
    m_prSavedBirth = m_prBirth;
    ReadResidence(rs, m_prResidence);
    ReadBirthMoment(rs, m_mrMoment);
    m_dtChart = MomentValue(m_mrMoment);
    m_dtBirth = m_dtChart;
    m_strSiderealTime = FormatMomentHours(m_mrMoment);
}

void CPartner::UpdateDateFields()
{
    SetMomentParts(m_mrMoment, m_dtBirth);
    m_dtChart = m_dtBirth;
    // Discards a change made to m_prBirth alone; a lasting one must also go into m_prSavedBirth.
    m_prBirth = m_prSavedBirth;
}
