#include "CKairoscopeApp.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <wx/cmndata.h>
#include "KzMdi.h"
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/settings.h>

#include "AccessibilityBridge.h"
#include "AppStringIds.h"
#include "CAstroCalc.h"
#include "BundledData.h"
#include "CBaseTools.h"
#include "CDaoException.h"
#include "DaoErrorReason.h"
#include "CHGrenzeDlg.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "LocaleProbe.h"
#include "COrbisDoc.h"
#include "COrbisWindow.h"
#include "CPlaceholderWindow.h"
#include "CRichDoc.h"
#include "CRichEditView.h"
#include "CRegistryDB.h"
#include "CSettingsStore.h"
#include "CSplashWnd.h"
#include "CSternpultDoc.h"
#include "CSternpultExView.h"
#include "CSternpultFrame.h"
#include "ChartRecalc.h"
#include "ChartWarmUp.h"
#include "CommandLine.h"
#include "CPrintOptionsModel.h"
#include "CRadixBar.h"
#include "PrintRoute.h"
#include "PrinterChoice.h"
#include "EscapedError.h"
#include "FormatText.h"
#include "GlyphFont.h"
#include "CommandIds.h"
#include "KzCommandIds.h"
#include "LayoutMirror.h"
#include "MessageBox.h"
#include "ChartDialogs.h"
#include "RecentFileList.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "SharedDataSeed.h"
#include "SharedFolder.h"
#include "ShellSettings.h"
#include "StartupChecks.h"
#include "StartupPerson.h"
#include "StringTable.h"
#include "ToolkitLanguage.h"
#include "WindowOnScreen.h"
#include "WxMessageBox.h"

std::string g_strOpenCaption;

namespace {

// The document manager with a recent-file list of four.
class CKzDocManager : public wxDocManager {
public:
    CKzDocManager() : wxDocManager(0, false) { Initialize(); }
    wxFileHistory* OnCreateFileHistory() override { return new wxFileHistory(kRecentFileCount); }
};

COLORREF SystemWindowColour()
{
    const wxColour c = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    return c.Red() | (c.Green() << 8) | (c.Blue() << 16);
}

}  // namespace

wxBEGIN_EVENT_TABLE(CKairoscopeApp, wxApp)
    EVT_MENU(ToWxId(ID_FILE_NEW_CHART), CKairoscopeApp::OnNewChart)
    EVT_MENU(ToWxId(ID_OPEN_CHART), CKairoscopeApp::OnOpenChart)
    EVT_MENU(ToWxId(ID_ORBS), CKairoscopeApp::OnOrbs)
    EVT_MENU(ToWxId(ID_HOUSE_LIMITS), CKairoscopeApp::OnHouseLimits)
    EVT_MENU(ToWxId(ID_TUTORAMA), CKairoscopeApp::OnTutorial)
    EVT_MENU(ToWxId(ID_RICH_TEXT), CKairoscopeApp::OnTextWindow)
    EVT_MENU(wxID_EXIT, CKairoscopeApp::OnExit)
wxEND_EVENT_TABLE()

bool CKairoscopeApp::Initialize(int& argc, wxChar** argv)
{
    // The program draws nothing through OpenGL: without this the toolkit loads the GL
    // driver at start only to rank the display's visuals, a good part of the start-up on
    // a display without a graphics card. A setting of the user's own is kept.
    setenv("GDK_GL", "disable", 0);
    // Nor does it fork itself in vain looking for a bus that screen readers listen on.
    const SkipUnreachableAccessibilityBridge bridge;
    // The symbol font joins the system's font list before the toolkit reads that list.
    AddGlyphFontBeforeToolkit();
    return wxApp::Initialize(argc, argv);
}

bool CKairoscopeApp::OnInit()
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i].utf8_string());
    // A refused start ends through the toolkit's ordinary end with status 1 (a false
    // here would end with status 255 and skip the clean-up).
    m_bStartRefused = !StartUp(args);
    return true;
}

int CKairoscopeApp::OnExit()
{
    // Windows still standing or waiting to be deleted ask the document manager for its
    // views while they go (the chart tabs do): they go before it.
    const std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for (wxWindow* window : windows)
        if (!IsScheduledForDestruction(window))
            window->Destroy();
    DeletePendingObjects();
    delete m_docManager;
    m_docManager = nullptr;
    return wxApp::OnExit();
}

bool CKairoscopeApp::OnExceptionInMainLoop()
{
    KzMessageBox(EscapedErrorMessage(std::current_exception()), "Kairoscope", MB_OK | MB_ICONERROR);
    return true;
}

void CKairoscopeApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const
{
    try {
        wxApp::CallEventHandler(handler, functor, event);
    } catch (...) {
        // The handler is done with; the program is not.
        if (!const_cast<CKairoscopeApp*>(this)->OnExceptionInMainLoop())
            throw;
    }
}

void CKairoscopeApp::OnUnhandledException()
{
    KzMessageBox(FatalErrorMessage(std::current_exception()), "Kairoscope", MB_OK | MB_ICONERROR,
                 MessageOwner::None);
}

bool CKairoscopeApp::StartUp(const std::vector<std::string>& args)
{
    UseGermanToolkitTexts();  // before the first window or menu is built
    const CommandLine line = ParseCommandLine(args);
    if (line.action == CommandLine::Action::Refused) {
        std::fprintf(stderr, "Kairoscope40: %s\n", line.error.c_str());
        return false;
    }
    m_commandAction = static_cast<int>(line.action);
    m_commandId = line.personId;
    m_commandPrinter = line.printer;
    m_bPrintToPdf = PrintsToPdfFile(line);
    SetAppName("Kairoscope40");
    // Printing into a file shows no window: its messages go to the error output, where
    // nobody has to answer them.
    if (m_bDialogBoxes && !m_bPrintToPdf)
        InstallWxMessageBoxHandler();

    // What the start-up has to tell waits until the main window is on the screen.
    HoldMessageBoxes();
    // The settings store comes first: everything after reads it.
    TellUnwrittenSettings();
    const std::string settingsProblem = SettingsFileProblem(CSettingsStore::Get());
    if (!settingsProblem.empty())
        KzMessageBox(settingsProblem, "Kairoscope", MB_OK | MB_ICONWARNING, MessageOwner::None);
    g_layoutMirror.crBkColor = SystemWindowColour();
    COrbisDoc::LoadOrbTables(nullptr, -1, 1);
    SeedSharedDataFolder(BundledDataFolder());
    LookUpSharedData();
    CheckFoundDatabases();
    LoadSettings();
    g_strOpenCaption = LoadKzString(IDS_OPEN_CAPTION);
    LoadGlyphFont();
    UseUserTimeLocale();

    m_docManager = new CKzDocManager;
    const std::vector<std::string> recent = LoadRecentFiles(CSettingsStore::Get());
    for (auto it = recent.rbegin(); it != recent.rend(); ++it)
        m_docManager->AddFileToHistory(wxString::FromUTF8(*it));
    auto* frame = new CMainFrame(m_docManager, "Kairoscope");
    SetTopWindow(frame);
    SetMessageBoxOwner(frame);
    // Printing into a file opens no window at all.
    CSplashWnd::EnableSplashScreen(line.showSplash && !m_bPrintToPdf);
    CSplashWnd::ShowSplashScreen(frame);
    wxYield();
    RegisterTemplates();
    // The system's print dialog always offers a printer (at least printing into a file):
    // the print commands are offered whenever the print settings can be set up.
    g_bPrintPrepared = wxPrintData().IsOk();
    g_nOpenCharts = 0;
    g_bCountCharts = true;
    SetUpdateAllChartsHandler([this] { UpdateAllCharts(); });
    {
        CBaseTools tools;
        tools.UpgradeDatabases();
    }
    CSplashWnd::HideSplashScreen();
    frame->RestoreLayout();

    if (!m_bPrintToPdf) {
        frame->Show();
        frame->Update();
    }
    m_nShowWaits = 0;
    m_bStartDone = false;
    m_showWait.Unbind(wxEVT_TIMER, &CKairoscopeApp::OnShowWait, this);
    m_showWait.Bind(wxEVT_TIMER, &CKairoscopeApp::OnShowWait, this);
    CallAfter([this] { ActOnCommandLine(); });
    if (!m_bPrintToPdf)
        SetSignalHandler(SIGTERM, [](int) { static_cast<CKairoscopeApp*>(wxTheApp)->EndOnSignal(); });
    return true;
}

void CKairoscopeApp::OnShowWait(wxTimerEvent&) { ActOnCommandLine(); }

void CKairoscopeApp::EndOnSignal()
{
    // A modal dialog is left as with "Abbrechen" first: the main window closes once it is gone.
    for (wxWindow* window : wxTopLevelWindows) {
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            CallAfter([this] { EndOnSignal(); });
            return;
        }
    }
    if (wxWindow* top = GetTopWindow())
        top->Close(true);
    else
        ExitMainLoop();
}

