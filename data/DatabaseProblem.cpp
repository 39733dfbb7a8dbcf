/*
 * Picks a string-table text by the error code of a database exception and sets it, with the file's
 * path, into the message for the failed action.
 */
#include "DatabaseProblem.h"

#include "CDaoException.h"
#include "DaoConstants.h"
#include "FormatText.h"
#include "StringTable.h"

namespace {
constexpr unsigned IDS_READ_ONLY = 9435, IDS_IN_USE = 9436, IDS_MISSING = 9437,
                   IDS_DISK_FULL = 9438, IDS_DAMAGED = 9439, IDS_OTHER = 9440;
}  // namespace

std::string DatabaseProblemReason(const CDaoException& e)
{
    switch (e.GetErrorCode()) {
    case DaoError::kReadOnly:
        return LoadKzString(IDS_READ_ONLY);
    case DaoError::kLocked:
        return LoadKzString(IDS_IN_USE);
    case DaoError::kFileNotFound:
        return LoadKzString(IDS_MISSING);
    case DaoError::kDiskFull:
        return LoadKzString(IDS_DISK_FULL);
    // Damage and a foreign format share one text here, whereas CheckDatabaseFile words them
    // separately.
    case DaoError::kDatabaseDamaged:
    case DaoError::kUnrecognizedFormat:
        return LoadKzString(IDS_DAMAGED);
    default:
        // The engine's own words are all there is; they help whoever looks into it.
        return FormatText(LoadKzString(IDS_OTHER), e.GetDescription());
    }
}

std::string DatabaseProblemText(unsigned messageId, const std::string& path, const CDaoException& e)
{
    // The string for messageId must take the path first and the reason second. Both go in as
    // arguments, so percent signs in them stay plain characters.
    return FormatText(LoadKzString(messageId), path, DatabaseProblemReason(e));
}
