#include "FactorText.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "CDao.h"
#include "CDaoException.h"
#include "TextsStrings.h"
#include "UnchangedFile.h"

namespace {

// A text as stored: title and text, or nothing for a key the table lacks.
using StoredPair = std::optional<std::pair<std::string, std::string>>;
using TextKey = std::tuple<int, int, int, int>;

// The texts read from the text database since its file last changed. The pages read the
// chosen factor's text again at every change of the chart, and opening the database
// cost more than the rest of the page's refresh. A text is handed out again only while
// the file's mark is what it was when the text was read; any write, by this program or
// another copy of it, a file put in its place or another database chosen ends that.
class ReadTexts {
public:
    // The stored text of the key, read from the file only when it may have changed.
    StoredPair Get(const std::string& path, int textKind, const std::array<int, 3>& key)
    {
        const TextKey at{textKind, key[0], key[1], key[2]};
        // The text number shown last is the one the text manager opens, read or kept.
        CDao::MakeTextId(key[0], key[1], key[2]);
        const std::optional<FileMark> before = UnchangedFileMark(path);
        {
            std::lock_guard lock(m_mutex);
            if (!before || path != m_path || *before != m_mark) {
                m_texts.clear();
                m_path.clear();
            } else if (auto it = m_texts.find(at); it != m_texts.end()) {
                return it->second;
            }
        }
        StoredPair read = Read(textKind, key);
        ++m_nFileReads;
        // Kept only if the file stood still while it was read.
        if (before && UnchangedFileMark(path) == before) {
            std::lock_guard lock(m_mutex);
            if (m_path != path || m_mark != *before || m_texts.size() >= kMaxTexts) {
                m_texts.clear();
                m_path = path;
                m_mark = *before;
            }
            m_texts.emplace(at, read);
        }
        return read;
    }

    int FileReads() const { return m_nFileReads; }

private:
    // Some hundred kilobytes a text at the most: a few megabytes held.
    static constexpr std::size_t kMaxTexts = 32;

    static StoredPair Read(int textKind, const std::array<int, 3>& key)
    {
        CDao dao;
        dao.SelectText(textKind, key[0], key[1], key[2]);
        dao.Open();
        if (dao.IsEOF())
            return std::nullopt;
        return std::make_pair(dao.GetTitlePlain(), dao.GetTextPlain());
    }

    std::mutex m_mutex;
    std::string m_path;
    FileMark m_mark;
    std::map<TextKey, StoredPair> m_texts;
    std::atomic<int> m_nFileReads = 0;
};

ReadTexts& TheReadTexts()
{
    static ReadTexts texts;
    return texts;
}

}  // namespace

std::string LoadFactorText(int textKind, const std::array<int, 3>& key, const std::string& factorName)
{
    try {
        const StoredPair stored = TheReadTexts().Get(CDao::ActiveTextDatabasePath(), textKind, key);
        if (!stored)
            return factorName.empty() ? std::string() : factorName + "\n\n" + TextsStrings::kNoTextBody;
        return stored->first + "\n\n" + stored->second;
    } catch (const CDaoException& e) {
        std::fprintf(stderr, "Text %s: %s\n", CDao::MakeTextId(key[0], key[1], key[2]).c_str(),
                     e.m_strDescription.c_str());
        return {};
    }
}

int FactorTextFileReads() { return TheReadTexts().FileReads(); }
