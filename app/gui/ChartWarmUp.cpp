#include "ChartWarmUp.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/renderer.h>
#include <wx/simplebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "CChartPrintPicture.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "CRadix.h"
#include "CRadixBar.h"
#include "CRegistryDB.h"
#include "CWxDrawSurface.h"
#include "ChartDocument.h"
#include "ChartFonts.h"
#include "ChartWindowRules.h"
#include "ColorTables.h"
#include "FontCellHeight.h"
#include "PaneImages.h"
#include "ProgramState.h"

namespace {

// The area a chart window's wheel gets when it opens now: its share of the tab area below
// the tab row.
wxSize FirstChartCanvasSize()
{
    auto* tabs = static_cast<wxAuiMDIClientWindow*>(g_pMainFrame->GetClientWindow());
    const wxSize area = tabs->GetClientSize();
    return {InitialChartPaneWidth(area.x), area.y - tabs->GetTabCtrlHeight()};
}

// The colour tables a chart's layout sets, as they were before: preparing changes nothing
// that an open window or the designer shows.
class KeptColourTables {
public:
    KeptColourTables()
        : m_planets(Copy(g_crPlanetColors)), m_signs(Copy(g_crSignColors)), m_aspects(Copy(g_crAspectColors)),
          m_rings(Copy(g_crRingColors)), m_background(g_crBackground), m_zodiacPictures(g_bZodiacPictures)
    {
    }
    ~KeptColourTables()
    {
        std::copy(m_planets.begin(), m_planets.end(), g_crPlanetColors);
        std::copy(m_signs.begin(), m_signs.end(), g_crSignColors);
        std::copy(m_aspects.begin(), m_aspects.end(), g_crAspectColors);
        std::copy(m_rings.begin(), m_rings.end(), g_crRingColors);
        g_crBackground = m_background;
        g_bZodiacPictures = m_zodiacPictures;
    }
    KeptColourTables(const KeptColourTables&) = delete;
    KeptColourTables& operator=(const KeptColourTables&) = delete;

private:
    template <std::size_t N>
    static std::vector<COLORREF> Copy(const COLORREF (&table)[N])
    {
        return {std::begin(table), std::end(table)};
    }

