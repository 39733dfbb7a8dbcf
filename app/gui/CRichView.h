#pragma once
// The chart view's rich-text window (window id 50): in text mode it stands in place of
// the chart picture and holds the interpretation texts of the chart's factors. It is
// read-only here; the texts that fill it come from the text database.
#include <wx/richtext/richtextctrl.h>

class CChartDocument;

class CRichView : public wxRichTextCtrl {
public:
    static constexpr int kChartChildId = 50;

    CRichView(wxWindow* parent, const wxRect& rect);

    void SetDocument(CChartDocument* doc) { m_pDoc = doc; }
    CChartDocument* Document() const { return m_pDoc; }

private:
    CChartDocument* m_pDoc = nullptr;
};
