#pragma once
// The print job of a chart view: held by the view for the length of one print or
// preview, it knows the pages of the printout for the document's chart kind and prints
// them one by one. So far a printout is the chart page alone; cover, data sheet and text
// pages join it with the printouts of each chart kind.
#include <wx/dc.h>

class CKairoscopeDoc;
class CKairoscopeView;

class CKairoscopePrint {
public:
    // The printout for the document's chart kind; false for a document without one.
    bool CreatePrintJob(CKairoscopeDoc* doc);
    int PageCount() const { return m_nPageCount; }
    // Page 1..PageCount into the page rectangle of dc (logical units).
    void PrintPage(wxDC& dc, const wxRect& page, int pageNumber, CKairoscopeView& view);
    bool Prepared() const { return m_bPrepared; }

private:
    CKairoscopeDoc* m_pDoc = nullptr;
    int m_nPageCount = 0;
    bool m_bPrepared = false;
};
