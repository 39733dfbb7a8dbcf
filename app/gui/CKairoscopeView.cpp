#include "CKairoscopeView.h"

#include <optional>
#include <utility>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/print.h>

#include "BundledData.h"
#include "CChartCanvas.h"
#include "CPagePrintout.h"
#include "PrintRoute.h"
#include "PrintSetupDialogs.h"
#include "PrinterChoice.h"
#include "PrinterSettings.h"
#include "CChartDesignerRadixPlanet.h"
#include "CChartdesignerAspect.h"
#include "CChartdesignerLayOut.h"
#include "CChartdesignerZodiak.h"
#include "CListPrognoseView.h"
#include "CRichView.h"
#include "CTextView.h"
#include "CChildFrame.h"
#include "CDesignerBar.h"
#include "CDataView.h"
#include "CDao.h"
#include "CDaoException.h"
#include "CHTMLPrepare.h"
#include "HtmlPictures.h"
#include "CKairoscopeApp.h"
#include "ChartTextSource.h"
#include "TextsStrings.h"
#include "MessageBox.h"
#include "CKairoscopeDoc.h"
#include "CKosmos.h"
#include "CLayOut.h"
#include "CMainFrame.h"
#include "CObjects.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CRadix.h"
#include "CalendarBarLink.h"
#include "ChartBarLayouts.h"
#include "ChartClickSelection.h"
#include "ChartSelectionHighlight.h"
#include "CWxDrawSurface.h"
#include "ForecastRange.h"
#include "GifPicture.h"
#include "LayoutMirror.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "ShellSettings.h"

wxIMPLEMENT_DYNAMIC_CLASS(CKairoscopeView, wxView);

CKairoscopeView::CKairoscopeView() = default;

CKairoscopeView::~CKairoscopeView() = default;

CKairoscopeDoc* CKairoscopeView::ChartDoc() const { return wxStaticCast(GetDocument(), CKairoscopeDoc); }

bool CKairoscopeView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    m_pFrame = new CChildFrame(ChartDoc(), this, g_pMainFrame);
    SetFrame(m_pFrame);
    // The pictures of the HTML text pages lie in the program's data folder, so that they
    // are found wherever the program is started from.
    m_pTexts = std::make_unique<ChartTextSource>(*ChartDoc());
    m_pHtmlPages = std::make_unique<CHTMLPrepare>(*m_pTexts, HtmlPictureFolder(BundledDataFolder()));
    return true;
}

void CKairoscopeView::InitialUpdate()
{
    CKairoscopeDoc& doc = *ChartDoc();
    doc.m_pChartView = this;
    doc.m_nSelectedPlanet = -1;
    doc.m_pKosmos->CollectVisibleBodies();
    doc.m_pLayOut->m_nSelectedBody = -1;
    doc.InitLayout();
    doc.SetChartTitle();
    m_pCanvas = m_pFrame->CreatePanes([this] { PrepareDrawing(); });
    m_pCanvas->SetMouseHandlers([this](CVElement* hit) { OnChartClick(hit); },
                                [this](bool hitNothing) { OnChartDoubleClick(hitNothing); },
                                [this](CVElement* element) { OnLabelMoved(element); });
    m_pCanvas->SetRightButtonHandlers([this] { OnRightDown(); }, [this] { OnRightUp(); });
    m_pCanvas->Bind(wxEVT_SIZE, &CKairoscopeView::OnCanvasSize, this);
    m_pCanvas->Bind(wxEVT_KEY_DOWN, &CKairoscopeView::OnCanvasKey, this);
    // Under the text window, which covers all of it, the picture is not drawn: the toolkit
    // would draw it again under every change of the text and every click in the pane.
    m_pCanvas->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        if (!TextCoversPicture()) {
            event.Skip();
            return;
        }
        wxPaintDC covered(m_pCanvas);
    });
    m_pObjects = std::make_unique<CObjects>(m_pCanvas, &m_state, &doc);
    RebuildObjects();
    m_bJustBuilt = true;
    // The chart toolbar's person chooser once the window stands.
    wxTheApp->CallAfter([] {
        if (ChartBarLayouts* bar = ChartBar(); bar && g_nOpenCharts > 0)
            bar->ShowPartnerBar();
    });
}

