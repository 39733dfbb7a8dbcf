#include "DatabaseCheck.h"

#include <filesystem>

#include "CDaoDatabase.h"
#include "DaoConstants.h"
#include "FormatText.h"
#include "PlacesTables.h"

namespace {

// Whether the file opens for reading as it is; a journal waiting to be rolled back keeps
// a read-only connection out.
bool JournalWaits(const std::string& path)
{
    try {
        CDaoDatabase db;
        db.Open(path, FALSE, TRUE);
        return false;
    } catch (const CDaoException& e) {
        return e.GetErrorCode() == DaoError::kUnfinishedWrite;
    }
}

}  // namespace

std::string JournalOf(const std::string& path) { return path + "-journal"; }

InterruptedWrite FinishInterruptedWrite(const std::string& path)
{
    if (!JournalWaits(path))
        return InterruptedWrite::None;
    try {
        // The engine rolls the journal back when a connection that may write first reads
        // the file, which opening does.
        CDaoDatabase db;
        db.Open(path);
    } catch (const CDaoException&) {
        // Cannot be written (or not now): looked at again below.
    }
    return JournalWaits(path) ? InterruptedWrite::NeedsWriteAccess : InterruptedWrite::Finished;
}

std::string CheckDatabaseFile(const std::string& path, const std::string& requiredTable)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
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

bool IsTextDatabaseFile(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    try {
        CDaoDatabase db;
        db.Open(path, FALSE, TRUE);
        return !db.FindTableName("AstroTexte").empty() && db.FindTableName("Data").empty() &&
               db.FindTableName(PlacesTables::kPlaces).empty();
    } catch (const CDaoException&) {
        return false;
    }
}
