#include "StatisticView.h"

#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/generic/stattextg.h>
#include <wx/wrapsizer.h>

#include "KzArt.h"
#include "FormatText.h"
#include "MessageBox.h"
#include "ProgressSink.h"
#include "StatisticGrid.h"
#include "StatisticHitList.h"
#include "StatisticStringIds.h"
#include "StringTable.h"

namespace {

constexpr int kCaptionMargin = 4;  // left and right of the caption and the count

wxString Text(unsigned id) { return wxString::FromUTF8(LoadKzString(id)); }

}  // namespace

// The status bar's gauge and the count beside the caption (the persons read, then those
// tested and the hits found). They are told as the time passes, not per person: telling
// repaints, which costs more than testing hundreds of persons. Between the tellings the
// user's clicks are let in often, so that "Anhalten" ends a long search from its first
// moment on.
class CStatistik::GaugeProgress : public StatisticProgress {
public:
    explicit GaugeProgress(CStatistik& view) : m_view(view), m_pace(view.m_clock) {}
    void Begin(int count) override
    {
        m_total = count;
        if (m_view.m_pProgress)
            m_view.m_pProgress->ShowProgress(count);
        Pace(m_pace.TellAtOnce(), [this] { TellTested(); });
    }
    bool Step(int position) override
    {
        m_position = position;
        Pace(m_pace.Next(), [this] { TellTested(); });
        if (!m_view.m_bStopRequested)
            return true;
        // Stopped: the count shows where.
        if (m_told != m_position)
            TellTested();
        return false;
    }
    void End() override
    {
        if (m_view.m_pProgress)
            m_view.m_pProgress->HideProgress();
    }
    bool Reading(int rows) override
    {
        const auto tell = [this, rows] {
            m_view.ShowCount(wxString::FromUTF8(FormatText(LoadKzString(IDS_STAT_READING), rows)));
        };
        Pace(rows == 0 ? m_pace.TellAtOnce() : m_pace.Next(), tell);
        return !m_view.m_bStopRequested;
    }
    void Found(int hits) override { m_hits = hits; }

private:
    template <typename Tell>
    void Pace(ProgressPace::Due due, Tell tell)
    {
        switch (due) {
        case ProgressPace::Due::Tell:
            tell();
            Listen();
            m_pace.Told();
            break;
        case ProgressPace::Due::Listen:
            Listen();
            m_pace.Listened();
            break;
        case ProgressPace::Due::Nothing:
            break;
        }
    }
    // The count first, then the gauge: both show the same person.
    void TellTested()
    {
        m_told = m_position;
        m_view.ShowCount(wxString::FromUTF8(FormatText(LoadKzString(IDS_STAT_RUNNING), m_position, m_total, m_hits)));
        if (m_view.m_pProgress)
            m_view.m_pProgress->SetProgressPos(m_position);
    }
    // The user's clicks and the repaints handled.
    static void Listen()
    {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
    }

    CStatistik& m_view;
    ProgressPace m_pace;
    int m_total = 0;
    int m_position = 0;
    int m_told = -1;
    int m_hits = 0;
};

CStatistik::CStatistik(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    CreateControls();
    Bind(wxEVT_MENU, &CStatistik::OnModeMenu, this, ID_MODE_HOUSE, ID_MODE_ASPECT);
}

CStatistik::~CStatistik() = default;

