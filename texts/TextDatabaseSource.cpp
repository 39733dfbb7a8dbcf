/*
 * Finds a text by kind and TextID, opening the database on the first Find and keeping it open for
 * later ones until the source is destroyed.
 */
#include "TextDatabaseSource.h"

#include <filesystem>

#include "CDao.h"
#include "CDaoDatabase.h"
#include "CRegistryDB.h"

std::string TextDatabaseConnect(const std::string& path)
{
    const bool groupDatabase = std::filesystem::path(path).extension() == ".mdb";
    return CRegistryDB::GetConnectString(groupDatabase ? 0 : kDatabasePassword);
}

std::string CurrentTextDatabasePath()
{
    // A recordset given a database opens nothing of its own; it only names the file.
    CDaoDatabase unopened;
    CDao rs(&unopened);
    return rs.GetDefaultDBName();
}

TextDatabaseSource::TextDatabaseSource(std::string path) : m_path(std::move(path)) {}

// Defined here because the unique_ptr needs the complete CDaoDatabase to delete it, and the header
// only declares that class.
TextDatabaseSource::~TextDatabaseSource() = default;

CDaoDatabase& TextDatabaseSource::Database()
{
    if (!m_pDatabase) {
        // The member is set only after Open has returned, so an Open that throws leaves it null
        // and the next lookup tries again.
        auto database = std::make_unique<CDaoDatabase>();
        database->Open(m_path, FALSE, TRUE, TextDatabaseConnect(m_path));
        m_pDatabase = std::move(database);
    }
    return *m_pDatabase;
}

std::optional<TextRecord> TextDatabaseSource::Find(int textKind, const std::string& textId)
{
    return FindIn(Database(), textKind, textId);
}

std::optional<TextRecord> TextDatabaseSource::FindIn(CDaoDatabase& database, int textKind, const std::string& textId)
{
    CDao rs(&database);
    rs.SetKind(textKind);
    rs.SetFilter("TextID = ?", {COleVariant(textId)});
    rs.Open();
    if (rs.IsEOF())
        return std::nullopt;
    // Takes the record the recordset stands on after opening.
    return TextRecord{rs.m_Titel, rs.m_Text};
}
