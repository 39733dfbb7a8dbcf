#include "ChartTextSource.h"

#include "CDao.h"
#include "ChartDocState.h"
#include "ProgramState.h"
#include "RtfPlainText.h"
#include "TextDatabaseSource.h"

std::string ChartTextSource::Describe() const
{
    return m_doc.m_strTxtDb.empty() ? GetDefaultTextDatabasePath() : m_doc.m_strTxtDb;
}

std::optional<TextRecord> ChartTextSource::Find(int textKind, const std::string& textId)
{
    TextDatabaseSource file(Describe());
    return file.Find(textKind, textId);
}

std::optional<TextRecord> ChartTextSource::FindPlain(int textKind, const std::array<int, 3>& key)
{
    std::optional<TextRecord> found = Find(textKind, CDao::MakeTextId(key[0], key[1], key[2]));
    if (found)
        for (std::string* value : {&found->title, &found->text})
            if (IsRtfText(*value))
                *value = RtfToPlainText(*value);
    return found;
}