BOOL CKairoscopeView::RecalcChart(BOOL build)
{
    CKairoscopeDoc& doc = *ChartDoc();
    CRadix& radix = *doc.m_pRadix;
    switch (doc.ChartKind) {
    case kChartRadix: radix.CalcRadix(); break;
    case kChartSolar: radix.CalcSolar(doc.m_nSolarYear); break;
    case kChartLunar:
        doc.m_pPerson->UpdateDateFields();
        doc.m_pPartner->UpdateDateFields();
        radix.CalcLunar(doc.m_nLunarMonth, doc.m_mrLunarReturn.nYear, doc.m_mrLunarReturn.nDay);
        break;
    case kChartKombin:
        doc.m_pPerson->UpdateDateFields();
        doc.m_pPartner->UpdateDateFields();
        radix.CalcKombin();
        break;
    case kChartKomposit:
        doc.m_pPerson->UpdateDateFields();
        doc.m_pPartner->UpdateDateFields();
        radix.CalcKomposit();
        break;
    case kChartSynastrie: radix.CalcSynastrie(); break;
    case kChartTransit:
    case kChartPrognose:
        doc.m_pPerson->UpdateDateFields();
        radix.StartTransit();
        break;
    case kChartSekDirektion:
        doc.m_pPerson->UpdateDateFields();
        radix.CalcSekDirektion();
        break;
    default: break;
    }
    if (build)
        BuildChartElements();
    return TRUE;
}

void CKairoscopeView::RebuildObjects()
{
    if (!m_pObjects)
        return;
    // The list belongs to the Prognose: another kind shows its picture.
    if (m_pForecastList && ChartDoc()->ChartKind != kChartPrognose) {
        m_pForecastList->Destroy();
        m_pForecastList = nullptr;
    }
    m_pObjects->BuildChart();
    m_state.PrepareDrawing(*m_pCanvas, *ChartDoc()->m_pLayOut);
    if (m_pCanvas->IsFitted()) {
        m_pCanvas->ZoomToFit();
        m_pCanvas->CenterExtents();
    }
}

void CKairoscopeView::BuildChartElements()
{
    if (!m_pObjects)
        return;
    // The static wheel depends on the kind as well: the picture is made whole again.
    m_pCanvas->RemoveAllElements();
    RebuildObjects();
}

void CKairoscopeView::RemoveAllElements()
{
    if (m_pCanvas)
        m_pCanvas->RemoveAllElements();
}

void CKairoscopeView::FollowNewMoment()
{
    CKairoscopeDoc& doc = *ChartDoc();
    doc.CopyPlanetLayout();
    RecalcChart(FALSE);
    if (m_pObjects) {
        // Only the bodies and aspect lines follow the moment; the wheel stays, and stays
        // where it is drawn while the moved glyphs remain in sight.
        m_pObjects->RebuildMovingElements();
        m_state.PrepareDrawing(*m_pCanvas, *doc.m_pLayOut);
        m_pCanvas->RefitWhenCut();
    }
    if (doc.m_pDataView)
        doc.m_pDataView->OnChartChanged(0);
    if (!doc.m_bTextMode)
        Invalidate();
}

bool CKairoscopeView::TextCoversPicture() const
{
    if (!m_bShowsText || !m_pCanvas)
        return false;
    const wxWindow* text = m_pHtmlView ? static_cast<const wxWindow*>(m_pHtmlView) : m_pRichView;
    return text && text->IsShown() && text->GetRect().Contains(wxRect(m_pCanvas->GetClientSize()));
}

void CKairoscopeView::ClearSelection()
{
    m_state.m_nSelectedAspect = -1;
    if (m_pCanvas)
        m_pCanvas->ClearHighlight();
}

void CKairoscopeView::Invalidate()
{
    if (m_pCanvas)
        m_pCanvas->Refresh(false);
}

