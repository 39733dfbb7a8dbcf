#include "CPrintTexts.h"

#include "CDao.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "DaoErrorReason.h"
#include "MessageBox.h"

namespace {

// "Die Datenbank %s lässt sich nicht lesen und wurde übersprungen: %s"
constexpr unsigned IDS_DATABASE_SKIPPED = 9301;

class CDaoPrintTexts : public CPrintTexts {
public:
    explicit CDaoPrintTexts(int kind) : m_kind(kind) {}

    bool Find(int a, int b, int c, std::string& title, std::string& text) override
    {
        try {
            if (m_dao.IsOpen())
                m_dao.Close();
            m_dao.SelectText(m_kind, a, b, c);
            m_dao.Open();
            if (m_dao.IsEOF())
                return false;
            title = m_dao.GetTitlePlain();
            text = m_dao.GetTextPlain();
            return true;
        } catch (const CDaoException&) {
            // A row that cannot be read is left out like a missing one; the database
            // itself was readable when it was opened.
            return false;
        }
    }

private:
    int m_kind;
    CDao m_dao;
};

std::string TextDatabasePath()
{
    CDaoDatabase unopened;
    CDao probe(&unopened);
    return probe.GetDefaultDBName();
}

}  // namespace

std::unique_ptr<CPrintTexts> OpenPrintTexts(int printKind)
{
    try {
        return std::make_unique<CDaoPrintTexts>(printKind);
    } catch (const CDaoException& e) {
        KzMessageBox(DatabaseFailureText(IDS_DATABASE_SKIPPED, TextDatabasePath(), e), "Kairoscope",
                     MB_OK | MB_ICONWARNING);
        return nullptr;
    }
}
