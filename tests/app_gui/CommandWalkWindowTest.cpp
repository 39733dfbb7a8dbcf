// Every command the program offers, walked as a user meets it under Xvfb: each item of the
// main menu and of the popup menus, and each tool of the main, chart, planet and calendar
// toolbars, with no chart open and with a chart of each of the nine kinds. A command its
// update handler enables must be taken (the event is processed) and must change something
// the user can see: a window opened or closed, a dialog, a menu or a message shown, the
// chart picture, a document, the bars, the settings file or the clipboard. Commands that
// are rightly disabled are named in a table with the reason; dialogs, menus and message
// boxes the commands open are closed as a user closes them.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/ctrlsub.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/eventfilter.h>
#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CDataPageBase.h"
#include "CDataSheetWithTab.h"
#include "CChartCanvas.h"
#include "CChildFrame.h"
#include "CKairoscopeApp.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainBar.h"
#include "CMainFrame.h"
#include "CPlanetBar.h"
#include "CRadixBar.h"
#include "CSettingsStore.h"
#include "CTextView.h"
#include "CSternpultExView.h"
#include "CUserExportMenu.h"
#include "CUserKalenderBar.h"
#include "StatisticView.h"
#include "ChartTestSupport.h"
#include "CommandIds.h"
#include "GifFileChooser.h"
#include "HouseSystem.h"
#include "KzArt.h"
#include "KzCommandIds.h"
#include "MainFramePanes.h"
#include "MainMenus.h"
#include "MessageCapture.h"
#include "PlanetBarPopups.h"
#include "ProgramState.h"
#include "WxTestLoop.h"

