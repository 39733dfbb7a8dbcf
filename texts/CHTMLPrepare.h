#pragma once
// The HTML text pages of one chart view: one small page per text, written into a private
// temporary folder of the process and shown in the chart view's browser view. A page is
// written anew each time it is asked for; all its pages are deleted with it.
#include <string>
#include <vector>

class HtmlPageView;
class TextSource;

struct HtmlPageResult {
    std::string path;   // the page shown; empty when none could be written
    std::string error;  // German, when the page or the text could not be read or written
    bool ok() const { return error.empty(); }
};

class CHTMLPrepare {
public:
    // Takes the next page number of the process. imageFolder: where the pictures lie.
    CHTMLPrepare(TextSource& texts, std::string imageFolder);
    ~CHTMLPrepare();
    CHTMLPrepare(const CHTMLPrepare&) = delete;
    CHTMLPrepare& operator=(const CHTMLPrepare&) = delete;

    void SetOwnerView(HtmlPageView* pView) { m_pView = pView; }

    // All numbers are object numbers of the text number, not indexes.
    HtmlPageResult WritePlanetPage(int textKind, int body);
    HtmlPageResult WriteHousePage(int textKind, int body, int house);
    HtmlPageResult WriteSignPage(int textKind, int body, int sign);
    HtmlPageResult WriteAspectPage(int textKind, int body1, int aspect, int body2);

    // "<folder>Page<page><kind><textId>.html"; folder ends in "/".
    static std::string PageFileName(const std::string& folder, int page, int textKind,
                                    const std::string& textId);
    std::string PageName(int textKind, const std::string& textId) const;
    int GetPageNumber() const { return m_nPage; }
    const std::string& GetCurrentPage() const { return m_strCurrentPage; }
    const std::vector<std::string>& WrittenPages() const { return m_written; }
    // The private folder of this process's pages, made at first use (mode 0700).
    static const std::string& TemporaryFolder();

    // The page as it is written: head, picture row, title, text, tail.
    static std::string FormatPage(const std::string& imageBase, const std::string& pictureCell,
                                  const std::string& title, const std::string& text);
    // "<", ">", "&" and '"' as entities; line feeds as <BR>, carriage returns dropped.
    static std::string EscapeHtml(const std::string& text);

private:
    HtmlPageResult WritePage(int textKind, int a, int b, int c, const std::string& pictureCell);
    // The page into the file; false (file removed, name forgotten) when it fails.
    bool WriteFile(const std::string& name, const std::string& page);

    int m_nPage;
    TextSource& m_texts;
    std::string m_strImageBase;  // "file:///.../html/GER/"
    HtmlPageView* m_pView = nullptr;
    std::string m_strCurrentPage;
    std::vector<std::string> m_written;
};