void CKairoscopeView::PrepareDrawing()
{
    CKairoscopeDoc& doc = *ChartDoc();
    m_state.PrepareDrawing(*m_pCanvas, *doc.m_pLayOut);
    HighlightChartSelection(*m_pCanvas, doc);
}

void CKairoscopeView::OnChartClick(CVElement* hit)
{
    if (!m_pObjects)
        return;
    FollowUp(SelectOnClick(*ChartDoc(), m_state, hit), hit);
}

void CKairoscopeView::OnChartDoubleClick(bool hitNothing)
{
    if (m_pObjects)
        FollowUp(ClearOnDoubleClick(*ChartDoc(), m_state, hitNothing), nullptr);
}

// Escape lets go of what is highlighted, as a double click on empty space does.
void CKairoscopeView::OnCanvasKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_ESCAPE || event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    OnChartDoubleClick(true);
}

void CKairoscopeView::OnLabelMoved(CVElement* element)
{
    if (!m_pObjects)
        return;
    FollowUp(SelectMovedBody(*ChartDoc(), element->m_nTag), nullptr);
}

// In this order: the highlight still points into the picture a moved transit moment
// builds anew, and the data pane shows the new moment.
void CKairoscopeView::FollowUp(const ChartClickFollowUp& next, CVElement* hit)
{
    CKairoscopeDoc& doc = *ChartDoc();
    if (next.highlightHit && hit)
        HighlightChartElement(*m_pCanvas, doc, hit);
    if (next.clearHighlight)
        m_pCanvas->ClearHighlight();
    if (next.transitMomentMoved) {
        if (CalendarBarLink* calendar = CalendarBar())
            calendar->SetFromChart(&doc, doc.m_dtTransitMoment);
        RemoveAllElements();
        RebuildObjects();
    }
    if (next.refreshDataPane && doc.m_pDataView)
        doc.m_pDataView->OnChartChanged(next.paneHint);
    TellDesigner(next);
    if (next.refreshView || next.invalidate)
        Invalidate();
}

// Only the page the designer bar shows, and only while the bar is shown.
void CKairoscopeView::TellDesigner(const ChartClickFollowUp& next)
{
    CDesignerBar* bar = g_pMainFrame ? g_pMainFrame->ShownDesignerBar() : nullptr;
    if (!bar)
        return;
    const DesignerPage page = bar->ActivePage();
    if (next.designer == DesignerNotice::PlanetPage && page == DesignerPage::Planets)
        bar->PlanetsPage()->OnChartChanged(false, next.designerSecondChart);
    else if (next.designer == DesignerNotice::AspectPage && page == DesignerPage::Aspects)
        bar->AspectsPage()->OnChartChanged();
    else if (next.designer == DesignerNotice::ZodiacPage && page == DesignerPage::Zodiac)
        bar->ZodiacPage()->OnChartChanged(false);
}

void CKairoscopeView::OnRightDown()
{
    m_bMagnifier = FALSE;
    CKairoscopeDoc& doc = *ChartDoc();
    if (doc.m_nDataPageId == 7076 && doc.m_pDataView)
        doc.m_pDataView->OnChartChanged(0);
}

void CKairoscopeView::OnRightUp()
{
    CDesignerBar* bar = g_pMainFrame ? g_pMainFrame->ShownDesignerBar() : nullptr;
    if (!bar)
        return;
    // The planets page keeps the chart its sliders edit, which a dragged glyph of the
    // second chart has just chosen.
    bar->LayOutPage()->OnChartChanged();
    bar->ZodiacPage()->OnChartChanged(false);
    bar->PlanetsPage()->RefreshControls();
}

void CKairoscopeView::OnCanvasSize(wxSizeEvent& event)
{
    event.Skip();
    const wxSize size = m_pCanvas->GetClientSize();
    if (m_pForecastList) {
        m_pForecastList->ResizeTo(size.x, size.y);
        return;
    }
    if (!ChartDoc()->m_bTextMode)
        return;
    // The window made at the switch, whatever the setting says now.
    for (wxWindow* text : {static_cast<wxWindow*>(m_pHtmlView), static_cast<wxWindow*>(m_pRichView)})
        if (text)
            text->SetSize(0, 0, size.x, size.y);
}