namespace {

using kztest::App;

const std::string kShots = KZ_SHOTS "/commands";
constexpr int kNoChart = 0;

// One item a user can choose: where it is, and how it is sent.
struct Offer {
    std::string where;
    int command = 0;
    wxMenu* menu = nullptr;          // a menu's item, or
    wxAuiToolBar* bar = nullptr;     // a toolbar's tool
};

// The offers are walked in parts, each a test of its own, so that no test runs for
// minutes on a busy machine: the main menu's menus (the long ones in two or three), the
// popup menus, the toolbars.
enum class Part {
    Horoskop,
    Bearbeiten,
    Ansicht,
    AnsichtAspekte,
    AnsichtPlaneten,
    Einstellungen,
    Horoskoparten,
    OtherMenus,
    Popups,
    Bars
};

Part PartOf(const Offer& offer)
{
    if (offer.bar)
        return Part::Bars;
    const auto starts = [&](const char* prefix) { return offer.where.rfind(prefix, 0) == 0; };
    if (starts("Popup "))
        return Part::Popups;
    if (starts("Horoskop >"))
        return Part::Horoskop;
    if (starts("Bearbeiten >"))
        return Part::Bearbeiten;
    if (starts("Ansicht > Aspekte >"))
        return Part::AnsichtAspekte;
    if (starts("Ansicht > Planeten >"))
        return Part::AnsichtPlaneten;
    if (starts("Ansicht >"))
        return Part::Ansicht;
    if (starts("Einstellungen >"))
        return Part::Einstellungen;
    if (starts("Horoskoparten >"))
        return Part::Horoskoparten;
    return Part::OtherMenus;
}

const char* PartName(Part part)
{
    switch (part) {
    case Part::Horoskop: return "Horoskop";
    case Part::Bearbeiten: return "Bearbeiten";
    case Part::Ansicht: return "Ansicht";
    case Part::AnsichtAspekte: return "AnsichtAspekte";
    case Part::AnsichtPlaneten: return "AnsichtPlaneten";
    case Part::Einstellungen: return "Einstellungen";
    case Part::Horoskoparten: return "Horoskoparten";
    case Part::OtherMenus: return "WeitereMenues";
    case Part::Popups: return "Popupmenues";
    case Part::Bars: return "Leisten";
    }
    return "";
}

// Commands enabled that rightly change nothing in the state the walk starts from.
const std::map<int, const char*> kNothingToDoHere = {
    {32831, "\"Stop\": the chart stands at its stored moment already"},
    {32892, "\"Alles anzeigen\": everything is shown already"},
    {3969, "\"Pause\": nothing is stepping"},
};

// Commands rightly disabled, by the state they are disabled in (kNoChart: no chart open;
// otherwise the kinds listed), with the reason.
struct Disabled {
    std::set<int> commands;
    std::set<int> states;  // empty: every state
    const char* reason;
    bool always = true;    // false: disabled there only as the walk's earlier steps leave it
};

const std::set<int> kAllKinds = {32700, 32701, 32702, 32703, 32704, 32705, 32706, 32707, 32708};

std::set<int> KindsBut(std::initializer_list<int> except)
{
    std::set<int> kinds = kAllKinds;
    for (const int k : except)
        kinds.erase(k);
    return kinds;
}

const std::vector<Disabled>& DisabledTable()
{
    static const std::vector<Disabled> table = {
        {{ID_TILE}, {}, "one window has nothing to stand beside"},
        {{ID_STEP_BACK, ID_STEP_PAUSE, ID_STEP_FORWARD, 32831},
         KindsBut({32700, 32705, 32706}),
         "only Radix, Synastrie and Transit step through time"},
        {{ID_TIMER_BAR}, {32701, 32702, 32703, 32704}, "Solar, Lunar, Kombin and Komposit have no moment to move"},
        {{ID_STATISTIK}, KindsBut({32700}), "the statistics search looks for Radix charts"},
        {{ID_PLANETS_INNER, ID_PLANETS_OUTER}, {32700, 32701, 32702, 32703, 32704}, "a kind with one ring has no other"},
        {{ID_PLANETS_INNER, ID_PLANETS_OUTER}, {32705, 32706, 32707, 32708}, "the ring shown is no choice", false},
        {{ID_MAGNIFIER}, {32707}, "the forecast shows no picture to magnify"},
        {{ID_PLASP_ASPECTS}, kAllKinds, "the planet toolbar shows the aspects already"},
        {{ID_TEXT_SAVE, FromWxId(wxID_SELECT_FONT), 32793, 32794, 32796, 32797, 32798, 32858, 32859, 32860},
         {},
         "no text is being written: the chart shows its picture"},
    };
    return table;
}

// Commands that need a chart: disabled while none is open.
const std::set<int>& NeedsChart()
{
    static const std::set<int> commands = [] {
        std::set<int> c = {ID_HOUSE_SYSTEM, ID_HOUSE_LIMITS, ID_EXPORT_TEXT, ID_EXPORT_GRAPHIC,
                           ID_EDIT_PERSON, ID_TEXT_GRAPHIC_MODE, ID_FULL_SCREEN, ID_PLACES,
                           ID_EXPORT, ID_MAGNIFIER, ID_FORECAST_LIST, ID_CHART_DESIGNER,
                           ID_TIMER_BAR, ID_STATISTIK, ID_TEXT_MANAGER, ID_STEP_BACK,
                           ID_STEP_PAUSE, ID_STEP_FORWARD, FromWxId(wxID_CLOSE), ID_PLASP_ASPECTS,
                           ID_PLASP_BODIES, ID_PLASP_HOUSES, ID_SHOW_ALL, 32831, 32891,
                           ID_VIEW_ASPECTS, ID_VIEW_BODIES, ID_PRINT, ID_PRINT_PREVIEW,
                           ID_PLANETS_INNER, ID_PLANETS_OUTER};
        for (int k = 32700; k <= 32708; ++k)
            c.insert(k);
        for (int h = ID_HOUSE_PLACIDUS; h <= ID_HOUSE_EQUAL; ++h)
            c.insert(FromWxId(h));
        for (const int a : kAspectCommands)
            c.insert(a);
        for (int b = kAllBodiesCommand; b <= kLastBodyCommand; ++b)
            c.insert(b);
        return c;
    }();
    return commands;
}

// A choice already made: the kind shown, the house system in use.
bool IsChoiceMade(const Offer& offer)
{
    if (offer.command >= 32700 && offer.command <= 32708) {
        const CKairoscopeDoc* doc = g_pMainFrame->ActiveChartDoc();
        return doc && static_cast<int>(doc->ChartKind) == offer.command;
    }
    const bool house = offer.command >= FromWxId(ID_HOUSE_PLACIDUS) && offer.command <= FromWxId(ID_HOUSE_EQUAL);
    if (!house || !offer.menu)
        return false;
    const wxMenuItem* item = offer.menu->FindItem(ToWxId(offer.command));
    return item && item->IsCheckable() && item->IsChecked();
}

const Disabled* DisabledEntry(int command, int state)
{
    static const Disabled noChart{{}, {kNoChart}, "needs an open chart"};
    if (state == kNoChart && NeedsChart().count(command))
        return &noChart;
    for (const Disabled& d : DisabledTable())
        if (d.commands.count(command) && (d.states.empty() || d.states.count(state)))
            return &d;
    return nullptr;
}

// Closes what the commands open, as the user would: a modal dialog with Escape's answer,
// a popup menu with Escape. Counts what it closed: that is what the user saw. A window
// still open after the watchdog's bound fails the test, named, and is ended.
class Closer : public wxEventFilter {
public:
    Closer()
    {
        wxEvtHandler::AddFilter(this);
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        m_timer.Start(60);
    }
    ~Closer() override { wxEvtHandler::RemoveFilter(this); }
    int Seen() const { return m_seen; }
    // While a command is being sent: a dialog of the system's own (font, print) is no
    // window of the toolkit to end, so the user's Escape closes it once it has shown.
    void Sending(bool sending)
    {
        m_sending = sending;
        m_sendTicks = 0;
        m_sendStart = NowMs();
    }
    // The commands of the popup menu shown last.
    const std::vector<int>& LastPopup() const { return m_lastPopup; }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_MENU_OPEN && static_cast<wxMenuEvent&>(event).IsPopup()) {
            ++m_seen;
            m_popupOpen = true;
            m_lastPopup.clear();
            if (wxMenu* menu = static_cast<wxMenuEvent&>(event).GetMenu())
                for (const wxMenuItem* item : menu->GetMenuItems())
                    m_lastPopup.push_back(FromWxId(item->GetId()));
        } else if (type == wxEVT_MENU_CLOSE && static_cast<wxMenuEvent&>(event).IsPopup()) {
            m_popupOpen = false;
        }
        return Event_Skip;
    }