    std::vector<COLORREF> m_planets, m_signs, m_aspects, m_rings;
    COLORREF m_background;
    int m_zodiacPictures;
};

// The layout a chart window opened now takes: the window counts itself among the open
// charts before it takes the saved layout.
void TakeNextChartsLayout(CChartDocument& doc)
{
    ++g_nOpenCharts;
    doc.InitLayout(g_bPlacementSaved || g_bLayoutKept);
    --g_nOpenCharts;
}

// A Radix of a fixed moment drawn as a window of that size draws it.
void DrawOneChartOffScreen(CChartDocument& doc, wxSize size)
{
    MomentRecord& moment = doc.m_pPerson->m_mrMoment;
    moment.nDay = 1;
    moment.nMonth = 1;
    moment.nYear = 2000;
    moment.nHour = 12;
    moment.dDecimalHour = 12.0;
    doc.m_mrChart = moment;
    doc.m_prChart = doc.m_pPerson->m_prBirth;
    doc.m_pRadix->CalcRadix();

    wxBitmap measureBitmap(1, 1);
    wxMemoryDC measureDc(measureBitmap);
    CWxDrawSurface measure(measureDc);
    CChartPrintPicture picture(doc, measure);
    wxBitmap canvas(size);
    wxMemoryDC canvasDc(canvas);
    CWxDrawSurface device(canvasDc);
    picture.Draw(device, KzRect{0, 0, size.x, size.y}, ChartInk::Screen, 1);
}

// The pane's pictures, and the theme's parts its controls are drawn with (the theme loads
// their images on first use).
void MakePanePictures()
{
    const std::unique_ptr<wxImageList> tree(MakeFactorTreeImages());
    const std::unique_ptr<wxImageList> tabs(MakeDataTabImages());
    wxBitmap parts(64, 32);
    wxMemoryDC dc(parts);
    // Each picture is turned into the drawing library's form at its first drawing, and
    // keeps it: the tree's next windows share the pictures.
    for (wxImageList* list : {tree.get(), tabs.get()})
        for (int i = 0; i < list->GetImageCount(); ++i)
            list->Draw(i, dc, 0, 0);
    wxRendererNative& theme = wxRendererNative::Get();
    const wxRect part(0, 0, 16, 16);
    theme.DrawTreeItemButton(g_pMainFrame, dc, part, 0);
    theme.DrawTreeItemButton(g_pMainFrame, dc, part, wxCONTROL_EXPANDED);
    theme.DrawComboBoxDropButton(g_pMainFrame, dc, part, 0);
    theme.DrawPushButton(g_pMainFrame, dc, part, 0);
    theme.DrawSplitterSash(g_pMainFrame, dc, wxSize(64, 32), 8, wxVERTICAL, 0);
}

// A wheel in the layout of the next chart window.
void DrawAChart(wxSize canvas)
{
    const KeptColourTables kept;
    CChartDocument doc;
    TakeNextChartsLayout(doc);
    DrawOneChartOffScreen(doc, canvas);
}

// The pane's pictures in the colours of the next chart window.
void MakePanePicturesInTheNextChartsColours()
{
    const KeptColourTables kept;
    CChartDocument doc;
    TakeNextChartsLayout(doc);
    MakePanePictures();
}

// The chart window paints its picture into a bitmap of its size and then puts that onto
// the screen; the first such transfer sets up the way to the X server, which takes as long
// as the picture. The tab area's pixels where the chart will stand are taken into a bitmap
// of that size and put back, so that the screen does not change.
void PutAreaBackOnTheScreen(wxSize size)
{
    if (wxGetDisplayInfo().type != wxDisplayX11 || size.x <= 0 || size.y <= 0)
        return;
    wxWindow* area = g_pMainFrame->GetClientWindow();
    wxClientDC screen(area);
    wxBitmap copy(size);
    wxMemoryDC memory(copy);
    memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    screen.Blit(0, 0, size.x, size.y, &memory, 0, 0);
}

// The kinds of control the data pane is made of, made once and never shown: the toolkit
// sets up each kind at its first use.
void MakePaneControls()
{
    auto* room = new wxPanel(g_pMainFrame, wxID_ANY, wxDefaultPosition, wxSize(1, 1));
    room->Hide();
    new wxTextCtrl(room, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                   wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    new wxToggleButton(room, wxID_ANY, "Baum", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    new wxTreeCtrl(room, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                   wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT);
    new wxStaticText(room, wxID_ANY, "Radix", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    new wxSimplebook(room, wxID_ANY);
    room->Destroy();
}

// The wheel's glyphs and numbers take sizes that follow the window and the person's chart:
// the cells of both faces are measured for every size a wheel in this window may ask for.
class ChartFontSizes {
public:
    // The largest glyph of a wheel is about a sixth of its window's smaller side, its
    // largest number a twelfth.
    void Start(wxSize canvas)
    {
        const int side = std::min(canvas.x, canvas.y);
        m_largest = {side / 6, side / 12};
        m_face = 0;
        m_pixels = kSmallest;
    }
    bool Done() const { return m_face >= 2; }

    void MeasureSome()
    {
        const char* const faces[] = {kChartGlyphFace, kChartTextFace};
        for (int i = 0; i < kPerStep && !Done(); ++i) {
            wxFont font(wxFontInfo().FaceName(faces[m_face]));
            SetCellHeight(font, m_pixels);
            if (++m_pixels > m_largest[m_face]) {
                ++m_face;
                m_pixels = kSmallest;
            }
        }
    }

private:
    static constexpr int kSmallest = 6;
    static constexpr int kPerStep = 8;
    std::array<int, 2> m_largest = {};
    int m_face = 2;
    int m_pixels = kSmallest;
};

class ChartWarmUp {
public:
    void Start()
    {
        if (m_running)
            return;
        m_running = true;
        m_step = 0;
        wxTheApp->Bind(wxEVT_IDLE, &ChartWarmUp::OnIdle, this);
    }

private:
    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        // The main window is not yet on the screen: the next idle time comes after it is.
        if (!g_pMainFrame || !g_pMainFrame->IsShown())
            return;
        if (static_cast<CKairoscopeApp*>(wxTheApp)->FindChartDocument() || (m_step > 2 && m_sizes.Done())) {
            wxTheApp->Unbind(wxEVT_IDLE, &ChartWarmUp::OnIdle, this);
            m_running = false;
            return;
        }
        const wxSize canvas = FirstChartCanvasSize();
        const bool roomForAChart = canvas.x >= kSmallestCanvas && canvas.y >= kSmallestCanvas;
        if (m_step == 0) {
            // On a thread of its own; only now, once "Horoskop öffnen" has added what it
            // adds to the persons file (a reading would hold that writing off).
            if (!g_strPersonsDb.empty())
                g_pMainFrame->RadixBar()->ReadPersonsAhead();
            if (roomForAChart)
                DrawAChart(canvas);
            m_sizes.Start(canvas);
        } else if (m_step == 1) {
            MakePanePicturesInTheNextChartsColours();
        } else if (m_step == 2) {
            MakePaneControls();
            if (roomForAChart)
                PutAreaBackOnTheScreen(canvas);
        } else {
            m_sizes.MeasureSome();
        }
        ++m_step;
        event.RequestMore();
    }

    static constexpr int kSmallestCanvas = 50;
    bool m_running = false;
    int m_step = 0;
    ChartFontSizes m_sizes;
};

}  // namespace

void PrepareFirstChartAtIdle()
{
    static ChartWarmUp warmUp;
    warmUp.Start();
}