void CKairoscopeApp::RegisterTemplates()
{
    struct Template {
        const char* docName;
        const char* description;
        wxClassInfo* doc;
        wxClassInfo* view;
    } const templates[] = {
        {"Kairos", "Kairos", CLASSINFO(CKairoscopeDoc), CLASSINFO(CKairoscopeView)},
        {"Orbis", "Orbis", CLASSINFO(COrbisDocument), CLASSINFO(COrbisView)},
        {"Sternpult", "Sternpult", CLASSINFO(CSternpultDoc), CLASSINFO(CSternpultExView)},
        {"Rich", "Rich", CLASSINFO(CRichDoc), CLASSINFO(CRichEditView)},
    };
    for (const Template& t : templates)
        new wxDocTemplate(m_docManager, t.description, "", "", "", t.docName, t.docName, t.doc,
                          t.view, wxTEMPLATE_INVISIBLE);
}

wxDocTemplate* CKairoscopeApp::FindTemplate(const wxString& documentName)
{
    for (wxObject* o : m_docManager->GetTemplates()) {
        auto* t = static_cast<wxDocTemplate*>(o);
        if (t->GetDocumentName() == documentName)
            return t;
    }
    return nullptr;
}

void CKairoscopeApp::ActOnCommandLine()
{
    // A dialog shown before the main window is on the screen belongs to a window the window
    // manager does not know yet: it may then put the main window over it; and one shown
    // before the window stands at its place and size is centred over where it stood. The
    // manager takes the window in within a few milliseconds: it is looked at again every
    // two, so the dialog follows at once. The wait ends after two seconds whatever happens.
    constexpr int kShowWaitMs = 2;
    auto* frame = dynamic_cast<CMainFrame*>(GetTopWindow());
    if (frame && frame->IsShowPending() && m_nShowWaits < 2000 / kShowWaitMs) {
        ++m_nShowWaits;
        m_showWait.StartOnce(kShowWaitMs);  // through the main loop, which takes the window in
        return;
    }
    struct Done {
        bool& done;
        ~Done() { done = true; }
    } done{m_bStartDone};
    // The main window is on the screen, the splash picture gone: once the window is drawn,
    // what the start-up found is told, above it.
    if (frame && frame->IsShown())
        frame->Update();
    ShowHeldMessageBoxes();
    switch (static_cast<CommandLine::Action>(m_commandAction)) {
    case CommandLine::Action::Open:
        // While the chart is computed, the chart toolbar's persons are read.
        if (frame && !g_strPersonsDb.empty())
            frame->RadixBar()->ReadPersonsAhead();
        g_nCurrentPersonID = std::atol(m_commandId.c_str());
        OpenChart();
        return;
    case CommandLine::Action::Print:
    case CommandLine::Action::PrintTo:
        PrintFromCommandLine();
        return;
    default:
        break;
    }
    // Without a usable persons database the start checks have said why; the open dialog
    // would only say it again and end.
    if (g_strPersonsDb.empty())
        return;
    // While the user chooses the first chart, its window's drawing is prepared.
    PrepareFirstChartAtIdle();
    switch (ResolveLastChart(DecideStartupOpen(LoadUser, g_bPlacementSaved))) {
    case StartupOpen::OpenDialog:
        g_nCurrentPersonID = 0;
        OpenChart();
        break;
    case StartupOpen::LastChart:
        OpenChart();
        break;
    default:
        break;
    }
}

void CKairoscopeApp::PrintFromCommandLine()
{
    std::string error;
    bool printed = false;
    try {
        printed = PrintChartOfCommandLine(error);
    } catch (const CDaoException& e) {
        // The data layer's own words are English: the reason in German, with the file.
        error = g_strPersonsDb.empty()
                    ? FormatText("Die Person %s wurde nicht gedruckt: es wurde keine Personen-Datenbank gefunden.",
                                 m_commandId)
                    : FormatText("Die Person %s wurde nicht gedruckt: die Personen-Datenbank\n%s\nlässt sich "
                                 "nicht lesen (%s).",
                                 m_commandId, g_strPersonsDb, GermanDaoReason(e));
    } catch (const std::exception& e) {
        // A database that cannot be read: the reason goes where the other ones go, and
        // the program ends as after any other failed print.
        error = FormatText("Die Person %s wurde nicht gedruckt: ihre Daten lassen sich nicht lesen (%s).",
                           m_commandId, std::string(e.what()));
    }
    if (!printed) {
        std::fprintf(stderr, "Kairoscope40: %s\n", error.c_str());
        m_nExitCode = 1;
    }
    // The program ends as it came: the window placement the user saved stays as it was.
    m_docManager->CloseDocuments(true);
    if (wxWindow* top = GetTopWindow())
        top->Destroy();
}