private:
    static long long NowMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // The window the closer is answering, named; empty when none is open.
    std::string OpenWindow() const
    {
        if (m_popupOpen) {
            std::string commands;
            for (const int command : m_lastPopup)
                commands += (commands.empty() ? "" : ", ") + std::to_string(command);
            return "the popup menu of the commands " + commands;
        }
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsShown() && d->IsModal())
                return "the dialog \"" + d->GetTitle().utf8_string() + "\"";
        if (m_sending && NowMs() - m_sendStart > 1200) {
            for (const char* type : {"GtkFileChooserDialog", "GtkFontChooserDialog", "GtkColorChooserDialog",
                                     "GtkColorSelectionDialog", "GtkPrintUnixDialog", "GtkPageSetupUnixDialog",
                                     "GtkMessageDialog"})
                if (kztest::GtkWindowShown(type))
                    return std::string("the system's ") + type;
            return "the window the command opened";
        }
        return {};
    }

    // The same window open past the bound: a failure that names it, and it is ended.
    bool OverItsBound()
    {
        const std::string open = OpenWindow();
        const long long now = NowMs();
        if (open != m_open) {
            m_open = open;
            m_openSince = now;
            return false;
        }
        if (open.empty() || now - m_openSince < kztest::kWaitBoundMs)
            return false;
        ADD_FAILURE() << open << " stayed open for " << kztest::kWaitBoundMs / 1000 << " s";
        m_openSince = now;
        kztest::EndOpenWindows();
        return true;
    }

    void Tick()
    {
        if (m_inTick)
            return;  // ending a window runs the events, this timer's too
        m_inTick = true;
        if (!OverItsBound())
            Answer();
        m_inTick = false;
    }

    void Answer()
    {
        if (m_popupOpen) {
            wxUIActionSimulator().Char(WXK_ESCAPE);
            return;
        }
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsShown() && d->IsModal()) {
                ++m_seen;
                d->EndModal(wxID_CANCEL);
                return;
            }
        if (m_sending && ++m_sendTicks > 20) {
            ++m_seen;
            m_sendTicks = 0;
            wxUIActionSimulator().Char(WXK_ESCAPE);
        }
    }

    wxTimer m_timer;
    std::string m_open;
    long long m_openSince = 0, m_sendStart = 0;
    bool m_inTick = false;
    bool m_sending = false;
    int m_sendTicks = 0;
    bool m_popupOpen = false;
    int m_seen = 0;
    std::vector<int> m_lastPopup;
};

// What the user can see, as text: two equal texts mean nothing visible changed.
void DescribeWindow(wxWindow* w, std::ostringstream& out)
{
    out << typeid(*w).name() << '#' << w->GetId() << (w->IsShown() ? '+' : '-');
    if (auto* frame = dynamic_cast<wxAuiMDIChildFrame*>(w))
        out << '<' << frame->GetTitle() << ' ' << frame->GetRect().x << ',' << frame->GetRect().y << ' '
            << frame->GetSize().x << 'x' << frame->GetSize().y << '>';
    if (auto* text = dynamic_cast<wxTextCtrl*>(w))
        out << '[' << text->GetValue().utf8_string() << ']';
    else if (auto* items = dynamic_cast<wxItemContainerImmutable*>(w))
        out << '[' << items->GetCount() << ':' << items->GetSelection() << ']';
    else if (auto* list = dynamic_cast<wxListCtrl*>(w))
        out << '[' << list->GetItemCount() << ']';
    else if (auto* tree = dynamic_cast<wxTreeCtrl*>(w))
        out << '[' << tree->GetCount() << ']';
    else if (auto* book = dynamic_cast<wxBookCtrlBase*>(w))
        out << "[page " << book->GetSelection() << ']';
    else if (auto* bar = dynamic_cast<wxAuiToolBar*>(w)) {
        out << '[';
        for (size_t i = 0; i < bar->GetToolCount(); ++i) {
            const wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
            out << tool->GetId() << (tool->GetState() & wxAUI_BUTTON_STATE_CHECKED ? "*" : "") << ' ';
        }
        out << ']';
    } else if (dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxButton*>(w))
        out << '[' << w->GetLabel().utf8_string() << ']';
    out << '\n';
    if (!w->IsShown())
        return;
    for (wxWindow* child : w->GetChildren())
        if (!child->IsTopLevel())
            DescribeWindow(child, out);
}

template <class T>
wxWindow* FindWindowOfType(wxWindow* root)
{
    if (dynamic_cast<T*>(root))
        return root;
    for (wxWindow* child : root->GetChildren())
        if (wxWindow* found = FindWindowOfType<T>(child))
            return found;
    return nullptr;
}

std::string ChartPicture(CKairoscopeDoc* doc)
{
    if (!doc || !doc->m_pChartView || !doc->m_pChartView->Canvas())
        return "";
    CChartCanvas* canvas = doc->m_pChartView->Canvas();
    const wxSize size = canvas->GetClientSize();
    if (!canvas->IsShownOnScreen() || size.x < 1 || size.y < 1)
        return "hidden";
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC dc(bitmap);
        canvas->OnDraw(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    return std::to_string(std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(image.GetData()), size_t(size.x) * size.y * 3)));
}

