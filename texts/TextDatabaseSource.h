#pragma once
// Texts read from one text database file, opened once for all the lookups of an export
// or a page.
#include <memory>
#include <string>

#include "TextSource.h"

class CDaoDatabase;

class TextDatabaseSource : public TextSource {
public:
    // Opens the file at the first lookup (a missing file throws CDaoException then).
    explicit TextDatabaseSource(std::string path);
    ~TextDatabaseSource() override;

    std::optional<TextRecord> Find(int textKind, const std::string& textId) override;
    // The same on a database already open.
    static std::optional<TextRecord> FindIn(CDaoDatabase& database, int textKind, const std::string& textId);
    std::string Describe() const override { return m_path; }

private:
    CDaoDatabase& Database();

    std::string m_path;
    std::unique_ptr<CDaoDatabase> m_pDatabase;
};

// The text database the texts are read from and saved to now: the active chart's while
// charts are open, else the global one (as the text recordset chooses it).
std::string CurrentTextDatabasePath();

// The connect string of a text database: a group's own ".mdb" carries no password.
std::string TextDatabaseConnect(const std::string& path);
