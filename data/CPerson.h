#pragma once
// The chart's person: an in-memory copy of one person row of Data. It pushes the birth
// moment and place into its chart document, tells the document who the partner is, and
// picks the interpretation-text database of the person's group. The birth values stay
// apart from the values in use, so a chart stepped through time returns to the birth
// data with UpdateDateFields.
#include <string>

#include "COleDateTime.h"
#include "KzTypes.h"
#include "MomentRecord.h"
#include "PersonRowFields.h"
#include "PlaceRecord.h"

struct ChartDocState;

class CPerson {
public:
    explicit CPerson(ChartDocState* pDoc);  // registers itself as the document's person
    virtual ~CPerson();
    CPerson(const CPerson&) = delete;
    CPerson& operator=(const CPerson&) = delete;

    // Loads the row of that ID (decimal text); an empty text means g_nCurrentPersonID.
    // Database failures throw CDaoException.
    void Load(const std::string& idText);
    // Takes the person's row as read: the moment and place in use become the birth's,
    // in the document too.
    void Take(const PersonRow& row);
    // Back to the birth moment and the loaded birth place, also in the document.
    void UpdateDateFields();
    // The Name of the person's group row; empty when there is none.
    std::string GetGroupName() const;
    // Sets the document's and the global text-database path for the person's group.
    void ResolveTextDatabase();

    std::string m_strName;          // "first name name", as the chart title shows it
    MomentRecord m_mrMoment;        // parts of the moment in use
    PlaceRecord m_prBirth;          // birth place in use
    PlaceRecord m_prResidence;      // place of residence
    PlaceRecord m_prSavedBirth;     // birth place as loaded
    long m_nID = 0;
    ChartDocState* m_pDoc;
    COleDateTime m_dtChart;         // the moment in use; stepping the chart changes it
    COleDateTime m_dtBirth;         // the birth moment as loaded
    long m_nGroup = 0;              // Parent: the number of the person's group
    std::string m_strSiderealTime;  // the house calculation writes the chart's one here
    long m_nMW = 0;                 // -1 male, 0 female
};