// The check marks of the main menu, as the user finds them on opening it.
void DescribeChecks(wxMenu* menu, std::ostringstream& out)
{
    menu->UpdateUI(g_pMainFrame);
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSubMenu())
            DescribeChecks(item->GetSubMenu(), out);
        else if (item->IsCheckable() && item->IsChecked())
            out << item->GetId() << ' ';
    }
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Clipboard()
{
    std::string seen;
    if (wxTheClipboard->Open()) {
        wxTextDataObject text;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(text))
            seen = text.GetText().utf8_string();
        if (wxTheClipboard->IsSupported(wxDF_BITMAP))
            seen += "[bitmap]";
        wxTheClipboard->Close();
    }
    return seen;
}


void CollectMenu(wxMenu* menu, const std::string& path, std::vector<Offer>& offers)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        const std::string label = path + " > " + wxMenuItem::GetLabelText(item->GetItemLabel()).utf8_string();
        if (item->IsSubMenu())
            CollectMenu(item->GetSubMenu(), label, offers);
        else
            offers.push_back({label, FromWxId(item->GetId()), menu, nullptr});
    }
}

void CollectBar(wxAuiToolBar* bar, const std::string& name, std::vector<Offer>& offers)
{
    if (!bar)
        return;
    for (size_t i = 0; i < bar->GetToolCount(); ++i) {
        wxAuiToolBarItem* tool = bar->FindToolByIndex(static_cast<int>(i));
        if (tool->GetKind() == wxITEM_NORMAL || tool->GetKind() == wxITEM_CHECK)
            if (tool->GetId() > 0 || tool->GetId() < -1)
                offers.push_back({name + " > " + tool->GetLabel().utf8_string(), FromWxId(tool->GetId()),
                                  nullptr, bar});
    }
}

