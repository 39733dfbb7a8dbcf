#pragma once
// The HTML pages of the chart window's text mode: one small file per shown text in the
// temporary folder, named after the chart view's page number, the text kind and the text
// number, so that two chart windows never write the same file. The files go when the
// object goes. A page is written again each time it is asked for: a text saved meanwhile
// shows as it now stands.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// One text as the page shows it; none when the text table has no row for the number.
struct HtmlPageText {
    std::string title;
    std::string text;
};

// The row of that text number in the text kind's table of the active text database, title
// and text as plain text; none when there is no row. A database that cannot be read throws
// CDaoException.
std::optional<HtmlPageText> ReadTextRow(int kind, const std::array<int, 3>& key);
// Why the text database could not be read, in German, with the file's name.
std::string TextDatabaseProblem(const class CDaoException& e);

class HtmlTextPages {
public:
    // The text of (kind, key): none for a missing row; a database that cannot be read
    // throws (CDaoException).
    using TextSource = std::function<std::optional<HtmlPageText>(int kind, const std::array<int, 3>& key)>;

    // folder: where the pages go (with or without a trailing separator); imageFolder: the
    // pictures of the pages (Planet1.gif, House37.gif ...); a picture it lacks is left out.
    HtmlTextPages(std::string folder, std::string imageFolder, TextSource source);
    ~HtmlTextPages();
    HtmlTextPages(const HtmlTextPages&) = delete;
    HtmlTextPages& operator=(const HtmlTextPages&) = delete;

    // The page of that text written; its path, or none when the file cannot be written.
    std::optional<std::string> Write(int kind, const std::array<int, 3>& key);

    int PageNumber() const { return m_nPage; }
    std::string PagePath(int kind, const std::array<int, 3>& key) const;
    const std::vector<std::string>& WrittenPages() const { return m_written; }

    // The whole page of that text (none: the "no text" page); the pictures of the key.
    std::string Compose(const std::array<int, 3>& key, const std::optional<HtmlPageText>& text) const;
    // Text as HTML: the markup characters escaped, a line end a line break.
    static std::string Escape(const std::string& text);

private:
    std::string PictureRow(const std::array<int, 3>& key) const;
    std::string Picture(const char* stem, int number) const;

    int m_nPage;
    std::string m_folder;
    std::string m_imageFolder;
    TextSource m_source;
    std::vector<std::string> m_written;
};
