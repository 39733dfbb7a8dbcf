/*
 * Turns a stored text into an HTML page on disk and hands its path to the attached view. The
 * public page writers differ only in the numbers and pictures they pass; WritePage then looks the
 * text up, formats it and has WriteFile save it. The pages of all objects share one folder per
 * process, and a page number taken at construction goes into their names. Each object remembers
 * the files it wrote and deletes them in its destructor.
 */
#include "CHTMLPrepare.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "CDao.h"
#include "CDaoException.h"
#include "FormatText.h"
#include "HtmlPageView.h"
#include "HtmlPictures.h"
#include "StoredText.h"
#include "TextSource.h"
#include "TextsStrings.h"

namespace {

int g_nNextPage = 0;

constexpr const char* kPageHead =
    "<!DOCTYPE html>\r\n<HTML>\r\n<HEAD>\r\n<META HTTP-EQUIV=\"content-type\" "
    "CONTENT=\"text/html;CHARSET=utf-8\">\r\n</HEAD>\r\n\r\n";
constexpr const char* kPageTail =
    "</FONT><BR><BR><BR></TD>\r\n</TR>\r\n</TABLE>\r\n</CENTER>\r\n</BODY>\r\n</HTML>\r\n";

// The picture of a factor; none for a text without one (the prologue and the epilogue),
// whose page would otherwise show a broken picture.
std::string Picture(const std::string& base, const char* name, int number)
{
    // The list is built at the first call and kept. Name and number form the file name, so
    // "Planet" and 3 look for "Planet3.gif".
    static const std::vector<HtmlPicture> pictures = HtmlGlyphPictures();
    const std::string file = FormatText("%s%d.gif", std::string(name), number);
    if (std::none_of(pictures.begin(), pictures.end(), [&](const HtmlPicture& p) { return p.fileName == file; }))
        return {};
    return "<IMG SRC=\"" + base + file + "\">";
}

// The folder is made once per process, readable by its user only, with a name nobody
// can guess in advance; it goes when the process ends and no page is left in it.
struct PrivateFolder {
    std::string path;
    PrivateFolder()
    {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "kairoscope-XXXXXX").string();
        if (error)
            pattern = "/tmp/kairoscope-XXXXXX";
        // mkdtemp replaces the six X in the buffer itself and creates the folder, so the pattern
        // must be a writable string. On failure path stays empty, which WriteFile takes as a
        // failed write.
        if (char* made = mkdtemp(pattern.data()))
            path = std::string(made) + "/";
    }
    ~PrivateFolder()
    {
        if (path.empty())
            return;
        std::error_code error;
        std::filesystem::remove(path, error);  // only when empty: a live page stays
    }
};

}  // namespace

const std::string& CHTMLPrepare::TemporaryFolder()
{
    // Being a local static, the folder is made at the first call and removed at normal process
    // exit, and the returned reference stays valid until then.
    static PrivateFolder folder;
    return folder.path;
}

CHTMLPrepare::CHTMLPrepare(TextSource& texts, std::string imageFolder)
    : m_nPage(g_nNextPage++), m_texts(texts)
{
    std::string base = std::filesystem::absolute(imageFolder).generic_string();
    if (base.empty() || base.back() != '/')
        base += '/';
    m_strImageBase = "file://" + base;
}

CHTMLPrepare::~CHTMLPrepare()
{
    for (const std::string& page : m_written) {
        std::error_code error;
        std::filesystem::remove(page, error);
    }
    m_written.clear();
}

std::string CHTMLPrepare::PageFileName(const std::string& folder, int page, int textKind,
                                       const std::string& textId)
{
    return FormatText("%sPage%d%d%s.html", folder, page, textKind, textId);
}

std::string CHTMLPrepare::PageName(int textKind, const std::string& textId) const
{
    return PageFileName(TemporaryFolder(), m_nPage, textKind, textId);
}

std::string CHTMLPrepare::EscapeHtml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the source, so the "&" of an entity just written is not escaped again.
    // Dropping the carriage return makes "\r\n" a single <BR>. UTF-8 bytes pass through unchanged,
    // matching the charset in the page head.
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\n': out += "<BR>"; break;
        case '\r': break;
        default: out += c;
        }
    }
    return out;
}