void CKairoscopeView::ToggleMagnifier()
{
    if (!ChartDoc()->m_bTextMode)
        m_bMagnifier = !m_bMagnifier;
}

void CKairoscopeView::OpenTextView()
{
    if (!m_pCanvas)
        return;
    // Opened once: the switch shows and hides the window it made.
    if (IE && !m_pHtmlView) {
        m_pHtmlView = new CTextView(m_pCanvas, CTextView::kChartChildId);
        m_pHtmlView->SetSize(wxRect());
    } else if (!IE && !m_pRichView) {
        m_pRichView = new CRichView(m_pCanvas, wxRect());
        m_pRichView->SetDocument(ChartDoc());
        m_pRichView->EditInChart([this] { return m_pTexts->Describe(); });
    }
    m_bShowsText = FALSE;
}

void CKairoscopeView::ShowTextWindow(bool on)
{
    if (!m_pCanvas)
        return;
    if (on) {
        OpenTextView();
        wxWindow* text = m_pHtmlView ? static_cast<wxWindow*>(m_pHtmlView) : static_cast<wxWindow*>(m_pRichView);
        text->SetSize(wxRect(wxPoint(0, 0), m_pCanvas->GetClientSize()));
        text->Show();
        m_bShowsText = TRUE;
        return;
    }
    // Moved away first: the picture paints at once, before the window is gone.
    for (wxWindow* text : {static_cast<wxWindow*>(m_pHtmlView), static_cast<wxWindow*>(m_pRichView)})
        if (text) {
            text->SetSize(wxRect());
            text->Destroy();
        }
    m_pHtmlView = nullptr;
    m_pRichView = nullptr;
    m_bShowsText = FALSE;
    m_pCanvas->SetDrawRect(nullptr);
    m_pCanvas->ZoomToFit();
    m_pCanvas->CenterExtents();
    RecalcChart(TRUE);
    Invalidate();
}

void CKairoscopeView::ShowFactorText(int textKind, const std::array<int, 3>& key, const std::string& factorName)
{
    if (m_pHtmlView) {
        const HtmlPageResult page = WriteHtmlPage(textKind, key);
        if (page.ok())
            ShowHtmlPage(page.path);
        else
            KzMessageBox(page.error, "Kairoscope", MB_OK | MB_ICONWARNING);
        m_nShownTextKind = textKind;
        m_shownKey = key;
        m_strShownName = factorName;
        return;
    }
    if (!m_pRichView)
        return;
    // The factor whose text is being changed, shown again (its window activated, its pane
    // refreshed): the words stay, with nothing to ask.
    const std::string textId = CDao::MakeTextId(key[0], key[1], key[2]);
    if (m_pRichView->IsModified() && textKind == m_pRichView->TextKind() && textId == m_pRichView->TextId())
        return;
    if (!MayLeaveText())
        return;
    m_nShownTextKind = textKind;
    m_shownKey = key;
    m_strShownName = factorName;
    m_pRichView->ShowTextOrWhy(*m_pTexts, textKind, textId, factorName);
}

// After "Nein" the text as stored replaces the dropped words; when it cannot be read,
// the reason does.
bool CKairoscopeView::MayLeaveText(std::function<void()> again)
{
    if (!g_pMainFrame)
        return AskLeaveText();
    return g_pMainFrame->TakeTextRoad(ChartTextRoad::Way::Pane, this, {std::move(again), {}}).go;
}

bool CKairoscopeView::AskLeaveText() { return !m_pRichView || m_pRichView->MayLeave([this] { ReadTextAgain(); }); }

bool CKairoscopeView::AsksBeforeLeaving() const { return m_pRichView && m_pRichView->AsksBeforeLeaving(); }

