#pragma once
// The recordset over the persons table Data: persons and the groups they are filed in.
// Every user makes one on the stack for one operation; it opens its own connection to
// the persons database (g_strPersonsDb) and closes it with itself.
#include <memory>
#include <string>

#include "CDaoRecordset.h"
#include "CDateTime.h"
#include "KzTypes.h"

class CDaoGebDataInfo : public CDaoRecordset {
public:
    // Without a database the recordset opens the persons database at once; a missing or
    // unreadable file throws CDaoException here.
    explicit CDaoGebDataInfo(CDaoDatabase* pDatabase = nullptr);
    ~CDaoGebDataInfo() override;

    std::string GetDefaultDBName() override;
    std::string GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;

    // The own connection; null when the constructor was given a database.
    CDaoDatabase* GetDatabase() const { return m_pOwnDb.get(); }

    BOOL m_Folder = FALSE;
    long m_Parent = 0;
    long m_Child = 0;
    long m_ID = 0;
    std::string m_Name;
    std::string m_Vorname;
    CDateTime m_Geburtsdatum;
    CDateTime m_Zeit;
    std::string m_Geburtsort;
    std::string m_Land;
    std::string m_Kontinent;
    long m_Partner = 0;
    std::string m_ZeitZone;
    long m_Lang = 0;
    long m_Lat = 0;
    double m_TimeZone = 0.0;
    long m_WohnOrtNummer = 0;
    std::string m_Wohnort;
    std::string m_WohnLand;
    std::string m_WohnKontinent;
    long m_WohnLang = 0;
    long m_WohnLat = 0;
    std::string m_WohnZeitZone;
    double m_WohnTimeZone = 0.0;
    long m_GebOrtNumber = 0;
    long m_MW = 0;  // -1 male, 0 female

private:
    std::unique_ptr<CDaoDatabase> m_pOwnDb;
};