std::string CHTMLPrepare::FormatPage(const std::string& imageBase, const std::string& pictureCell,
                                     const std::string& title, const std::string& text)
{
    std::string page = kPageHead;
    page += "<BODY BACKGROUND=\"" + imageBase +
            "bluestar.gif\" BGCOLOR=\"#000052\" TEXT=\"#FFFFFF\"\r\nLINK=\"#0080FF\" "
            "VLINK=\"#0080FF\" ALINK=\"#0080FF\">\r\n<BR>\r\n<CENTER>\r\n<TABLE BORDER=0 "
            "WIDTH=\"90%\">\r\n<TR>\r\n";
    // The picture cell is ready markup and goes in as it is, while title and text are escaped so
    // that their characters cannot act as tags.
    page += "<TD ALIGN=CENTER>" + pictureCell + "</TD>\r\n</TR><TD ALIGN=LEFT><FONT SIZE=3 "
            "FACE=\",Arial\"><B>" + EscapeHtml(title) +
            "</B><BR><BR></FONT></TD>\r\n</TR>\r\n<TR>\r\n<TD><FONT SIZE=2 FACE=\",Arial\">\r\n";
    page += EscapeHtml(text);
    page += kPageTail;
    return page;
}

HtmlPageResult CHTMLPrepare::WritePage(int textKind, int a, int b, int c,
                                       const std::string& pictureCell)
{
    HtmlPageResult result;
    const std::string textId = CDao::MakeTextId(a, b, c);
    const std::string name = PageName(textKind, textId);
    // Set before anything can fail, so GetCurrentPage names the page last asked for, even when it
    // was not written.
    m_strCurrentPage = name;
    // Written on every request, so a text saved meanwhile shows as it now stands.
    std::string title = TextsStrings::kNoTextTitle;
    std::string text = TextsStrings::kNoTextBody;
    // A text that is not found is no error: the page is written with the placeholder title and
    // body. Only a database exception ends here, before the file is touched, so an earlier page of
    // that name stays as it was.
    try {
        if (const std::optional<TextRecord> found = m_texts.Find(textKind, textId)) {
            title = StoredText::Shown(found->title);
            text = StoredText::Shown(found->text);
        }
    } catch (const CDaoException& e) {
        result.error = TextsStrings::PageReadFailed(m_texts.Describe(), e);
        return result;
    }
    if (!WriteFile(name, FormatPage(m_strImageBase, pictureCell, title, text))) {
        result.error = TextsStrings::PageWriteFailed(name);
        return result;
    }
    result.path = name;
    // The view is told only after the file is completely written. Without a view the page is still
    // written and its path returned.
    if (m_pView)
        m_pView->ShowHtmlPage(name);
    return result;
}

bool CHTMLPrepare::WriteFile(const std::string& name, const std::string& page)
{
    // The iterator is used again further down, which holds because m_written does not change in
    // between. A page written a second time is found here and not listed twice.
    const auto listed = std::find(m_written.begin(), m_written.end(), name);
    std::ofstream file(name, std::ios::binary | std::ios::trunc);
    if (!TemporaryFolder().empty() && file)
        file << page;
    // The flush pushes buffered bytes out before success is reported, so a full disk shows up here
    // and not unnoticed when the stream closes.
    if (!TemporaryFolder().empty() && file && file.flush()) {
        if (listed == m_written.end())
            m_written.push_back(name);
        return true;
    }
    // A page only partly written is no page: it is removed and forgotten.
    file.close();
    std::error_code error;
    // Only a regular file is removed; a folder that happens to bear the name, which also makes the
    // open fail, is left alone.
    if (std::filesystem::is_regular_file(name, error))
        std::filesystem::remove(name, error);
    if (listed != m_written.end())
        m_written.erase(listed);
    return false;
}

HtmlPageResult CHTMLPrepare::WritePlanetPage(int textKind, int body)
{
    // Unused places of the text number are filled with 0, here the second and third.
    return WritePage(textKind, body, 0, 0, Picture(m_strImageBase, "Planet", body));
}

HtmlPageResult CHTMLPrepare::WriteHousePage(int textKind, int body, int house)
{
    return WritePage(textKind, body, house, 0, Picture(m_strImageBase, "House", house));
}

HtmlPageResult CHTMLPrepare::WriteSignPage(int textKind, int body, int sign)
{
    return WritePage(textKind, body, sign, 0, Picture(m_strImageBase, "Zodiak", sign));
}

HtmlPageResult CHTMLPrepare::WriteAspectPage(int textKind, int body1, int aspect, int body2)
{
    // The order body, aspect, body is part of the text number, so swapping the bodies asks for a
    // different text. The three pictures stand side by side in the same order, and one without a
    // file adds nothing.
    return WritePage(textKind, body1, aspect, body2,
                     Picture(m_strImageBase, "Planet", body1) +
                         Picture(m_strImageBase, "Aspect", aspect) +
                         Picture(m_strImageBase, "Planet", body2));
}