void CKairoscopeView::ReadTextAgain()
{
    if (m_nShownTextKind < 0)
        return;
    if (m_pHtmlView) {
        ShowFactorText(m_nShownTextKind, m_shownKey, m_strShownName);
        return;
    }
    if (!m_pRichView || m_pRichView->TextId().empty())
        return;
    try {
        m_pRichView->LoadText(*m_pTexts, m_pRichView->TextKind(), m_pRichView->TextId(), m_strShownName);
    } catch (const CDaoException& e) {
        m_pRichView->ShowUnreadable(TextsStrings::PageReadFailed(m_pTexts->Describe(), e));
    }
}

void CKairoscopeView::FollowTextViewKind()
{
    if (!m_bShowsText || (m_pHtmlView != nullptr) == (IE != 0))
        return;
    for (wxWindow* text : {static_cast<wxWindow*>(m_pHtmlView), static_cast<wxWindow*>(m_pRichView)})
        if (text)
            text->Destroy();
    m_pHtmlView = nullptr;
    m_pRichView = nullptr;
    ShowTextWindow(true);
    if (m_nShownTextKind >= 0)
        ShowFactorText(m_nShownTextKind, m_shownKey, m_strShownName);
}

// The page by the kind of the text number's second part: none a body, 14..25 a sign,
// 37..48 a house, else an aspect.
HtmlPageResult CKairoscopeView::WriteHtmlPage(int textKind, const std::array<int, 3>& key)
{
    if (key[1] == 0)
        return m_pHtmlPages->WritePlanetPage(textKind, key[0]);
    if (key[2] == 0 && key[1] >= 14 && key[1] <= 25)
        return m_pHtmlPages->WriteSignPage(textKind, key[0], key[1]);
    if (key[2] == 0 && key[1] >= 37 && key[1] <= 48)
        return m_pHtmlPages->WriteHousePage(textKind, key[0], key[1]);
    return m_pHtmlPages->WriteAspectPage(textKind, key[0], key[1], key[2]);
}

void CKairoscopeView::ShowHtmlPage(const std::string& path)
{
    if (m_pHtmlView)
        m_pHtmlView->Navigate(wxFileSystem::FileNameToURL(wxFileName(wxString::FromUTF8(path))));
}

void CKairoscopeView::ShowTutorialPage()
{
    if (m_pHtmlView)
        m_pHtmlView->ShowStartPage();
}

void CKairoscopeView::ToggleForecastList()
{
    CKairoscopeDoc& doc = *ChartDoc();
    if (!m_pCanvas)
        return;
    if (m_pForecastList) {
        m_pForecastList->Destroy();
        m_pForecastList = nullptr;
        doc.ChartKind = kChartPrognose;
        doc.OnSelectPartner();
        return;
    }
    m_pForecastList = new CListPrognoseView(m_pCanvas, &doc, wxRect(wxPoint(0, 0), m_pCanvas->GetClientSize()));
    // A click on the list's header moved the transit moment: the chart, the data pane
    // and the calendar follow it.
    m_pForecastList->SetMomentChosenHandler([this] {
        CKairoscopeDoc& chart = *ChartDoc();
        RecalcChart(TRUE);
        if (chart.m_pDataView)
            chart.m_pDataView->OnChartChanged(0);
        if (CalendarBarLink* calendar = CalendarBar())
            calendar->SetFromChart(&chart, chart.m_dtTransitMoment);
    });
    m_pForecastList->OnInitialUpdate(ChartBar() ? ChartBar()->GetChoiceSelection() : g_nForecastRange);
    m_pForecastList->Show();
}

void CKairoscopeView::UpdateForecastList()
{
    if (m_pForecastList)
        m_pForecastList->OnRangeChanged(ChartBar() ? ChartBar()->GetChoiceSelection() : g_nForecastRange);
}