bool CKairoscopeApp::PrintChartOfCommandLine(std::string& error)
{
    bool printed = false;
    // Without the symbol font every body, sign and aspect would print as an empty box.
    if (!IsGlyphFontUsable()) {
        error = FormatText("Die Person %s wurde nicht gedruckt: die Symbolschrift „%s“ fehlt:\n%s\n"
                           "Ohne sie lassen sich die astrologischen Zeichen nicht drucken.",
                           m_commandId, std::string(kGlyphFontFace), GlyphFontPath());
        return false;
    }
    CKairoscopeDoc* doc = OpenChartOfId(m_commandId);
    CKairoscopeView* view = doc ? doc->m_pChartView : nullptr;
    if (!view) {
        error = FormatText("Die Person %s wurde nicht gedruckt: ihr Horoskop lässt sich nicht öffnen.", m_commandId);
    } else {
        // No dialog is shown: the options the chart kind's dialog confirmed last.
        SetPrintOptions(StoredPrintOptions(doc->ChartKind));
        if (m_bPrintToPdf) {
            printed = view->PrintToPdf(m_commandPrinter, error);
        } else if (error = StoredPaperFault(); !error.empty()) {
            printed = false;
        } else {
            std::unique_ptr<CPagePrintout> printout = view->MakePrintout();
            view->BeginPrinting();
            printed = printout && printout->LayOut() && PrintWithoutDialog(GetTopWindow(), *printout, m_commandPrinter);
            view->EndPrinting();
            if (!printed)
                error = m_commandPrinter.empty()
                            ? FormatText("Die Person %s wurde nicht gedruckt: der Standarddrucker druckt nicht.",
                                         m_commandId)
                            : FormatText("Die Person %s wurde nicht gedruckt: der Drucker „%s“ druckt nicht.",
                                         m_commandId, m_commandPrinter);
        }
    }
    return printed;
}

int CKairoscopeApp::OnRun()
{
    if (m_bStartRefused)
        return 1;
    const int code = wxApp::OnRun();
    return m_nExitCode != 0 ? m_nExitCode : code;
}

void CKairoscopeApp::OpenChart()
{
    if (g_nCurrentPersonID == 0) {
        const std::optional<ChosenPerson> chosen = RunOpenChartDialog(GetTopWindow());
        m_lastOpenResult = chosen ? wxID_OK : wxID_CANCEL;
        if (!chosen)
            return;
        g_nCurrentPersonID = chosen->id;
    }
    // The document refuses an ID that names nobody, with its message.
    if (!OpenChartOfId(std::to_string(g_nCurrentPersonID)))
        g_nCurrentPersonID = 0;
}

// Through the template itself: an ID is no path, so no open document is reused for it
// and it never reaches the list of recent files. A refused ID leaves no window.
CKairoscopeDoc* CKairoscopeApp::OpenChartOfId(const std::string& idText)
{
    wxDocTemplate* chart = FindTemplate("Kairos");
    if (!chart)
        return nullptr;
    CKairoscopeDoc* doc = nullptr;
    {
        // The new tab would otherwise paint the tab row and the bars at once.
        WindowOnScreen::PaintHold noPaintYet(GetTopWindow());
        doc = wxDynamicCast(chart->CreateDocument(wxString::FromUTF8(idText), wxDOC_SILENT), CKairoscopeDoc);
    }
    if (!doc)
        return nullptr;
    bool opened = false;
    try {
        opened = doc->OnOpenDocument(wxString::FromUTF8(idText));
    } catch (...) {
        // A database error on the way: the half-made document and its window go too.
        doc->DeleteAllViews();
        throw;
    }
    if (!opened) {
        doc->DeleteAllViews();
        return nullptr;
    }
    auto* view = dynamic_cast<CKairoscopeView*>(doc->GetFirstView());
    {
        // The panes, bars and tab are built and laid out before anything is painted:
        // each bar and tab change would otherwise paint the whole main window at once.
        // The window is painted once, with the chart, after the hold; until then the
        // screen shows what it showed.
        WindowOnScreen::PaintHold noPaintYet(GetTopWindow());
        view->InitialUpdate();
        view->GetFrame()->Show();
        view->Activate(true);
    }
    return doc;
}

