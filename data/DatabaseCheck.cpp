/*
 * Judges database files by opening them read-only and looking at their table names. One check
 * answers with a German phrase saying what is wrong, the other sorts a file into text database,
 * unreadable or other. Both turn engine errors into their answer by error code, and the database
 * object is local, so it is gone on return.
 */
#include "DatabaseCheck.h"

#include <filesystem>

#include "CDaoDatabase.h"
#include "DaoConstants.h"
#include "FormatText.h"
#include "PlacesTables.h"

std::string CheckDatabaseFile(const std::string& path, const std::string& requiredTable)
{
    std::error_code ec;
    // The error_code form does not throw. When the size cannot be read, the check goes on and Open
    // decides what is wrong.
    const auto size = std::filesystem::file_size(path, ec);
    // SQLite accepts a file of 0 bytes as a database without tables, so this is caught before
    // opening to name the real cause.
    if (!ec && size == 0)
        return "ist leer (0 Byte)";
    try {
        CDaoDatabase db;
        db.Open(path, FALSE, TRUE);
        const auto tables = db.ListTableNames();
        if (tables.empty())
            return "enthält keine Tabellen";
        if (!requiredTable.empty() && db.FindTableName(requiredTable).empty())
            return FormatText("enthält keine Tabelle „%s“ und gehört nicht zu Kairoscope",
                              requiredTable);
    } catch (const CDaoException& e) {
        // The phrases lack a subject; the caller puts the file in front.
        switch (e.GetErrorCode()) {
        case DaoError::kUnrecognizedFormat:
            return "ist keine SQLite-Datenbank (fremdes oder beschädigtes Format)";
        case DaoError::kDatabaseDamaged:
            return "ist beschädigt";
        case DaoError::kFileNotFound:
            return "ist nicht vorhanden";
        default:
            return "lässt sich nicht öffnen";
        }
    }
    return {};
}

TextDatabaseFile ClassifyTextDatabaseFile(const std::string& path)
{
    std::error_code ec;
    // Also false for a missing path, so folders and absent files are Other without an attempt to
    // open them.
    if (!std::filesystem::is_regular_file(path, ec))
        return TextDatabaseFile::Other;
    try {
        CDaoDatabase db;
        db.Open(path, FALSE, TRUE);
        // The text table alone is not enough: a file holding both "AstroTexte" and "Data" is
        // Other.
        const bool texts = !db.FindTableName("AstroTexte").empty() && db.FindTableName("Data").empty() &&
                           db.FindTableName(PlacesTables::kPlaces).empty();
        return texts ? TextDatabaseFile::Text : TextDatabaseFile::Other;
    } catch (const CDaoException& e) {
        switch (e.GetErrorCode()) {
        // These errors leave open what the file holds, so it is kept apart from files known to be
        // something else.
        case DaoError::kUnfinishedWrite:
        case DaoError::kDatabaseDamaged:
        case DaoError::kCannotOpenFile:
        case DaoError::kLocked:
            return TextDatabaseFile::Unreadable;
        default:
            return TextDatabaseFile::Other;
        }
    }
}

bool IsTextDatabaseFile(const std::string& path)
{
    return ClassifyTextDatabaseFile(path) == TextDatabaseFile::Text;
}
