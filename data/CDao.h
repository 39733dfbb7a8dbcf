#pragma once
// The recordset over one text table of an interpretation-text database. A caller names a
// text by its kind (which table) and three numbers (the nine-digit text number) and gets
// title and text back as plain text, also when they are stored as RTF.
#include <memory>
#include <string>

#include "CDaoRecordset.h"
#include "KzTypes.h"

// The text number built last; the text-manager command hands it to the text editor.
extern std::string g_strLastTextId;

class CDao : public CDaoRecordset {
public:
    // Without a database the recordset opens the text database at once (GetDefaultDBName);
    // a missing or unreadable file throws CDaoException here.
    explicit CDao(CDaoDatabase* pDatabase = nullptr);
    ~CDao() override;

    // The active chart's text database while charts are open, else the global one.
    std::string GetDefaultDBName() override;
    // The same path without a recordset: for a window that reads and writes texts itself.
    static std::string ActiveTextDatabasePath();
    // The table of the text kind in brackets, "[AstroTexte]".
    std::string GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;

    // The table of the text kind: kinds 3 and 6 share TransitTexte; a kind outside 1..7
    // reads AstroTexte.
    std::string GetTableName() const;
    static std::string GetTableName(int kind);

    void SetKind(int kind) { m_nKind = kind; }
    int GetKind() const { return m_nKind; }

    // "%03d" of each number, one after another: (1, 2, 3) gives 001002003. Also stored in
    // g_strLastTextId.
    static std::string MakeTextId(int a, int b, int c);
    // "TextID = '001002003'".
    static std::string MakeTextIdFilter(int a, int b, int c);
    // Filters the recordset on the text number (bound as a parameter).
    void SetTextIdFilter(int a, int b, int c);
    void SelectText(int kind, int a, int b, int c);

    // The current row's title and text as plain UTF-8, as a reader sees them (StoredText::Shown).
    std::string GetTitlePlain() const;
    std::string GetTextPlain() const;

    std::string m_TextID;
    std::string m_Titel;
    std::string m_Text;

private:
    int m_nKind = 0;
    std::unique_ptr<CDaoDatabase> m_pOwnDb;
};
