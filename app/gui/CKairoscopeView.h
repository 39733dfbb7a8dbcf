#pragma once
// The chart view: recomputes its document's chart for the current kind, has the chart
// picture built into the vector view of the window's left pane, keeps the highlight of
// the selection, and does the bookkeeping of activation and closing (the active chart,
// the open-charts count, the settings written when a chart window closes).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include <wx/dc.h>
#include <wx/docview.h>
#include <wx/weakref.h>

#include "ChartViewState.h"
#include "KzColor.h"
#include "KzTypes.h"

class CChartCanvas;
class CHTMLPrepare;
struct HtmlPageResult;
class ChartTextSource;
class CChildFrame;
class CListPrognoseView;
class CRichView;
class CTextView;
class wxKeyEvent;
class wxSizeEvent;
class CVElement;
struct ChartClickFollowUp;
class CKairoscopeDoc;
class CObjects;
class CPagePrintout;
class wxFrame;

class CKairoscopeView : public wxView {
public:
    CKairoscopeView();
    ~CKairoscopeView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

    // The first showing of a freshly opened chart: the Radix computed, the window's panes
    // made and the picture built.
    void InitialUpdate();
    // The document's chart computed again for its kind; with build the picture too.
    BOOL RecalcChart(BOOL build);
    // The whole picture for the kind, then fitted into the window.
    void RebuildObjects();
    // The moving parts (bodies, ticks, axes, aspect lines) made again.
    void BuildChartElements();
    void RemoveAllElements();
    // The document's moment changed elsewhere: the chart computed and drawn for it.
    void FollowNewMoment();
    void ClearSelection();
    void Invalidate();

    // "Lupe": its check mark, which a right click on the picture clears again.
    void ToggleMagnifier();
    BOOL Magnifier() const { return m_bMagnifier; }
    // The text window that takes the picture's place in text mode, made with an empty
    // rectangle: the HTML view with the HTML text setting, else the rich-text view. The
    // data pane's text/graphic switch sizes and shows it.
    void OpenTextView();
    // The text/graphic switch: the text window made and laid over the whole picture (on),
    // or destroyed and the picture fitted to the window again (off).
    void ShowTextWindow(bool on);
    // The interpretation text of that number in the text window: as an HTML page with the
    // HTML text setting, else as rich text. A text database that cannot be read is told
    // the user; the window keeps what it showed. A changed text is asked about first and
    // stays when the user keeps it. A factor named whose text is missing shows its name
    // and the note that there is none.
    void ShowFactorText(int textKind, const std::array<int, 3>& key, const std::string& factorName = {});
    // Before the text mode leaves the edited text (another factor or page, the picture
    // again, the chart closed): saved, dropped or kept as the user answers; false when
    // it stays. While a question about a chart's text is open nothing is asked and the
    // text stays; again, when given, runs once that question's answer has left its text.
    bool MayLeaveText(std::function<void()> again = {});
    // The question itself, for the road that asks it.
    bool AskLeaveText();
    // Leaving the text now would ask about it.
    bool AsksBeforeLeaving() const;
    // The shown text read again from the chart's text database: after changes were
    // dropped, or once the chart reads another text database.
    void ReadTextAgain();
    // The text window is shown over the whole picture.
    bool TextCoversPicture() const;
    // "Text Ansicht" changed: a shown text window of the other kind gives way to one of
    // the setting's kind showing the same text. A changed text must have been asked about.
    void FollowTextViewKind();
    CHTMLPrepare* HtmlPages() const { return m_pHtmlPages.get(); }
    // A page of the HTML text mode, and the tutorial's start page, in the HTML view.
    void ShowHtmlPage(const std::string& path);
    void ShowTutorialPage();
    // The forecast list over the whole picture; a second call removes it and the
    // forecast picture is made again.
    void ToggleForecastList();
    CListPrognoseView* ForecastList() const { return m_pForecastList; }
    // The shown list computed again for the chart toolbar's range.
    void UpdateForecastList();
    CRichView* RichView() const { return m_pRichView; }
    CTextView* HtmlView() const { return m_pHtmlView; }
    BOOL m_bShowsText = FALSE;  // the text window is shown (set by the text/graphic switch)
    // The chart as the window shows it, drawn into a box of another device and fitted to
    // it; the window keeps its own fitting. ppi: the device's resolution (0: its own).
    void DrawChartOnDC(wxDC& dc, const wxRect& rect, int ppi = 0);
    // The chart as a GIF file of cx by cy pixels on that background; a failure is shown
    // to the user and leaves no file behind.
    BOOL RenderToGif(const std::string& path, int cx, int cy, COLORREF background);

    // The printout of this chart with the options confirmed last; null when the chart's
    // kind has none.
    std::unique_ptr<CPagePrintout> MakePrintout();
    // Printing, preview and the PDF file of the chart: the same pages on every route.
    bool StartPrint();
    bool StartPreview();
    bool PrintToPdf(const std::string& path, std::string& error);
    // Whether the printout gives a page; when not, says so in a message.
    static bool HasPages(CPagePrintout& printout);
    // Whether the paper kept in the settings file prints; when not, says why in a message.
    static bool PaperPrints();
    // The printing hooks: the chart draws for paper while a print or preview runs.
    void BeginPrinting();
    void EndPrinting();
    bool IsPrinting() const { return m_bPrinting; }

    CKairoscopeDoc* ChartDoc() const;
    CChartCanvas* Canvas() const { return m_pCanvas; }
    ChartViewState& State() { return m_state; }
    CChildFrame* Frame() const { return m_pFrame; }

private:
    // Before each paint: the layout's switches, the background, the highlight.
    void PrepareDrawing();
    void CloseBookkeeping();
    // The picture's mouse: a click selects, a double click on empty space clears, a
    // dragged body label becomes the designer's body.
    void OnChartClick(CVElement* hit);
    void OnCanvasKey(wxKeyEvent& event);
    void OnChartDoubleClick(bool hitNothing);
    void OnLabelMoved(CVElement* element);
    void FollowUp(const ChartClickFollowUp& next, CVElement* hit);
    void TellDesigner(const ChartClickFollowUp& next);
    // The right button: it ends the magnifier; after a dragged label the designer's
    // pages read the layout again.
    void OnRightDown();
    void OnRightUp();
    // The embedded windows cover the picture at every size.
    void OnCanvasSize(wxSizeEvent& event);
    HtmlPageResult WriteHtmlPage(int textKind, const std::array<int, 3>& key);

    ChartViewState m_state;
    std::unique_ptr<CObjects> m_pObjects;
    bool m_bPrinting = false;
    // Built and computed, not yet activated: the first activation has nothing to redo.
    bool m_bJustBuilt = false;
    std::unique_ptr<ChartTextSource> m_pTexts;
    std::unique_ptr<CHTMLPrepare> m_pHtmlPages;
    // The open preview, closed with the view: its printouts call back into the view.
    wxWeakRef<wxFrame> m_pPreviewFrame;
    CChartCanvas* m_pCanvas = nullptr;
    CChildFrame* m_pFrame = nullptr;
    CRichView* m_pRichView = nullptr;
    CTextView* m_pHtmlView = nullptr;
    // The text the text window shows: its kind (-1 none yet) and its number's parts.
    int m_nShownTextKind = -1;
    std::array<int, 3> m_shownKey{};
    std::string m_strShownName;
    CListPrognoseView* m_pForecastList = nullptr;
    BOOL m_bMagnifier = FALSE;

    wxDECLARE_DYNAMIC_CLASS(CKairoscopeView);
};