class CommandWalk : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories(kShots);
        ASSERT_TRUE(kztest::StartWithFreshSettings());
        s_ids = kztest::MakePersonsDatabase(kztest::kAnna, kztest::kLucia);
        s_messages = std::make_unique<kztest::MessageCapture>();
        s_closer = std::make_unique<Closer>();
        SetGifFileAsker([](wxWindow*, const std::string&) -> std::optional<std::string> {
            ++s_fileChoosers;
            return std::nullopt;  // the user cancels the file chooser
        });
        kztest::SizeChartArea(1000, 640);
    }

    static void TearDownTestSuite()
    {
        SetGifFileAsker(nullptr);
        s_closer.reset();
        kztest::CloseProgram();
        s_messages.reset();
    }

    void TearDown() override { CloseEverything(); }

    static void CloseEverything()
    {
        if (!g_pMainFrame)
            return;
        App().DocManager()->CloseDocuments(true);
        kztest::Settle();
    }

    static CKairoscopeDoc* OpenOfKind(int kind)
    {
        g_strHouseSystem = "P";
        CKairoscopeDoc* doc = App().OpenChartOfId(std::to_string(s_ids.firstId));
        kztest::Settle();
        if (doc && kind != 32700) {
            wxCommandEvent event(wxEVT_MENU, ToWxId(kind));
            g_pMainFrame->GetEventHandler()->ProcessEvent(event);
            kztest::Settle();
        }
        return doc;
    }

    // Back to the state the walk began in: one chart window active with its kind, the
    // bars as they start, nothing else open.
    static void Restore(CKairoscopeDoc* chart, int kind)
    {
        for (wxDocument* doc : App().DocManager()->GetDocumentsVector())
            if (doc != chart)
                doc->DeleteAllViews();
        kztest::Settle();
        CMainFrame& frame = *g_pMainFrame;
        frame.StopSteppingAndHideCalendar();
        frame.HideDesignerBar();
        if (frame.StatistikShown())
            frame.HideStatistikForKind(0);
        for (const char* pane : {"MainBar", "ChartBar", "PlanetBar"})
            frame.Aui().GetPane(pane).Show();
        frame.GetStatusBar()->Show();
        frame.PlanetBar()->SetStandardButtons();
        frame.Aui().Update();
        frame.SendSizeEvent();
        if (chart) {
            if (chart->m_bTextMode) {
                wxCommandEvent mode(wxEVT_MENU, ToWxId(ID_TEXT_GRAPHIC_MODE));
                frame.GetEventHandler()->ProcessEvent(mode);
            }
            if (chart->ChartKind != static_cast<UINT>(kind)) {
                wxCommandEvent back(wxEVT_MENU, ToWxId(kind));
                frame.GetEventHandler()->ProcessEvent(back);
            }
            g_strHouseSystem = "P";
            if (chart->m_pChildFrame)
                chart->m_pChildFrame->Activate();
        }
        kztest::Settle();
        wxTheApp->ProcessIdle();
        kztest::Settle();
    }

    static std::string Seen()
    {
        std::ostringstream out;
        for (wxWindow* w : wxTopLevelWindows)
            out << "top " << typeid(*w).name() << (w->IsShown() ? '+' : '-') << ' ' << w->GetLabel().utf8_string() << '\n';
        for (wxDocument* doc : App().DocManager()->GetDocumentsVector()) {
            out << "doc " << typeid(*doc).name() << ' ' << doc->GetUserReadableName().utf8_string()
                << (doc->IsModified() ? " modified" : "");
            if (auto* chart = wxDynamicCast(doc, CKairoscopeDoc))
                out << " kind " << chart->ChartKind << " text " << chart->m_bTextMode << " picture "
                    << ChartPicture(chart);
            out << '\n';
        }
        out << "active " << (g_pMainFrame->GetActiveChild() ? g_pMainFrame->GetActiveChild()->GetTitle().utf8_string() : "") << '\n';
        out << "bars " << g_pMainFrame->Aui().SavePerspective().utf8_string() << '\n';
        out << "status " << g_pMainFrame->GetStatusBar()->IsShown() << '\n';
        DescribeWindow(g_pMainFrame, out);
        out << "checked ";
        for (size_t i = 0; i < g_pMainFrame->GetMenuBar()->GetMenuCount(); ++i)
            DescribeChecks(g_pMainFrame->GetMenuBar()->GetMenu(i), out);
        out << '\n';
        out << "settings " << FileText(CSettingsStore::Get().FilePath()) << '\n';
        out << "clipboard " << Clipboard() << '\n';
        out << "messages " << s_messages->Count() << " closed " << s_closer->Seen() << " files " << s_fileChoosers << '\n';
        return out.str();
    }

    static std::vector<Offer> Offers(std::vector<std::unique_ptr<wxMenu>>& popups)
    {
        std::vector<Offer> offers;
        wxMenuBar* menuBar = g_pMainFrame->GetMenuBar();
        for (size_t i = 0; i < menuBar->GetMenuCount(); ++i)
            CollectMenu(menuBar->GetMenu(i), wxMenuItem::GetLabelText(menuBar->GetMenuLabel(i)).utf8_string(), offers);
        // The popup menus the main window tracks: their commands reach it as the main
        // menu's do.
        popups.emplace_back(CreatePersonMenu());
        popups.emplace_back(CreateDataPaneMenu());
        popups.emplace_back(new CUserMenu);
        popups.emplace_back(new CUserExportMenu);
        for (const int button : {6447, 6448, 6625, 6626}) {
            auto* menu = new wxMenu;
            for (const PlanetBarPopupItem& item : PlanetBarPopup(button))
                menu->Append(ToWxId(item.command), wxString::FromUTF8(item.label));
            popups.emplace_back(menu);
        }
        const char* const names[] = {"Person", "Datenseiten", "Horoskoparten", "Export",
                                     "Planetenleiste 6447", "Planetenleiste 6448",
                                     "Planetenleiste 6625", "Planetenleiste 6626"};
        for (size_t i = 0; i < popups.size(); ++i) {
            popups[i]->SetInvokingWindow(g_pMainFrame);
            CollectMenu(popups[i].get(), std::string("Popup ") + names[i], offers);
        }
        CollectBar(g_pMainFrame->MainBar(), "Symbolleiste", offers);
        CollectBar(g_pMainFrame->RadixBar(), "Horoskopleiste", offers);
        CollectBar(g_pMainFrame->PlanetBar(), "Planetenleiste", offers);
        auto* calendar = dynamic_cast<CUserKalenderBar*>(g_pMainFrame->GetCalendarBar());
        CollectBar(calendar ? calendar->StepButtons() : nullptr, "Timer", offers);
        return offers;
    }

    static bool Enabled(const Offer& offer)
    {
        if (offer.menu) {
            offer.menu->UpdateUI(g_pMainFrame);
            wxMenuItem* item = offer.menu->FindItem(ToWxId(offer.command));
            return item && item->IsEnabled();
        }
        wxUpdateUIEvent update(ToWxId(offer.command));
        update.SetEventObject(offer.bar);
        offer.bar->GetEventHandler()->ProcessEvent(update);
        return !update.GetSetEnabled() || update.GetEnabled();
    }

    // Sent as the menu or the tool sends it; whether a window took it.
    static bool Send(const Offer& offer)
    {
        bool processed = false;
        // A step moves the chart at the stepping timer's first tick, a second later.
        const bool steps = offer.command == ID_STEP_BACK || offer.command == ID_STEP_FORWARD;
        kztest::EventSeen tick([](wxEvent& e) {
            return e.GetEventType() == wxEVT_TIMER && static_cast<wxTimerEvent&>(e).GetTimer().GetOwner() == g_pMainFrame &&
                   static_cast<wxTimerEvent&>(e).GetTimer().GetInterval() == 1000;
        });
        s_closer->Sending(true);
        if (offer.menu) {
            wxMenuItem* item = offer.menu->FindItem(ToWxId(offer.command));
            if (item->IsCheckable())
                item->Check(!item->IsChecked());
            processed = offer.menu->SendEvent(ToWxId(offer.command),
                                              item->IsCheckable() ? (item->IsChecked() ? 1 : 0) : -1);
        } else {
            wxAuiToolBarItem* tool = offer.bar->FindTool(ToWxId(offer.command));
            const bool check = tool && tool->GetKind() == wxITEM_CHECK;
            if (check)
                offer.bar->ToggleTool(ToWxId(offer.command), !offer.bar->GetToolToggled(ToWxId(offer.command)));
            wxCommandEvent click(wxEVT_TOOL, ToWxId(offer.command));
            click.SetEventObject(offer.bar);
            if (check)
                click.SetInt(offer.bar->GetToolToggled(ToWxId(offer.command)) ? 1 : 0);
            processed = offer.bar->GetEventHandler()->ProcessEvent(click);
        }
        s_closer->Sending(false);
        if (steps)
            kztest::WaitUntil([&] { return tick.Seen() || !g_pMainFrame->StepTimerRunning(); }, "a tick of the stepping");
        kztest::Settle();
        wxTheApp->ProcessIdle();
        kztest::Settle();
        return processed;
    }

    // The walk of one part of one state: every offer of the part checked; the chart window
    // closed by its command at the end, since that ends the state.
    static void Walk(int state, CKairoscopeDoc* chart, Part part)
    {
        Restore(chart, state);
        // The bars take the kind's layout on a timer, a moment after it is shown.
        kztest::WaitUntil([] { return !g_pMainFrame->BarLayoutPending(); }, "the bars laid out for the kind");
        kztest::Settle();
        wxTheApp->ProcessIdle();
        std::vector<std::unique_ptr<wxMenu>> popups;
        const std::vector<Offer> offers = Offers(popups);
        // Menu item and tool of one command send the same event to the same window: a
        // command that an earlier part offers enabled is sent there.
        std::set<int> sent;
        for (const Offer& offer : offers)
            if (PartOf(offer) < part && Enabled(offer))
                sent.insert(offer.command);
        const Offer* close = nullptr;
        bool dirty = true;
        std::string before;
        for (const Offer& offer : offers) {
            if (offer.command == FromWxId(wxID_EXIT))
                continue;  // ends the program: the last test
            if (PartOf(offer) != part)
                continue;
            SCOPED_TRACE(offer.where + " (" + std::to_string(offer.command) + ") in state " + std::to_string(state));
            if (dirty) {
                Restore(chart, state);
                dirty = false;
            }
            if (offer.bar && !offer.bar->FindTool(ToWxId(offer.command)))
                continue;  // its bar shows another set of tools now
            const bool enabled = Enabled(offer);
            const Disabled* disabled = DisabledEntry(offer.command, state);
            if (!enabled) {
                EXPECT_NE(disabled, nullptr) << "disabled, and the table names no reason";
                continue;
            }
            if (disabled && disabled->always)
                ADD_FAILURE() << "enabled, yet the table says: " << disabled->reason;
            if (offer.command == FromWxId(wxID_CLOSE)) {
                close = &offer;
                continue;
            }
            if (IsChoiceMade(offer))
                continue;  // checked: choosing it again changes nothing
            // Menu item and tool of one command send the same event to the same window.
            if (!sent.insert(offer.command).second)
                continue;
            // Taken now: an earlier command may have changed the windows after its own look.
            before = Seen();
            // The calendar's tools are there to click only while its bar shows.
            if (offer.bar && offer.where.rfind("Timer", 0) == 0 && !dynamic_cast<CUserKalenderBar*>(g_pMainFrame->GetCalendarBar())->IsBarShown()) {
                wxCommandEvent show(wxEVT_MENU, ToWxId(ID_TIMER_BAR));
                g_pMainFrame->GetEventHandler()->ProcessEvent(show);
                kztest::Settle();
                wxTheApp->ProcessIdle();
                before = Seen();
                dirty = true;
                if (!Enabled(offer)) {
                    EXPECT_NE(disabled, nullptr) << "disabled, and the table names no reason";
                    continue;
                }
            }
            const bool processed = Send(offer);
            const bool changed = Seen() != before;
            dirty = dirty || changed;
            EXPECT_TRUE(processed) << "no window takes it";
            if (!kNothingToDoHere.count(offer.command)) {
                EXPECT_TRUE(changed) << "it changes nothing a user can see";
            }
        }
        if (close) {
            Restore(chart, state);
            SCOPED_TRACE(close->where);
            EXPECT_TRUE(Send(*close));
            EXPECT_EQ(g_nOpenCharts, 0);
        }
    }

    static kztest::PersonsFixture s_ids;
    static std::unique_ptr<kztest::MessageCapture> s_messages;
    static std::unique_ptr<Closer> s_closer;
    static int s_fileChoosers;
};