void CKairoscopeView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView)
{
    CKairoscopeDoc* doc = ChartDoc();
    if (!doc || !m_pObjects)
        return;
    if (activate && g_pMainFrame)
        g_pMainFrame->ActiveWindowIs(OrbEditorChartBar::Active::Chart);
    g_pActiveChartDoc = doc;
    // The window opened a moment ago shows the chart and the pane it was built with; a
    // window activated again recomputes both, as the settings may have changed meanwhile.
    const bool justBuilt = activate && std::exchange(m_bJustBuilt, false);
    if (!activate || doc == g_pLastActivatedDoc)
        return;
    g_bSettingsPristine = 0;
    doc->m_pPerson->ResolveTextDatabase();
    if (CalendarBarLink* calendar = CalendarBar())
        calendar->SetFromChart(doc, doc->m_pPerson->m_dtBirth);
    if (ChartBarLayouts* bar = ChartBar())
        bar->SetDocument(doc);
    if (!justBuilt)
        RecalcChart(TRUE);
    doc->UpdateBarsForKind();
    g_pLastActivatedDoc = doc;
    if (doc->m_pDataView && !justBuilt)
        doc->m_pDataView->OnChartChanged(1);
    g_nCurrentPersonID = doc->m_pPerson->m_nID;
    g_pActiveChartDoc = doc;
    wxView::OnActivateView(activate, activeView, deactiveView);
}

bool CKairoscopeView::OnClose(bool deleteWindow)
{
    // Closed with its document, the view asks nothing more: the document manager has
    // asked about a changed text already, or closes regardless (the session ends).
    if (!deleteWindow && !wxView::OnClose(deleteWindow))
        return false;
    // Closed, not destroyed: closing gives the other windows back their input.
    if (m_pPreviewFrame)
        m_pPreviewFrame->Close(true);
    m_pPreviewFrame = nullptr;
    CloseBookkeeping();
    // A late paint must not read the layout of a document that is going.
    RemoveAllElements();
    m_pObjects.reset();
    if (CKairoscopeDoc* doc = ChartDoc()) {
        doc->m_pChartView = nullptr;
        doc->m_pDataView = nullptr;
        doc->m_pChildFrame = nullptr;
    }
    if (deleteWindow && m_pFrame) {
        m_pFrame->DetachView();
        m_pFrame->Destroy();
        m_pFrame = nullptr;
        SetFrame(nullptr);
    }
    return true;
}

void CKairoscopeView::CloseBookkeeping()
{
    CKairoscopeDoc* doc = ChartDoc();
    if (!doc || !g_bCountCharts || !doc->m_bCounted)
        return;
    doc->m_bCounted = false;
    if (g_pMainFrame)
        g_pMainFrame->HideDesignerBar();
    if (!doc->m_pDataView)
        return;
    if (g_nOpenCharts > 0)
        --g_nOpenCharts;
    if (g_nOpenCharts == 0) {
        if (ChartBarLayouts* bar = ChartBar())
            bar->ShowPlainBar();
        if (CalendarBarLink* calendar = CalendarBar())
            calendar->HideBar();
        g_nCurrentPersonID = 0;
    }
    // The layout and the settings are written when a chart window closes. A chart opened
    // later in this run takes that layout, as it would after a restart.
    if (doc->m_pDataView->SetActivePage(0)) {
        doc->m_pLayOut->SaveToGlobals();
        g_bLayoutKept = true;
        g_bLayoutValuesRead = 1;
        if (!g_bSettingsPristine)
            SaveSettings();
    }
}

// ---- GIF export and printing ----

BOOL CKairoscopeView::RenderToGif(const std::string& path, int cx, int cy, COLORREF background)
{
    if (!m_pCanvas)
        return FALSE;
    // A Prognose showing its list exports the whole list, at least at the size it
    // shows and wide enough to be read in a narrow window.
    if (m_pForecastList && m_pForecastList->IsShown())
        return ExportBitmapAsGif(m_pForecastList->Picture(), path);
    const BOOL written = ExportViewAsGif(*m_pCanvas, path, cx, cy, background);
    // The picture was drawn with the window's own fitting: the window shows it unchanged.
    Invalidate();
    return written;
}

