/*
 * Write fetches a text through the source given to the constructor, has Compose build the page
 * around it and stores the file under PagePath. Each path is remembered once in m_written, and the
 * destructor deletes those files. ReadTextRow has the signature of such a source and reads from
 * the text database.
 */
#include "HtmlTextPages.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "CDao.h"
#include "CDaoException.h"
#include "DaoErrorReason.h"

namespace {

// Each HtmlTextPages object takes the next number when it is constructed; a number is not given
// out again while the program runs.
int g_nNextPage = 0;

constexpr const char* kNoTextTitle = "Kein Text vorhanden!";
constexpr const char* kNoText =
    "Für diese astrologische Konstellation ist kein Text vorhanden.\n"
    "Mit dem TextManager können Sie jeden Text ändern\n"
    "und fehlende Texte selbst schreiben.";

// Object numbers of the kinds of the second part: signs 14..25, aspects 26..36,
// houses 37..48.
const char* SecondStem(int number)
{
    if (number >= 14 && number <= 25)
        return "Zodiak";
    if (number >= 26 && number <= 36)
        return "Aspect";
    return "House";
}

std::string WithSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

}  // namespace

std::optional<HtmlPageText> ReadTextRow(int kind, const std::array<int, 3>& key)
{
    CDao dao;
    dao.SelectText(kind, key[0], key[1], key[2]);
    dao.Open();
    if (dao.IsEOF())
        return std::nullopt;
    return HtmlPageText{dao.GetTitlePlain(), dao.GetTextPlain()};
}

std::string TextDatabaseProblem(const CDaoException& e)
{
    return "Die Textdatenbank \"" + CDao::ActiveTextDatabasePath() + "\" lässt sich nicht lesen: " + GermanDaoReason(e);
}

HtmlTextPages::HtmlTextPages(std::string folder, std::string imageFolder, TextSource source)
    : m_nPage(g_nNextPage++), m_folder(WithSeparator(std::move(folder))),
      m_imageFolder(WithSeparator(std::move(imageFolder))), m_source(std::move(source))
{
}

// Removal takes an error code instead of throwing, since an exception must not leave a destructor;
// a file already gone is no obstacle.
HtmlTextPages::~HtmlTextPages()
{
    for (const std::string& path : m_written) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

std::string HtmlTextPages::PagePath(int kind, const std::array<int, 3>& key) const
{
    return m_folder + "Page" + std::to_string(m_nPage) + std::to_string(kind) +
           CDao::MakeTextId(key[0], key[1], key[2]) + ".html";
}

std::optional<std::string> HtmlTextPages::Write(int kind, const std::array<int, 3>& key)
{
    // The source runs before the file is opened, so when it throws, a page written earlier stays
    // as it was and no path is recorded.
    const std::string html = Compose(key, m_source(kind, key));
    const std::string path = PagePath(kind, key);
    // Recorded before the file is opened, so that a page only partly written is also deleted at
    // the end. Writing the same text again adds no second entry.
    if (std::find(m_written.begin(), m_written.end(), path) == m_written.end())
        m_written.push_back(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << html;
    // Closing flushes the buffer, so the test below also notices a write that fails only then,
    // such as on a full disk.
    out.close();
    if (!out)
        return std::nullopt;
    return path;
}

// Works through the text one character at a time, so the ampersands it inserts are not escaped
// again. Carriage returns are dropped, which makes "\r\n" a single <BR>. Bytes of multi-byte UTF-8
// characters pass unchanged.
std::string HtmlTextPages::Escape(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\r': break;
        case '\n': out += "<BR>"; break;
        default: out += c;
        }
    }
    return out;
}

std::string HtmlTextPages::Picture(const char* stem, int number) const
{
    const std::string file = m_imageFolder + stem + std::to_string(number) + ".gif";
    if (!std::filesystem::exists(file))
        return {};
    // The path is escaped because it stands inside a quoted attribute.
    return "<IMG SRC=\"" + Escape(file) + "\">";
}

// Zeros in the key decide the pictures: {5,0,0} shows Planet5, {5,14,0} only Zodiak14, {5,37,0}
// only House37, and {1,26,4} shows Planet1, Aspect26 and Planet4 side by side. When no picture
// file exists, the whole table row is left out.
std::string HtmlTextPages::PictureRow(const std::array<int, 3>& key) const
{
    std::string cell;
    if (key[1] == 0)
        cell = Picture("Planet", key[0]);
    else if (key[2] == 0)
        cell = Picture(SecondStem(key[1]), key[1]);
    else
        cell = Picture("Planet", key[0]) + Picture("Aspect", key[1]) + Picture("Planet", key[2]);
    return cell.empty() ? std::string() : "<TR><TD ALIGN=CENTER>" + cell + "</TD></TR>\n";
}

// The page declares utf-8 and the bytes are written as they come, so title and text must already
// be UTF-8. The fallback body passes through Escape to turn its line ends into breaks.
std::string HtmlTextPages::Compose(const std::array<int, 3>& key, const std::optional<HtmlPageText>& text) const
{
    const std::string title = text ? Escape(text->title) : kNoTextTitle;
    const std::string body = text ? Escape(text->text) : Escape(kNoText);
    std::string page =
        "<HTML>\n<HEAD>\n<META HTTP-EQUIV=\"content-type\" CONTENT=\"text/html;CHARSET=utf-8\">\n</HEAD>\n"
        "<BODY BGCOLOR=\"#000052\" TEXT=\"#FFFFFF\" LINK=\"#0080FF\" VLINK=\"#0080FF\" ALINK=\"#0080FF\">\n"
        "<BR>\n<CENTER>\n<TABLE BORDER=0 WIDTH=\"90%\">\n";
    page += PictureRow(key);
    page += "<TR><TD ALIGN=LEFT><FONT SIZE=3 FACE=\"Arial\"><B>" + title + "</B><BR><BR></FONT></TD></TR>\n";
    page += "<TR><TD><FONT SIZE=2 FACE=\"Arial\">\n" + body + "</FONT><BR><BR><BR></TD></TR>\n";
    page += "</TABLE>\n</CENTER>\n</BODY>\n</HTML>\n";
    return page;
}
