/*
 * Turns a database exception into a German reason by its error code and sets that reason into a
 * message together with the path. Several codes share one text where the user would be told the
 * same thing, and a damaged file gets its text according to whether an interrupted-write notice
 * exists for it.
 */
#include "DaoErrorReason.h"

#include "CDaoException.h"
#include "DaoConstants.h"
#include "DataStringIds.h"
#include "FormatText.h"
#include "InterruptedWrite.h"
#include "StringTable.h"

std::string GermanDaoReason(const CDaoException& e)
{
    switch (e.GetErrorCode()) {
    case DaoError::kReadOnly: return LoadKzString(IDS_DB_REASON_READ_ONLY);
    case DaoError::kLocked: return LoadKzString(IDS_DB_REASON_LOCKED);
    case DaoError::kFileNotFound:
    case DaoError::kCannotOpenFile:
    case DaoError::kInvalidPath:
    case DaoError::kNotOpen: return LoadKzString(IDS_DB_REASON_MISSING);
    case DaoError::kDatabaseDamaged:
        if (ReasonAlreadyTold(e))
            return LoadKzString(IDS_DB_REASON_SET_ASIDE);
        return LoadKzString(IDS_DB_REASON_DAMAGED);
    case DaoError::kUnrecognizedFormat: return LoadKzString(IDS_DB_REASON_DAMAGED);
    // An SQL name the engine cannot resolve is taken for a parameter, so too few parameters points
    // to a missing field, just as the two codes above point to missing parts.
    case DaoError::kNoSuchTable:
    case DaoError::kItemNotFound:
    case DaoError::kTooFewParameters: return LoadKzString(IDS_DB_REASON_NOT_PERSONS);
    case DaoError::kObjectExists:
    case DaoError::kObjectExistsRename:
    case DaoError::kFieldDefinedTwice: return LoadKzString(IDS_DB_REASON_NAME_TAKEN);
    case DaoError::kInvalidName: return LoadKzString(IDS_DB_REASON_INVALID_NAME);
    case DaoError::kDiskFull: return LoadKzString(IDS_DB_REASON_DISK_FULL);
    case DaoError::kUnfinishedWrite: return LoadKzString(IDS_DB_REASON_UNFINISHED_WRITE);
    case DaoError::kDatabaseExists: return LoadKzString(IDS_DB_REASON_EXISTS);
    case DaoError::kFieldTooSmall: return e.GetDescription();  // German, naming the field
    default: return FormatText(LoadKzString(IDS_DB_REASON_OTHER), static_cast<int>(e.GetErrorCode()));
    }
}

bool ReasonAlreadyTold(const CDaoException& e)
{
    // The error code and the file name are tested first, so the notice is looked up only for a
    // damaged database whose file is known.
    return e.GetErrorCode() == DaoError::kDatabaseDamaged && !e.GetFile().empty() &&
           !InterruptedWriteNotice(e.GetFile()).empty();
}

std::string DatabaseFailureText(unsigned messageId, const std::string& path, const CDaoException& e)
{
    return FormatText(LoadKzString(messageId), path, GermanDaoReason(e));
}