void CKairoscopeView::DrawChartOnDC(wxDC& dc, const wxRect& rect, int ppi)
{
    if (!m_pCanvas || rect.IsEmpty())
        return;
    // The window may paint while a preview is open: it keeps its own fitting.
    const std::optional<KzRect> target =
        m_pCanvas->HasDrawRect() ? std::optional<KzRect>(m_pCanvas->GetDrawRect()) : std::nullopt;
    const double zoom = m_pCanvas->GetZoom();
    const double offsetX = m_pCanvas->GetOffsetX();
    const double offsetY = m_pCanvas->GetOffsetY();
    const BOOL fitted = m_pCanvas->IsFitted();
    const KzRect box{rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1};
    m_pCanvas->SetDrawRect(&box);
    m_pCanvas->ZoomToFit();
    m_pCanvas->CenterExtents();
    CWxDrawSurface surface(dc, ppi);
    m_pCanvas->DrawPicture(surface, box, false);
    m_pCanvas->SetZoom(zoom);
    m_pCanvas->SetOffsets(offsetX, offsetY);
    m_pCanvas->SetFitted(fitted);
    m_pCanvas->SetDrawRect(target ? &*target : nullptr);
}

std::unique_ptr<CPagePrintout> CKairoscopeView::MakePrintout()
{
    CKairoscopeDoc* doc = ChartDoc();
    if (!m_pCanvas || !doc)
        return nullptr;
    return MakeChartPrintout(*doc, GetDocument()->GetUserReadableName(), m_pForecastList && m_pForecastList->IsShown());
}

// The pages draw a picture of their own: the window keeps its picture, zoom and
// highlight while it prints.
void CKairoscopeView::BeginPrinting()
{
    m_bPrinting = true;
    g_bPrintPreview = true;
}

void CKairoscopeView::EndPrinting()
{
    m_bPrinting = false;
    g_bPrintPreview = false;
}

// A paper edited by hand to a size no paper has starts no job: the user is told which.
bool CKairoscopeView::PaperPrints()
{
    const std::string fault = StoredPaperFault();
    if (!fault.empty())
        KzMessageBox(fault, "Kairoscope", MB_OK | MB_ICONWARNING);
    return fault.empty();
}

// Options that give no page start no job: the user is told why nothing comes.
bool CKairoscopeView::HasPages(CPagePrintout& printout)
{
    if (printout.LayOut())
        return true;
    KzMessageBox(kNoPagesMessage, "Kairoscope", MB_OK | MB_ICONINFORMATION);
    return false;
}

bool CKairoscopeView::StartPrint()
{
    if (m_bPrinting)
        return false;
    if (!PaperPrints())
        return false;
    std::unique_ptr<CPagePrintout> printout = MakePrintout();
    if (!printout || !HasPages(*printout))
        return false;
    BeginPrinting();
    const bool printed = RunPrint(GetFrame(), *printout);
    EndPrinting();
    return printed;
}

bool CKairoscopeView::PrintToPdf(const std::string& path, std::string& error)
{
    if (error = StoredPaperFault(); !error.empty())
        return false;
    std::unique_ptr<CPagePrintout> printout = MakePrintout();
    if (!printout) {
        error = "Diese Grafik hat keinen Ausdruck.";
        return false;
    }
    BeginPrinting();
    const bool written = ::PrintToPdf(*printout, path, error);
    EndPrinting();
    return written;
}

bool CKairoscopeView::StartPreview()
{
    if (m_pPreviewFrame) {
        // One preview per chart: the open one comes forward.
        m_pPreviewFrame->Raise();
        return false;
    }
    if (m_bPrinting || !PaperPrints())
        return false;
    std::unique_ptr<CPagePrintout> shown = MakePrintout();
    std::unique_ptr<CPagePrintout> printed = MakePrintout();
    if (!shown || !printed || !HasPages(*shown))
        return false;
    const wxString title = GetDocument()->GetUserReadableName();
    wxPrintDialogData printData(ApplicationPrintData());
    auto* preview = new wxPrintPreview(shown.release(), printed.release(), &printData);
    if (!preview->IsOk()) {
        delete preview;
        return false;
    }
    BeginPrinting();
    auto* frame = new wxPreviewFrame(preview, wxGetTopLevelParent(GetFrame()), title, wxDefaultPosition,
                                     wxSize(800, 700));
    frame->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        EndPrinting();
        event.Skip();
    });
    frame->Initialize();
    frame->Show();
    m_pPreviewFrame = frame;
    return true;
}
