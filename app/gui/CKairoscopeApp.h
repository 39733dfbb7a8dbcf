#pragma once
// The application: the start-up in its order, the four document templates, opening a
// chart, and the application-wide commands (new chart, orbs, tutorial, text window).
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/timer.h>

class CKairoscopeDoc;
class CRichEditView;
class CMainFrame;
class wxDocManager;
class wxDocTemplate;

class CKairoscopeApp : public wxApp {
public:
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    // An error that no command caught on its way out of an event handler: the user reads
    // what went wrong, and the program keeps running.
    bool OnExceptionInMainLoop() override;
    // Every handler runs guarded, so that its error reaches OnExceptionInMainLoop also on
    // the ways the toolkit does not guard itself (posted events, idle time).
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override;
    // An error that escaped the whole program: the user reads it before the program ends.
    void OnUnhandledException() override;

    // The whole start-up on these arguments; false ends the program (a refused command
    // line: the message has gone to standard error).
    bool StartUp(const std::vector<std::string>& args);

    // Opens the chart of g_nCurrentPersonID, or lets the user choose a person when it is 0.
    void OpenChart();
    void OnNewChart(wxCommandEvent&);
    void OnOpenChart(wxCommandEvent&);
    void OnOrbs(wxCommandEvent&);
    void OnHouseLimits(wxCommandEvent&);
    void OnTutorial(wxCommandEvent&);
    void OnTextWindow(wxCommandEvent&);
    // The open text windows closed, each asked about its changes; false when the user
    // kept one.
    bool CloseTextWindows();
    // A new text window after the open ones closed; null when the user kept one.
    CRichEditView* OpenTextWindow();
    void OnExit(wxCommandEvent&);
    // Every open chart document recomputes (after orbs or layout changed).
    void UpdateAllCharts();

    // Opens the chart window of the person ID (decimal text); null, and no window, when
    // the document refuses the text.
    CKairoscopeDoc* OpenChartOfId(const std::string& idText);
    // The first open chart document; null when no chart is open.
    CKairoscopeDoc* FindChartDocument();

    wxDocManager* DocManager() { return m_docManager; }
    // Tests answer message boxes themselves.
    void UseDialogMessageBoxes(bool use) { m_bDialogBoxes = use; }
    wxDocTemplate* FindTemplate(const wxString& documentName);
    // The result of the last run of the open-chart dialog (wxID_CANCEL while only the
    // placeholder exists).
    int LastOpenDialogResult() const { return m_lastOpenResult; }
    // The start has done what its command line and settings ask (opened the chart or the
    // open dialog and seen it closed, printed, or nothing): what waits for the start waits
    // for this.
    bool StartDone() const { return m_bStartDone; }

private:
    void RegisterTemplates();
    void ActOnCommandLine();
    // SIGTERM: the program ends as through its close button, storing what that stores.
    void EndOnSignal();
    void OnShowWait(wxTimerEvent& event);
    // /p and /pt: the person's chart printed with the saved options of its kind, then
    // the program ends.
    void PrintFromCommandLine();
    bool PrintChartOfCommandLine(std::string& error);
    void OpenOrActivate(const wxString& documentName, const char* missingMessage);

    wxDocManager* m_docManager = nullptr;
    std::vector<std::string> m_args;
    int m_lastOpenResult = 0;
    int m_nShowWaits = 0;  // turns the start waited for the main window to be on the screen
    wxTimer m_showWait;
    bool m_bDialogBoxes = true;
    int m_commandAction = 0;
    std::string m_commandId;
    std::string m_commandPrinter;  // /pt: the printer or the PDF file
    bool m_bPrintToPdf = false;
    int m_nExitCode = 0;
    bool m_bStartRefused = false;
    bool m_bStartDone = false;

    wxDECLARE_EVENT_TABLE();
};

wxDECLARE_APP(CKairoscopeApp);

extern std::string g_strOpenCaption;

