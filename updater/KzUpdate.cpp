// KzUpdate: brings the places and persons databases of the previous version to the
// current layout. No command line, no menu, no caption: a strip with a progress bar.
#include <wx/app.h>

#include "CUpdateDlg.h"
#include "ToolkitLanguage.h"
#include "WxMessageBox.h"

class CUpdateApp : public wxApp {
public:
    bool OnInit() override
    {
        UseGermanToolkitTexts();  // before the first window is built
        // Scripted runs read the messages from standard error instead of answering boxes.
        if (!wxGetEnv("KZ_MESSAGES_TO_STDERR", nullptr))
            InstallWxMessageBoxHandler();
        m_pDlg = new CUpdateDlg;
        // A refused start still ends through the toolkit's ordinary end (a false here
        // would end with status 255), with nothing to run.
        m_bRefused = !m_pDlg->Start();
        if (m_bRefused)
            m_pDlg->Destroy();
        else
            m_pDlg->Show();
        return true;
    }

    int OnRun() override
    {
        if (m_bRefused)
            return 1;
        wxApp::OnRun();
        return CUpdateDlg::GetExitStatus();
    }

private:
    CUpdateDlg* m_pDlg = nullptr;
    bool m_bRefused = false;
};

wxIMPLEMENT_APP(CUpdateApp);