CKairoscopeDoc* CKairoscopeApp::FindChartDocument()
{
    for (wxDocument* doc : m_docManager->GetDocumentsVector())
        if (auto* chart = dynamic_cast<CKairoscopeDoc*>(doc))
            return chart;
    return nullptr;
}

void CKairoscopeApp::OnOpenChart(wxCommandEvent&)
{
    if (auto* frame = dynamic_cast<CMainFrame*>(GetTopWindow()))
        frame->StopSteppingAndHideCalendar();
    g_nCurrentPersonID = 0;
    g_strOpenCaption = LoadKzString(IDS_OPEN_CAPTION);
    OpenChart();
}

void CKairoscopeApp::OnNewChart(wxCommandEvent&)
{
    if (auto* frame = dynamic_cast<CMainFrame*>(GetTopWindow()))
        frame->StopSteppingAndHideCalendar();
    const std::optional<ChosenPerson> chosen = RunNewChartDialog(GetTopWindow());
    if (!chosen)
        return;
    g_nCurrentPersonID = chosen->id;
    OpenChartOfId(std::to_string(chosen->id));
}

void CKairoscopeApp::OpenOrActivate(const wxString& documentName, const char* missingMessage)
{
    wxDocTemplate* t = FindTemplate(documentName);
    if (!t) {
        KzMessageBox(missingMessage, "Kairoscope", MB_OK);
        return;
    }
    t->CreateDocument("", wxDOC_NEW);
}

void CKairoscopeApp::OnOrbs(wxCommandEvent&)
{
    if (auto* frame = dynamic_cast<CMainFrame*>(GetTopWindow()))
        frame->StopSteppingAndHideCalendar();
    if (g_pOrbisFrame) {
        g_pOrbisFrame->Activate();
        return;
    }
    OpenOrActivate("Orbis", "Orbis template not found");
}

void CKairoscopeApp::OnHouseLimits(wxCommandEvent&)
{
    if (auto* frame = dynamic_cast<CMainFrame*>(GetTopWindow()))
        frame->StopSteppingAndHideCalendar();
    CHGrenzeDlg dialog(GetTopWindow());
    if (dialog.ShowModal() == wxID_OK)
        UpdateAllCharts();
}

// A chart showing its texts as HTML pages shows the tutorial's start page in their place;
// otherwise one tutorial window at most: the command brings an open one to the front.
void CKairoscopeApp::OnTutorial(wxCommandEvent&)
{
    auto* frame = dynamic_cast<CMainFrame*>(GetTopWindow());
    if (frame) {
        frame->StopSteppingAndHideCalendar();
        CKairoscopeDoc* chart = frame->ActiveChartDoc();
        CKairoscopeView* view = chart ? chart->m_pChartView : nullptr;
        if (view && view->m_bShowsText && view->HtmlView()) {
            view->ShowTutorialPage();
            return;
        }
    }
    if (g_bTutorialOpen && g_pTutorialFrame) {
        g_pTutorialFrame->Activate();
        return;
    }
    OpenOrActivate("Sternpult", "Sternpult template not found");
}

// One text window at a time: an open one is closed first, asked about its changes; the
// user's Cancel keeps it and opens nothing.
void CKairoscopeApp::OnTextWindow(wxCommandEvent&)
{
    OpenTextWindow();
}

bool CKairoscopeApp::CloseTextWindows()
{
    for (wxDocument* doc : m_docManager->GetDocumentsVector())
        if (dynamic_cast<CRichDoc*>(doc) && !m_docManager->CloseDocument(doc))
            return false;
    return true;
}

CRichEditView* CKairoscopeApp::OpenTextWindow()
{
    if (!CloseTextWindows())
        return nullptr;
    OpenOrActivate("Rich", "RichEdit template not found");
    for (wxDocument* doc : m_docManager->GetDocumentsVector())
        if (dynamic_cast<CRichDoc*>(doc))
            return dynamic_cast<CRichEditView*>(doc->GetFirstView());
    return nullptr;
}

void CKairoscopeApp::OnExit(wxCommandEvent&)
{
    if (wxWindow* top = GetTopWindow())
        top->Close();
}

void CKairoscopeApp::UpdateAllCharts()
{
    if (!m_docManager)
        return;
    for (wxDocument* doc : m_docManager->GetDocumentsVector())
        if (auto* chart = dynamic_cast<CKairoscopeDoc*>(doc))
            chart->RecalcAspectsAndRedraw();
}
