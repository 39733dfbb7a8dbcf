#include "CTextView.h"

#include <memory>

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/menu.h>
#include <wx/sysopt.h>

#include "BundledData.h"
#include "AppStringIds.h"
#include "CKairoscopeApp.h"
#include "CommandIds.h"
#include "FormatText.h"
#include "HtmlCharset.h"
#include "KzCommandIds.h"
#include "MainMenus.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "TutorialPages.h"

namespace {

// Local HTML files are handed to the HTML window with the character set their head names,
// in whatever spelling; the window reads the set only from "text/html; charset=" and
// would otherwise show a UTF-8 page's umlauts as Latin-1.
class CharsetFileHandler : public wxLocalFSHandler {
public:
    bool CanOpen(const wxString& location) override
    {
        const wxString name = location.BeforeFirst('#').Lower();
        return GetProtocol(location) == "file" && (name.EndsWith(".html") || name.EndsWith(".htm"));
    }

    wxFSFile* OpenFile(wxFileSystem& fs, const wxString& location) override
    {
        std::unique_ptr<wxFSFile> file(wxLocalFSHandler::OpenFile(fs, location));
        if (!file || !file->GetStream())
            return file.release();
        wxInputStream* in = file->GetStream();
        std::string bytes;
        char chunk[4096];
        while (in->Read(chunk, sizeof chunk).LastRead() > 0)
            bytes.append(chunk, in->LastRead());
        const std::string charset = HtmlPageCharset(bytes);
        // A memory stream over a buffer of its own: the bytes here go with this call.
        wxMemoryOutputStream owned;
        owned.Write(bytes.data(), bytes.size());
        return new wxFSFile(new wxMemoryInputStream(owned), file->GetLocation(),
                            charset.empty() ? wxString("text/html") : "text/html; charset=" + charset,
                            file->GetAnchor(), file->GetModificationTime());
    }
};

}  // namespace

wxBEGIN_EVENT_TABLE(CTextView, wxHtmlWindow)
    EVT_RIGHT_DOWN(CTextView::OnRightDown)
    EVT_MENU(ToWxId(ID_HTML_START_PAGE), CTextView::OnStartPage)
    EVT_MENU(ToWxId(ID_HTML_BACK), CTextView::OnBack)
    EVT_MENU(ToWxId(ID_HTML_FORWARD), CTextView::OnForward)
wxEND_EVENT_TABLE()

CTextView::CTextView(wxWindow* parent, wxWindowID id)
    : wxHtmlWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxHW_DEFAULT_STYLE)
{
    // The system's type database may call a .htm file XHTML, which the HTML window
    // would show as plain text, tags and all; the file system's own table says HTML.
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
    static bool handlerAdded = false;
    if (!handlerAdded) {
        wxFileSystem::AddHandler(new CharsetFileHandler);  // ahead of the others; owned there
        handlerAdded = true;
    }
    // The window decodes a page's GIF pictures itself, but a page's background tile only
    // through the image handlers.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxImage::AddHandler(new wxGIFHandler);
}

bool CTextView::Navigate(const wxString& url) { return LoadPage(url); }

std::optional<wxString> CTextView::StartPageUrl()
{
    const std::string path = TutorialStartPagePath(BundledDataFolder());
    if (const std::string problem = HtmlPageProblem(path); !problem.empty()) {
        KzMessageBox(problem, "Kairoscope", MB_OK | MB_ICONWARNING);
        return std::nullopt;
    }
    return wxFileSystem::FileNameToURL(wxFileName(wxString::FromUTF8(path)));
}

bool CTextView::ShowStartPage()
{
    const std::optional<wxString> url = StartPageUrl();
    return url && LoadPage(*url);
}

// Every page shown passes here: links, navigations and the steps through the history.
bool CTextView::LoadPage(const wxString& location)
{
    // Checked first: the HTML window would report a page it cannot open in a log
    // window of its own, in English.
    if (!location.StartsWith("#")) {
        std::unique_ptr<wxFSFile> file(m_FS->OpenFile(location));
        if (!file) {
            KzMessageBox(FormatText(LoadKzString(IDS_HTML_PAGE_UNUSABLE), location.utf8_string(),
                                    LoadKzString(IDS_HTML_LINK_UNUSABLE)),
                         "Kairoscope", MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    if (!wxHtmlWindow::LoadPage(location))
        return false;
    if (!m_bReplaying) {
        wxString shown = GetOpenedPage();
        if (!GetOpenedAnchor().empty())
            shown += "#" + GetOpenedAnchor();
        m_history.Visit(shown.utf8_string());
    }
    return true;
}

void CTextView::Go(int step)
{
    const std::optional<std::string> target = m_history.Peek(step);
    if (!target)
        return;
    m_bReplaying = true;
    const bool shown = LoadPage(wxString::FromUTF8(*target));
    m_bReplaying = false;
    if (shown)
        m_history.Move(step);
}

void CTextView::OnRightDown(wxMouseEvent& event)
{
    std::unique_ptr<wxMenu> menu(CreateHtmlViewMenu());
    PopupMenu(menu.get(), event.GetPosition());
}
