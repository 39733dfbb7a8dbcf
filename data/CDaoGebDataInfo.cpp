/*
 * Maps one row of the table [Data] onto member variables. The constructor settles the open
 * defaults and the connection, the two overrides supply path and SQL, and DoFieldExchange ties
 * each column to its member. The constructor opens only the database; the rows need a separate
 * Open.
 */
#include "CDaoGebDataInfo.h"

#include "CDaoFieldExchange.h"
#include "CRegistryDB.h"

CDaoGebDataInfo::CDaoGebDataInfo(CDaoDatabase* pDatabase) : CDaoRecordset(pDatabase)
{
    // Has to equal the number of DFX calls in DoFieldExchange, 26 of them: adding or removing a
    // column there changes this number too.
    m_nFields = 26;
    m_nDefaultType = dbOpenDynaset;
    if (!pDatabase) {
        m_pOwnDb = std::make_unique<CDaoDatabase>();
        m_pOwnDb->Open(CDaoGebDataInfo::GetDefaultDBName(), FALSE, FALSE,
                       CRegistryDB::GetConnectString());
        // The base class gets a plain pointer; m_pOwnDb keeps the ownership.
        m_pDatabase = m_pOwnDb.get();
    }
}

CDaoGebDataInfo::~CDaoGebDataInfo()
{
    // Members are destroyed before the base class, so a close left to the base destructor would
    // come after m_pOwnDb is gone.
    Close();  // the rows go before the connection they came from
}

std::string CDaoGebDataInfo::GetDefaultDBName() { return g_strPersonsDb; }

std::string CDaoGebDataInfo::GetDefaultSQL() { return "Select * From [Data] "; }

void CDaoGebDataInfo::DoFieldExchange(CDaoFieldExchange* pFX)
{
    // Has to come before the first DFX call, which works on the field type set here.
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Bool(pFX, "[Folder]", m_Folder);
    DFX_Long(pFX, "[Parent]", m_Parent);
    DFX_Long(pFX, "[Child]", m_Child);
    DFX_Long(pFX, "[ID]", m_ID);
    DFX_Text(pFX, "[Name]", m_Name, 255);
    DFX_Text(pFX, "[Vorname]", m_Vorname, 255);
    DFX_DateTime(pFX, "[Geburtsdatum]", m_Geburtsdatum);
    DFX_DateTime(pFX, "[Zeit]", m_Zeit);
    DFX_Text(pFX, "[Geburtsort]", m_Geburtsort, 255);
    DFX_Text(pFX, "[Land]", m_Land, 255);
    DFX_Text(pFX, "[Kontinent]", m_Kontinent, 255);
    DFX_Long(pFX, "[Partner]", m_Partner);
    DFX_Text(pFX, "[ZeitZone]", m_ZeitZone, 255);
    DFX_Long(pFX, "[Lang]", m_Lang);
    DFX_Long(pFX, "[Lat]", m_Lat);
    DFX_Double(pFX, "[TimeZone]", m_TimeZone);
    DFX_Long(pFX, "[WohnOrtNummer]", m_WohnOrtNummer);
    DFX_Text(pFX, "[Wohnort]", m_Wohnort, 255);
    DFX_Text(pFX, "[WohnLand]", m_WohnLand, 255);
    DFX_Text(pFX, "[WohnKontinent]", m_WohnKontinent, 255);
    DFX_Long(pFX, "[WohnLang]", m_WohnLang);
    DFX_Long(pFX, "[WohnLat]", m_WohnLat);
    DFX_Text(pFX, "[WohnZeitZone]", m_WohnZeitZone, 255);
    DFX_Double(pFX, "[WohnTimeZone]", m_WohnTimeZone);
    DFX_Long(pFX, "[GebOrtNumber]", m_GebOrtNumber);
    DFX_Long(pFX, "[MW]", m_MW);
}