kztest::PersonsFixture CommandWalk::s_ids;
std::unique_ptr<kztest::MessageCapture> CommandWalk::s_messages;
std::unique_ptr<Closer> CommandWalk::s_closer;
int CommandWalk::s_fileChoosers = 0;

const Part kParts[] = {Part::Horoskop,      Part::Bearbeiten,    Part::Ansicht,
                       Part::AnsichtAspekte, Part::AnsichtPlaneten, Part::Einstellungen,
                       Part::Horoskoparten, Part::OtherMenus,    Part::Popups,
                       Part::Bars};

class CommandWalkWithoutChart : public CommandWalk, public testing::WithParamInterface<Part> {};

TEST_P(CommandWalkWithoutChart, WithNoChartOpen) { Walk(kNoChart, nullptr, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Parts, CommandWalkWithoutChart, testing::ValuesIn(kParts),
                         [](const testing::TestParamInfo<Part>& info) { return PartName(info.param); });

// One walk per chart kind and part, so that they are walked by programs side by side.
class CommandWalkOfKind : public CommandWalk,
                          public testing::WithParamInterface<std::tuple<int, Part>> {};

TEST_P(CommandWalkOfKind, WithAChartOfTheKind)
{
    const auto [kind, part] = GetParam();
    const wxLongLong start = wxGetLocalTimeMillis();
    CKairoscopeDoc* chart = OpenOfKind(kind);
    ASSERT_NE(chart, nullptr) << kind;
    ASSERT_EQ(chart->ChartKind, static_cast<UINT>(kind));
    Walk(kind, chart, part);
    CloseEverything();
    std::cout << "kind " << kind << ", " << PartName(part) << " walked in "
              << (wxGetLocalTimeMillis() - start).ToLong() << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(Kinds, CommandWalkOfKind,
                         testing::Combine(testing::ValuesIn(kAllKinds), testing::ValuesIn(kParts)),
                         [](const testing::TestParamInfo<std::tuple<int, Part>>& info) {
                             return std::to_string(std::get<0>(info.param)) + "_" +
                                    PartName(std::get<1>(info.param));
                         });

}  // namespace

namespace {

bool MenuItemEnabled(int command)
{
    wxMenuItem* item = g_pMainFrame->GetMenuBar()->FindItem(ToWxId(command));
    item->GetMenu()->UpdateUI(g_pMainFrame);
    return item->IsEnabled();
}

// "Fenster > Nebeneinander": the charts, tabs of one column before, each in a column of
// its own, of one width and the whole height; offered again only when a window shares a
// column once more.
TEST_F(CommandWalk, NebeneinanderShowsTheOpenChartsSideBySide)
{
    const std::pair<int, int> sizes[] = {{1000, 640}, {1240, 860}};
    for (const auto& [w, h] : sizes) {
        kztest::SizeChartArea(w, h);
        CKairoscopeDoc* first = OpenOfKind(32700);
        ASSERT_NE(first, nullptr);
        EXPECT_FALSE(MenuItemEnabled(ID_TILE)) << "one window has nothing to stand beside";
        CKairoscopeDoc* second = App().OpenChartOfId(std::to_string(s_ids.secondId));
        ASSERT_NE(second, nullptr);
        kztest::Settle();
        ASSERT_FALSE(first->m_pChildFrame->IsShownOnScreen()) << "the tabs share one column";

        kztest::ChooseFromMenu(ID_TILE);
        kztest::WaitUntil([&] { return first->m_pChildFrame->IsShownOnScreen() && second->m_pChildFrame->IsShownOnScreen(); },
                          "the two charts side by side");
        kztest::Settle();
        const wxRect left = first->m_pChildFrame->GetScreenRect();
        const wxRect right = second->m_pChildFrame->GetScreenRect();
        EXPECT_TRUE(first->m_pChildFrame->IsShownOnScreen());
        EXPECT_TRUE(second->m_pChildFrame->IsShownOnScreen());
        EXPECT_LT(left.GetRight(), right.GetLeft());
        EXPECT_NEAR(left.width, right.width, 12) << "one width for both";
        EXPECT_GT(left.width, w * 2 / 5);
        EXPECT_EQ(left.y, right.y);
        EXPECT_EQ(left.height, right.height);
        EXPECT_FALSE(MenuItemEnabled(ID_TILE)) << "side by side already";
        kztest::ShotOfWindow(g_pMainFrame, kShots, "nebeneinander-" + std::to_string(w));
        CloseEverything();
    }
    kztest::SizeChartArea(1000, 640);
}

}  // namespace

namespace {

std::string HelpShown()
{
    if (!g_pTutorialView || !g_pTutorialView->Html())
        return "";
    CTextView* html = g_pTutorialView->Html();
    std::string page = html->GetOpenedPage().AfterLast('/').utf8_string();
    if (page.find('#') == std::string::npos && !html->GetOpenedAnchor().empty())
        page += "#" + html->GetOpenedAnchor().utf8_string();
    return page;
}

void PressF1In(wxWindow* window)
{
    wxGetTopLevelParent(window)->Raise();
    window->SetFocus();
    kztest::Settle();
    wxUIActionSimulator().Char(WXK_F1);
    kztest::Settle();
}

// "Hilfe" and F1 open the program's own help in the tutorial window, at the page of the
// place the user works in: the main window without a chart, the chart picture, the data
// page on view.
TEST_F(CommandWalk, HelpOpensAtThePageOfThePlaceInUse)
{
    wxAuiToolBar* bar = g_pMainFrame->MainBar();
    wxCommandEvent click(wxEVT_TOOL, ToWxId(ID_CONTEXT_HELP));
    click.SetEventObject(bar);
    ASSERT_TRUE(bar->GetEventHandler()->ProcessEvent(click));
    ASSERT_TRUE(kztest::PumpUntil([] { return HelpShown() == "H_hauptfenster_ger.htm"; }, 3000)) << HelpShown();
    EXPECT_NE(g_pTutorialView->Html()->ToText().find(wxString::FromUTF8("Das Hauptfenster hält")), wxString::npos);
    kztest::ShotOfWindow(g_pMainFrame, kShots, "hilfe-hauptfenster");
    CloseEverything();

    CKairoscopeDoc* doc = OpenOfKind(32700);
    ASSERT_NE(doc, nullptr);
    PressF1In(doc->m_pChartView->Canvas());
    EXPECT_TRUE(kztest::PumpUntil([] { return HelpShown() == "H_horoskop_ger.htm"; }, 3000)) << HelpShown();
    kztest::ShotOfWindow(g_pMainFrame, kShots, "hilfe-horoskop");

    // The data pane's pages ask by their own help context.
    doc->m_pChildFrame->Activate();
    kztest::Settle();
    auto* sheet = dynamic_cast<CDataSheetWithTab*>(FindWindowOfType<CDataSheetWithTab>(doc->m_pChildFrame));
    ASSERT_NE(sheet, nullptr);
    sheet->SetSelection(2);
    kztest::Settle();
    PressF1In(sheet->GetPage(2));
    EXPECT_TRUE(kztest::PumpUntil([] { return HelpShown() == "H_datenseiten_ger.htm#aspektarium"; }, 3000))
        << HelpShown();
    kztest::ShotOfWindow(g_pMainFrame, kShots, "hilfe-aspektarium");
}

// F1 in the "Statistiker" opens the statistics page when the bar's own tab has the focus,
// as after a click on it: the tab belongs to the bar as much as its fields.
TEST_F(CommandWalk, F1InTheStatistikerOpensItsPage)
{
    ASSERT_NE(OpenOfKind(32700), nullptr);
    kztest::ChooseFromMenu(ID_STATISTIK);
    ASSERT_TRUE(g_pMainFrame->Aui().GetPane(mainpanes::kStatistikPane).IsShown());
    CStatistik* bar = g_pMainFrame->Statistik();
    ASSERT_NE(bar, nullptr);
    auto* tabs = dynamic_cast<wxNotebook*>(bar->GetParent());
    ASSERT_NE(tabs, nullptr);
    // A click on the bar's own tab, as the user brings the bar to the front.
    wxPoint tab(-1, -1);
    for (int y = 2; y < 40 && tab.x < 0; y += 3)
        for (int x = 2; x < tabs->GetSize().x && tab.x < 0; x += 4)
            if (tabs->HitTest(wxPoint(x, y)) == 0)
                tab = wxPoint(x + 6, y + 3);
    ASSERT_GE(tab.x, 0);
    kztest::ClickAt(tabs, tab);
    wxUIActionSimulator().Char(WXK_F1);
    EXPECT_TRUE(kztest::PumpUntil([] { return HelpShown() == "H_statistiker_ger.htm"; }, 3000)) << HelpShown();
    kztest::ShotOfWindow(g_pMainFrame, kShots, "hilfe-statistiker");
    // The tests after this one start without the bar.
    CloseEverything();
    g_pMainFrame->Aui().GetPane(mainpanes::kStatistikPane).Hide();
    g_pMainFrame->Aui().Update();
}

// The person button's arrow offers the person's data and the places.
TEST_F(CommandWalk, ThePersonButtonsArrowOffersPersonAndPlaces)
{
    ASSERT_NE(OpenOfKind(32700), nullptr);
    wxAuiToolBar* bar = g_pMainFrame->MainBar();
    const wxRect tool = bar->GetToolRect(ToWxId(ID_EDIT_PERSON));
    ASSERT_FALSE(tool.IsEmpty()) << "the person button shows";
    const int seen = s_closer->Seen();
    kztest::ClickAt(bar, wxPoint(tool.GetRight() - 4, tool.y + tool.height / 2));
    kztest::PumpUntil([&] { return s_closer->Seen() > seen; }, 3000);
    kztest::WaitUntil([] { return !kztest::PopupMenuShown(); }, "the person button's menu to close");
    kztest::Settle();
    EXPECT_EQ(s_closer->LastPopup(), (std::vector<int>{ID_EDIT_PERSON, ID_PLACES}));
}

// "Einstellungen > Häusersystem" shows the planet toolbar with the six house systems,
// each with a picture of its own; a Synastrie's ring switch has its picture too.
TEST_F(CommandWalk, HouseSystemShowsTheHouseButtonsWithPictures)
{
    ASSERT_NE(OpenOfKind(32705), nullptr);
    kztest::ChooseFromMenu(ID_VIEW_PLANET_BAR);  // hidden first
    ASSERT_FALSE(g_pMainFrame->Aui().GetPane("PlanetBar").IsShown());
    kztest::ChooseFromMenu(ID_HOUSE_SYSTEM);
    EXPECT_TRUE(g_pMainFrame->Aui().GetPane("PlanetBar").IsShown());
    CPlanetBar* bar = g_pMainFrame->PlanetBar();
    std::set<std::string> pictures;
    for (int system = 600; system <= 605; ++system) {
        const wxAuiToolBarItem* tool = bar->FindTool(system);
        ASSERT_NE(tool, nullptr) << system;
        const wxImage image = tool->GetBitmapBundle().GetBitmap(wxSize(16, 16)).ConvertToImage();
        ASSERT_TRUE(image.IsOk() && image.HasAlpha()) << system;
        EXPECT_GE(image.GetWidth(), 16) << system << ": a picture, not the clear label ground";
        pictures.insert(std::string(reinterpret_cast<const char*>(image.GetAlpha()),
                                    size_t(image.GetWidth()) * image.GetHeight()));
    }
    EXPECT_EQ(pictures.size(), 6u) << "each system its own picture";
    kztest::ShotOfWindow(bar, kShots, "planetenleiste-haeuser");

    wxCommandEvent bodies(wxEVT_MENU, ToWxId(ID_PLASP_BODIES));
    g_pMainFrame->GetEventHandler()->ProcessEvent(bodies);
    kztest::Settle();
    const wxAuiToolBarItem* ring = bar->FindTool(ID_PLANETS_INNER) ? bar->FindTool(ID_PLANETS_INNER)
                                                                   : bar->FindTool(ID_PLANETS_OUTER);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->GetBitmapBundle().IsOk());
    kztest::ShotOfWindow(bar, kShots, "planetenleiste-ringe");
}

}  // namespace
