/*
 * Finds out where the user is working and opens the matching help page in the tutorial window. The
 * menu command and F1 both arrive at OnHelp(), which asks PlaceOfFocus() for a place and hands it
 * to Show(). The focused window is tried first against the data pane and the bars; if that settles
 * nothing, the active child window decides.
 */
#include "CHelpCommand.h"

#include <filesystem>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/filesys.h>

#include "BundledData.h"
#include "CChildFrame.h"
#include "CDataSheetWithTab.h"
#include "CDesignerBar.h"
#include "CKairoscopeApp.h"
#include "CMainFrame.h"
#include "COrbisWindow.h"
#include "CPlanetBar.h"
#include "CRadixBar.h"
#include "CSternpultExView.h"
#include "CSternpultFrame.h"
#include "CTextView.h"
#include "CUserKalenderBar.h"
#include "CommandIds.h"
#include "KzCommandIds.h"
#include "StatisticView.h"
#include "TutorialPages.h"

namespace {

// The data pane's pages in tab order.
constexpr HelpPlace kDataPages[] = {HelpPlace::FactorTree, HelpPlace::ChartData,
                                    HelpPlace::Aspectarium, HelpPlace::Weightings};

// A window counts as within itself. A null ancestor gives false, so callers may pass a bar that
// does not exist.
bool Within(wxWindow* window, const wxWindow* ancestor)
{
    for (; window && ancestor; window = window->GetParent())
        if (window == ancestor)
            return true;
    return false;
}

}  // namespace

CHelpCommand::CHelpCommand(CMainFrame& frame) : m_frame(frame)
{
    frame.Bind(wxEVT_MENU, &CHelpCommand::OnHelp, this, ToWxId(ID_CONTEXT_HELP));
    wxAcceleratorEntry f1(wxACCEL_NORMAL, WXK_F1, ToWxId(ID_CONTEXT_HELP));
    // This replaces the frame's whole accelerator table, so further shortcuts set this way belong
    // in the same table.
    frame.SetAcceleratorTable(wxAcceleratorTable(1, &f1));
}

void CHelpCommand::OnHelp(wxCommandEvent&) { Show(PlaceOfFocus()); }

// A bar that floats stands in a window of its own, which the main window owns.
HelpPlace CHelpCommand::PlaceOfFocus() const
{
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus || !Within(focus, &m_frame))
        return PlaceOfActiveWindow();
    return PlaceOf(focus);
}

HelpPlace CHelpCommand::PlaceOf(wxWindow* window) const
{
    for (wxWindow* w = window; w; w = w->GetParent())
        if (auto* sheet = dynamic_cast<CDataSheetWithTab*>(w)) {
            const int page = sheet->GetActivePage();
            // An index outside the four pages, such as -1 for no active page, falls back to the
            // factor tree.
            return page >= 0 && page < 4 ? kDataPages[page] : HelpPlace::FactorTree;
        }
    const struct {
        const wxWindow* bar;
        HelpPlace place;
    } bars[] = {{m_frame.DesignerBar(), HelpPlace::Designer},
                // The "Statistiker" tab above the bar is the bar's too.
                {m_frame.Statistik() ? m_frame.Statistik()->GetParent() : nullptr, HelpPlace::Statistics},
                {dynamic_cast<CUserKalenderBar*>(m_frame.GetCalendarBar()), HelpPlace::CalendarBar},
                {m_frame.PlanetBar(), HelpPlace::PlanetBar},
                {m_frame.RadixBar(), HelpPlace::ChartBar}};
    // Null entries match nothing, and the first bar that contains the window wins.
    for (const auto& b : bars)
        if (Within(window, b.bar))
            return b.place;
    return PlaceOfActiveWindow();
}

HelpPlace CHelpCommand::PlaceOfActiveWindow() const
{
    wxWindow* active = m_frame.GetActiveChild();
    if (!active)
        return HelpPlace::MainWindow;
    if (dynamic_cast<CChildFrame*>(active))
        return HelpPlace::ChartWheel;
    if (active == g_pOrbisFrame)
        return HelpPlace::Orbs;
    if (g_bTutorialOpen && active == g_pTutorialFrame)
        return HelpPlace::Tutorial;
    return HelpPlace::MainWindow;
}

void CHelpCommand::Show(HelpPlace place)
{
    if (!g_bTutorialOpen) {
        // The tutorial command opens the window whatever the text-view setting: help is
        // always offered.
        wxCommandEvent open(wxEVT_MENU, ToWxId(ID_TUTORAMA));
        // ProcessEvent() runs the command before it returns, so the checks below already see its
        // result.
        wxTheApp->ProcessEvent(open);
    }
    if (!g_pTutorialView || !g_pTutorialView->Html())
        return;  // the start page was missing: the user has been told
    if (g_pTutorialFrame)
        g_pTutorialFrame->Activate();
    const std::string page = HelpPageOf(place);
    // The page name may carry an anchor: "a.html#b" has its hash at 6, giving the file "a.html"
    // and the anchor "#b". Without a hash, find() returns npos and substr() keeps the whole name.
    const std::string::size_type hash = page.find('#');
    const std::filesystem::path folder =
        std::filesystem::path(TutorialStartPagePath(BundledDataFolder())).parent_path();
    wxString url = wxFileSystem::FileNameToURL(
        wxFileName(wxString::FromUTF8((folder / page.substr(0, hash)).string())));
    // The anchor is added only after the conversion to a URL, which would otherwise treat its hash
    // as part of the file name.
    if (hash != std::string::npos)
        url += wxString::FromUTF8(page.substr(hash));
    g_pTutorialView->Html()->Navigate(url);
}