void CStatistik::CreateControls()
{
    // Picture buttons in a row that wraps when the bar is narrow; each keeps its text as
    // the tip and as the name the screen reader gives it.
    auto* buttons = new wxWrapSizer(wxHORIZONTAL);
    auto add = [&](unsigned text, const char* icon, auto handler) {
        auto* b = new wxButton(this, wxID_ANY, Text(text), wxDefaultPosition, wxDefaultSize,
                               wxBU_EXACTFIT | wxBU_NOTEXT);
        b->SetBitmap(KzArt::Theme(icon));
        b->SetToolTip(Text(text));
        b->Bind(wxEVT_BUTTON, handler);
        buttons->Add(b, 0, wxRIGHT | wxBOTTOM, FromDIP(2));
        return b;
    };
    m_pConstellations = add(IDS_STAT_CONSTELLATIONS, "view-list-symbolic", [this](wxCommandEvent& e) { OnConstellations(e); });
    m_pCalculate = add(IDS_STAT_CALCULATE, "system-run", [this](wxCommandEvent&) { OnCalculate(); });
    m_pNewSelection = add(IDS_STAT_NEW_SELECTION, "document-new", [this](wxCommandEvent&) { OnNewSelection(); });
    m_pClearHits = add(IDS_STAT_CLEAR_HITS, "edit-clear", [this](wxCommandEvent&) { OnClearHits(); });
    m_pStop = add(IDS_STAT_STOP, "process-stop", [this](wxCommandEvent&) { RequestStop(); });
    m_pStop->Disable();
    m_strCaption = Text(IDS_STAT_MODE_SIGN);
    m_pCaption = new wxStaticText(this, wxID_ANY, m_strCaption);
    m_pCaption->SetFont(m_pCaption->GetFont().Bold());
    // Sized by the bar's layout alone, not by each count it is told; drawn by itself, so
    // that a new count repaints the count alone (the toolkit's own label would have the
    // whole window laid out anew and repainted, the bar and the hit list with it).
    m_pCount = new wxGenericStaticText(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    // The count under the caption: while a search runs it tells the persons tested and
    // the hits, which would squeeze the caption beside it.
    auto* captionRow = new wxBoxSizer(wxVERTICAL);
    captionRow->Add(m_pCaption, 0, wxEXPAND);
    captionRow->Add(m_pCount, 0, wxEXPAND);
    m_pGrid = new CStatistikGrid(this, m_criteria);
    m_pGrid->m_onRowChosen = [this](int) { ShowSelection(); };
    m_pGrid->m_onAspectChosen = [this](int first, int second, int aspect) {
        if (m_markAspect)
            m_markAspect(first, second, aspect);
    };
    m_pHits = new CStatistikHitList(this);
    m_pHits->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CStatistik::OnHitActivated, this);
    // The list hands its mouse events to its own handler first.
    m_pHits->Bind(wxEVT_LEFT_UP, &CStatistik::OnHitClicked, this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(buttons, 0, wxALL | wxEXPAND, FromDIP(2));
    top->Add(captionRow, 0, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(kCaptionMargin));
    top->Add(m_pGrid, 0, wxALL, FromDIP(4));
    top->Add(m_pHits, 1, wxEXPAND | wxALL, FromDIP(2));
    SetSizer(top);
    // A new width of the bar breaks the caption and the count anew.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        if (GetClientSize().x != m_nWrappedAt)
            BreakTexts();
        event.Skip();
    });
}

wxString CStatistik::CountText() const { return m_strCount; }

const std::vector<StatisticHit>& CStatistik::Hits() const { return m_pHits->Hits(); }

// A new count keeps the bar's layout unless it needs another number of lines: laying the
// bar out anew repaints all of it, which a running search's count must not cost.
void CStatistik::ShowCount(const wxString& text)
{
    m_strCount = text;
    const int height = m_pCount->GetBestSize().y;
    BreakText(m_pCount, m_strCount);
    m_pCount->InvalidateBestSize();
    if (m_pCount->GetBestSize().y != height)
        Layout();
}

void CStatistik::BreakText(wxStaticTextBase* label, const wxString& text)
{
    label->SetLabel(text);
    const int width = m_nWrappedAt - 2 * FromDIP(kCaptionMargin);
    if (width > 0)
        label->Wrap(width);
}

// The words of the caption and the count go onto as many lines as the bar's width needs,
// so that they stand whole at any width of the bar, any size of its font and any size of
// the database.
void CStatistik::BreakTexts()
{
    m_nWrappedAt = GetClientSize().x;
    BreakText(m_pCaption, m_strCaption);
    BreakText(m_pCount, m_strCount);
    m_pCount->InvalidateBestSize();
    Layout();
}

void CStatistik::AttachDocument(bool keep)
{
    if (keep) {
        Refresh();
        return;
    }
    if (m_bSearching) {
        // What the search finds belongs to the person shown before: it ends, and then
        // the bar starts from the new person.
        m_bReattach = true;
        RequestStop();
        return;
    }
    OnClearHits();
    LoadCriteriaFromChart();
}

void CStatistik::LoadCriteriaFromChart()
{
    const CChartDocument* doc = m_activeChart ? m_activeChart() : nullptr;
    if (doc)
        m_criteria.LoadFromChart(*doc);
    m_pGrid->Reset();
}

void CStatistik::ShowSelection()
{
    if (m_markChart)
        m_markChart(m_criteria.GetMode(), m_pGrid->SelectedRow());
}

void CStatistik::ShowCaption()
{
    static const unsigned captions[] = {IDS_STAT_MODE_HOUSE, IDS_STAT_MODE_SIGN, IDS_STAT_MODE_ASPECT};
    m_strCaption = Text(captions[m_criteria.GetMode()]);
    BreakTexts();
}

