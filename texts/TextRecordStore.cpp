#include "TextRecordStore.h"

#include "CDao.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDaoTransaction.h"
#include "RtfReader.h"
#include "TextDatabaseSource.h"
#include "TextsStrings.h"

namespace {

using Record = std::optional<TextRecord>;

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

// A stored value as the user reads it: plain, on one line, cut after a few words.
std::string Readable(const std::string& value, size_t limit)
{
    std::string plain = IsRtfText(value) ? RtfToPlainText(value) : value;
    for (char& c : plain)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    const size_t first = plain.find_first_not_of(' ');
    plain = first == std::string::npos ? std::string() : plain.substr(first, plain.find_last_not_of(' ') - first + 1);
    if (plain.size() <= limit)
        return plain;
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(plain[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a character
    return plain.substr(0, cut) + "…";
}

// The text as the user knows it: its title, else its number.
std::string TextName(const TextSaveRequest& request, const TextAsRead* asRead, const Record& now)
{
    for (const Record& r : {now, asRead ? *asRead : Record(), Wanted(request)})
        if (r && !Readable(r->title, 80).empty())
            return Readable(r->title, 80);
    return request.textId;
}

std::string Changes(const Record& before, const TextRecord& now)
{
    constexpr size_t kShown = 60;
    std::string lines;
    const auto line = [&](const char* label, const std::string& from, const std::string& to) {
        if (from != to)
            lines += std::string(label) + ": „" + Readable(from, kShown) + "“ → „" + Readable(to, kShown) + "“\n";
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
    if (!asRead || Same(*asRead, now) || Same(toWrite, now))
        return toWrite;
    const Record& read = *asRead;
    const std::string name = TextName(request, asRead, now);
    const std::string question = now ? TextsStrings::TextChanged(name, Changes(read, *now))
                                     : TextsStrings::TextDeleted(name);
    if (ask && ask(question) == RowChangedAnswer::Overwrite)
        return toWrite;
    keptTheirs = true;
    if (!now || !toWrite || !read)
        return now;  // theirs as a whole: gone, or the view's text was to go, or both are new
    if (now->title != read->title)
        toWrite->title = now->title;
    if (now->text != read->text)
        toWrite->text = now->text;
    return toWrite;
}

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
                Record now = TextDatabaseSource::FindIn(database, request.textKind, request.textId);
                if (!Same(now, asked)) {
                    transaction.Rollback();
                    asked = std::move(now);
                    continue;
                }
            }
            result.action = asRead && Same(toWrite, asked)
                                ? TextSaveAction::Nothing
                                : WriteRecord(database, request, toWrite);
            transaction.Commit();
            result.stored = toWrite;
            result.keptTheirs = keptTheirs;
            return result;
        }
    } catch (const CDaoException& e) {
        result.action = TextSaveAction::Nothing;
        result.error = TextsStrings::SaveFailed(TextName(request, asRead, std::nullopt), path, e);
    }
    return result;
}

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
