#pragma once
// The chart view's rich-text window (window id 50): in text mode it stands in place of
// the chart picture and holds the interpretation text of the factor the user chose in the
// data pane. It is read-only here; the texts that fill it come from the text database.
#include <array>

#include <wx/richtext/richtextctrl.h>

class CChartDocument;
class ChartTextSource;

class CRichView : public wxRichTextCtrl {
public:
    static constexpr int kChartChildId = 50;

    CRichView(wxWindow* parent, const wxRect& rect);

    void SetDocument(CChartDocument* doc) { m_pDoc = doc; }
    CChartDocument* Document() const { return m_pDoc; }

    // The text of that number in the text kind's table: its title, an empty line and the
    // text; an empty window when the table has no row. A text database that cannot be
    // read throws (CDaoException) and leaves the window as it was.
    void LoadText(ChartTextSource& texts, int textKind, const std::array<int, 3>& key);
    int TextKind() const { return m_nTextKind; }
    const std::array<int, 3>& TextKey() const { return m_key; }

private:
    CChartDocument* m_pDoc = nullptr;
    int m_nTextKind = 0;
    std::array<int, 3> m_key{};
};
