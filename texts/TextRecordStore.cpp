/*
 * Saves a text by comparing three versions: the record as the view read it, the record as it is
 * now, and the one the view wants stored. Reconcile picks or merges the record to write and asks
 * the user where another copy got in between; WriteRecord turns the outcome into an update, an
 * insert or a delete. Save runs both in a loop: it asks outside the transaction, reads the record
 * again inside it, and starts over if that differs from what was asked about. An empty optional
 * stands for "no record" throughout.
 */
#include "TextRecordStore.h"

#include "CDao.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDaoTransaction.h"
#include "TextDatabaseSource.h"
#include "TextExcerpt.h"
#include "TextsStrings.h"

namespace {

using Record = std::optional<TextRecord>;

// Two absent records count as equal. Once has_value matches, testing a alone is enough before both
// are dereferenced.
bool Same(const Record& a, const Record& b)
{
    return a.has_value() == b.has_value() && (!a || (a->title == b->title && a->text == b->text));
}

// What the view asks to store: nothing for an emptied view.
Record Wanted(const TextSaveRequest& request)
{
    if (request.contentEmpty)
        return std::nullopt;
    return TextRecord{request.title, request.text};
}

// The text as the user knows it: its title, else its number.
std::string TextName(const TextSaveRequest& request, const TextAsRead* asRead, const Record& now)
{
    constexpr size_t kNameLength = 80;
    // The title in the database now comes first, then the one that was read, then the view's; a
    // title that reads as empty is passed over.
    for (const Record& r : {now, asRead ? *asRead : Record(), Wanted(request)})
        if (r && !TextExcerpt::OneLine(r->title).empty())
            return TextExcerpt::Start(TextExcerpt::OneLine(r->title), kNameLength);
    return request.textId;
}

// One line per field that changed, each showing where the versions differ.
std::string Changes(const Record& before, const TextRecord& now)
{
    constexpr size_t kShown = 60;
    std::string lines;
    const auto line = [&](const char* label, const std::string& from, const std::string& to) {
        if (from == to)
            return;
        const std::string fromLine = TextExcerpt::OneLine(from);
        const std::string toLine = TextExcerpt::OneLine(to);
        // The stored strings differ but read the same, so a pair of excerpts would show two equal
        // texts; the note says what changed instead.
        if (fromLine == toLine) {
            lines += std::string(label) + ": „" + TextExcerpt::Start(toLine, kShown) + "“ (" +
                     TextsStrings::kOnlyFormatChanged + ")\n";
            return;
        }
        const TextExcerpts shown = TextExcerpt::AroundDifference(fromLine, toLine, kShown);
        lines += std::string(label) + ": „" + shown.before + "“ → „" + shown.after + "“\n";
    };
    line("Titel", before ? before->title : std::string(), now.title);
    line("Text", before ? before->text : std::string(), now.text);
    return lines;
}

// The record to write over the one as it is now: the view's text, or with what another
// copy changed since the view read it kept, as the user answers.
Record Reconcile(const TextSaveRequest& request, const TextAsRead* asRead, const Record& now,
                 const TextChangedQuestion& ask, bool& keptTheirs)
{
    keptTheirs = false;
    Record toWrite = Wanted(request);
    // There is nothing to ask when the record is still as it was read, or when the other copy
    // already arrived at what the view wants.
    if (!asRead || Same(*asRead, now) || Same(toWrite, now))
        return toWrite;
    const Record& read = *asRead;
    const std::string name = TextName(request, asRead, now);
    const std::string question = now ? TextsStrings::TextChanged(name, Changes(read, *now))
                                     : TextsStrings::TextDeleted(name);
    // Without a callback the answer counts as KeepTheirs.
    if (ask && ask(question) == RowChangedAnswer::Overwrite)
        return toWrite;
    keptTheirs = true;
    if (!now || !toWrite || !read)
        return now;  // theirs as a whole: gone, or the view's text was to go, or both are new
    // A field the other copy changed wins over the view's, even if both changed it. Read title A
    // and text B, now A and C, in the view D and B: title D and text C are written.
    if (now->title != read->title)
        toWrite->title = now->title;
    if (now->text != read->text)
        toWrite->text = now->text;
    return toWrite;
}

// An absent record to write means delete, which comes to Nothing when the table has no such row.
TextSaveAction WriteRecord(CDaoDatabase& database, const TextSaveRequest& request, const Record& record)
{
    CDao rs(&database);
    rs.SetKind(request.textKind);
    rs.SetFilter("TextID = ?", {COleVariant(request.textId)});
    rs.Open();
    if (!record) {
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
    rs.m_Titel = record->title;
    rs.m_Text = record->text;
    rs.Update();
    return found ? TextSaveAction::Updated : TextSaveAction::Added;
}

}  // namespace

TextSaveResult TextRecordStore::Save(CDaoDatabase& database, const std::string& path,
                                     const TextSaveRequest& request, const TextAsRead* asRead,
                                     const TextChangedQuestion& ask)
{
    TextSaveResult result;
    try {
        // The question is asked with no lock held; should the record change once more
        // before the transaction, it is asked again about that.
        Record asked = asRead ? TextDatabaseSource::FindIn(database, request.textKind, request.textId) : Record();
        for (;;) {
            bool keptTheirs = false;
            const Record toWrite = Reconcile(request, asRead, asked, ask, keptTheirs);
            CDaoTransaction transaction(database);
            if (asRead) {
                // The question may have stood open for a long time, so the record is compared once
                // more before the write.
                Record now = TextDatabaseSource::FindIn(database, request.textKind, request.textId);
                if (!Same(now, asked)) {
                    transaction.Rollback();
                    asked = std::move(now);
                    continue;
                }
            }
            // Without asRead the write is not skipped, as asked was then not filled from the
            // database.
            result.action = asRead && Same(toWrite, asked)
                                ? TextSaveAction::Nothing
                                : WriteRecord(database, request, toWrite);
            transaction.Commit();
            result.stored = toWrite;
            result.keptTheirs = keptTheirs;
            return result;
        }
    } catch (const CDaoException& e) {
        // The action may already be set when Commit throws, so it is put back; stored is still
        // empty then.
        result.action = TextSaveAction::Nothing;
        result.error = TextsStrings::SaveFailed(TextName(request, asRead, std::nullopt), path, e);
    }
    return result;
}

// A failure to open the database is reported here; one during the save has already been turned
// into result.error by the other overload.
TextSaveResult TextRecordStore::Save(const std::string& path, const TextSaveRequest& request,
                                     const TextAsRead* asRead, const TextChangedQuestion& ask)
{
    try {
        CDaoDatabase database;
        database.Open(path, FALSE, FALSE, TextDatabaseConnect(path));
        return Save(database, path, request, asRead, ask);
    } catch (const CDaoException& e) {
        TextSaveResult result;
        result.error = TextsStrings::SaveFailed(TextName(request, asRead, std::nullopt), path, e);
        return result;
    }
}
