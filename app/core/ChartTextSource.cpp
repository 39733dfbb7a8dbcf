/*
 * Find builds its reader on the path Describe returns, so the database named and the one searched
 * are the same.
 */
#include "ChartTextSource.h"

#include "ChartDocState.h"
#include "ProgramState.h"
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