// A new mode narrowing listed hits starts from nothing; without hits it starts from the
// chart.
void CStatistik::SetMode(int mode)
{
    m_criteria.SetMode(mode);
    ShowCaption();
    if (Hits().empty())
        LoadCriteriaFromChart();
    else
        m_criteria.Clear();
    m_pGrid->Reset();
    Layout();
}

void CStatistik::OnConstellations(wxCommandEvent&)
{
    wxMenu menu;
    menu.AppendCheckItem(ID_MODE_SIGN, Text(IDS_STAT_MENU_SIGN));
    menu.AppendCheckItem(ID_MODE_HOUSE, Text(IDS_STAT_MENU_HOUSE));
    menu.AppendCheckItem(ID_MODE_ASPECT, Text(IDS_STAT_MENU_ASPECT));
    menu.Check(m_criteria.GetMode() == StatisticCriteria::kSign ? ID_MODE_SIGN
               : m_criteria.GetMode() == StatisticCriteria::kHouse ? ID_MODE_HOUSE : ID_MODE_ASPECT,
               true);
    const wxRect r = m_pConstellations->GetRect();
    PopupMenu(&menu, r.GetBottomLeft());
    m_pHits->SetFocus();
}

void CStatistik::OnModeMenu(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_MODE_HOUSE: SetMode(StatisticCriteria::kHouse); break;
    case ID_MODE_SIGN: SetMode(StatisticCriteria::kSign); break;
    default: SetMode(StatisticCriteria::kAspect); break;
    }
}

void CStatistik::OnNewSelection()
{
    if (m_showAll)
        m_showAll();
    m_criteria.Clear();
    m_pGrid->Reset();
}

void CStatistik::OnClearHits()
{
    m_pHits->SetHits({});
    ShowCount("");
}

void CStatistik::EnableDuringSearch(bool searching)
{
    m_bSearching = searching;
    for (wxWindow* w : std::initializer_list<wxWindow*>{m_pConstellations, m_pCalculate, m_pNewSelection,
                                                       m_pClearHits, m_pGrid, m_pHits})
        w->Enable(!searching);
    m_pStop->Enable(searching);
}

void CStatistik::StopThen(std::function<void()> then)
{
    m_afterSearch = std::move(then);
    RequestStop();
}

void CStatistik::OnCalculate()
{
    if (m_bSearching || !m_criteria.HasCriterion())
        return;
    if (m_searchStarting)
        m_searchStarting();
    ShowSelection();
    if (!m_pSearch)
        m_pSearch = std::make_unique<StatisticSearch>();
    m_bStopRequested = false;
    m_bReattach = false;
    EnableDuringSearch(true);
    GaugeProgress progress(*this);
    const StatisticResult result = Hits().empty() ? m_pSearch->SearchAllPersons(m_criteria, &progress)
                                                  : m_pSearch->SearchWithinHits(m_criteria, Hits(), &progress);
    EnableDuringSearch(false);
    // What waited for the end goes once the bar has shown how the search ended.
    struct AfterSearch {
        wxWindow* bar;
        std::function<void()> then;
        ~AfterSearch()
        {
            if (then)
                bar->CallAfter(then);
        }
    } after{this, std::exchange(m_afterSearch, {})};
    if (m_bReattach) {
        m_bReattach = false;
        AttachDocument(false);
        return;
    }
    if (!result.error.empty()) {
        KzMessageBox(result.error, "Kairoscope", MB_OK | MB_ICONWARNING);
        return;  // the hits listed before stay
    }
    ShowHits(result);
    m_pHits->SetFocus();
}

void CStatistik::ShowHits(const StatisticResult& result)
{
    m_pHits->SetHits(result.hits);
    const int count = static_cast<int>(Hits().size());
    ShowCount(wxString::FromUTF8(FormatText(LoadKzString(result.stopped ? IDS_STAT_STOPPED : IDS_STAT_HITS), count)));
}

// A click on a hit shows it: once the list has taken the click, the hit clicked is the
// one selected (a click beside the rows selects none).
void CStatistik::OnHitClicked(wxMouseEvent& event)
{
    event.Skip();
    CallAfter([this] {
        const long row = m_pHits->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        const long id = m_pHits->IdAt(row);
        if (id > 0 && m_showHit && !m_bSearching)
            m_showHit(id);
    });
}

void CStatistik::OnHitActivated(wxListEvent& event)
{
    const long id = m_pHits->IdAt(event.GetIndex());
    // After the list has finished with the click or key: the new chart window then keeps
    // the focus it takes.
    if (id > 0 && m_openHit)
        CallAfter([this, id] { m_openHit(id); });
}
