#include "TextRecordStore.h"

#include "CDao.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDaoTransaction.h"
#include "TextDatabaseSource.h"
#include "TextsStrings.h"

namespace {

TextSaveAction WriteRecord(CDaoDatabase& database, const TextSaveRequest& request)
{
    CDao rs(&database);
    rs.SetKind(request.textKind);
    rs.SetFilter("TextID = ?", {COleVariant(request.textId)});
    rs.Open();
    if (request.contentEmpty) {
        if (rs.IsEOF())
            return TextSaveAction::Nothing;
        rs.Delete();
        return TextSaveAction::Deleted;
    }
    const bool found = !rs.IsEOF();
    if (found) {
        rs.Edit();
    } else {
        rs.AddNew();
        rs.m_TextID = request.textId;
    }
    rs.m_Titel = request.title;
    rs.m_Text = request.text;
    rs.Update();
    return found ? TextSaveAction::Updated : TextSaveAction::Added;
}

}  // namespace

TextSaveResult TextRecordStore::Save(CDaoDatabase& database, const std::string& path,
                                     const TextSaveRequest& request)
{
    TextSaveResult result;
    try {
        CDaoTransaction transaction(database);
        result.action = WriteRecord(database, request);
        transaction.Commit();
    } catch (const CDaoException& e) {
        result.action = TextSaveAction::Nothing;
        result.error = TextsStrings::SaveFailed(request.textId, path, e);
    }
    return result;
}

TextSaveResult TextRecordStore::Save(const std::string& path, const TextSaveRequest& request)
{
    try {
        CDaoDatabase database;
        database.Open(path, FALSE, FALSE, TextDatabaseConnect(path));
        return Save(database, path, request);
    } catch (const CDaoException& e) {
        TextSaveResult result;
        result.error = TextsStrings::SaveFailed(request.textId, path, e);
        return result;
    }
}
