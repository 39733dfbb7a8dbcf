#pragma once
// The rich-text view of the interpretation texts. In the chart window (window id 50)
// it stands in place of the chart picture in text mode and shows the text of
// the factor the user chose in the data pane, and the user may edit and save that text
// there; in the text window it is the editor whose text is saved back into the text
// database or exported to a file.
#include <functional>
#include <optional>
#include <string>

#include <wx/richtext/richtextctrl.h>

#include "TextRecordStore.h"

class CChartDocument;
class TextSource;

class CRichView : public wxRichTextCtrl {
public:
    static constexpr int kChartChildId = 50;

    CRichView(wxWindow* parent, const wxRect& rect, wxWindowID id = kChartChildId, bool readOnly = true);

    void SetDocument(CChartDocument* doc) { m_pDoc = doc; }
    CChartDocument* Document() const { return m_pDoc; }

    // The text of that number in the text kind's table: its title, an empty line and the
    // text, each as plain text or RTF as stored. When the table has no row: with a
    // factor's name, that name and the note that no text is stored for it (as the data
    // pane shows it), read-only until the user starts typing the missing text, which then
    // starts on an empty view; without one, an empty view. A text database that cannot be
    // read throws (CDaoException) and leaves the view as it was. The view is then
    // unchanged in the user's eyes: not modified, no undo.
    void LoadText(TextSource& texts, int textKind, const std::string& textId, const std::string& factorName = {});
    // Whether the note on a missing text is shown in place of one.
    bool ShowsNoTextNote() const { return m_bNoTextNote; }
    int TextKind() const { return m_nTextKind; }
    // The number of the text shown; empty before the first load and while the view shows
    // what no record holds (an export).
    const std::string& TextId() const { return m_strTextId; }
    void ForgetText() { m_strTextId.clear(); }
    // In place of a text that could not be read: the reason, read-only, with no number,
    // so that nothing is typed that no record could take. The next text that loads is
    // editable again where the view edits.
    void ShowUnreadable(const std::string& reason);
    // The text of that number as LoadText shows it; when the text database cannot be
    // read, the reason is told the user in German and shown in place of the text
    // (ShowUnreadable): the view never keeps the text chosen before under the choice made
    // now. False then.
    bool ShowTextOrWhy(TextSource& texts, int textKind, const std::string& textId,
                       const std::string& factorName = {});

    // The shown text as the save writes it: the first line the title, the rest from its
    // first character after the line ends the text, both as RTF or as plain text (the
    // symbol font's glyphs as the standard symbols the screen shows, in the form a text
    // table keeps plain text: StoredText). The selection stays as the user left it.
    TextSaveRequest MakeSaveRequest(bool plainText);
    // After a save or an export: what is shown is what is stored.
    void MarkSaved();
    // The shown text into the text database at path under its text kind and number;
    // false when nothing was loaded or the database refused it (told the user in German,
    // the record left as it was). When another copy changed the record since it was
    // shown, the user is asked first; kept, the other copy's text is shown.
    bool WriteToDatabase(const std::string& path);

    // In the chart window: the shown text becomes editable; Ctrl+B, Ctrl+I and Ctrl+U set
    // bold, italic and underline, and Ctrl+S or the save command writes it into the
    // database databasePath names at that moment (the chart's text database may change
    // meanwhile).
    void EditInChart(std::function<std::string()> databasePath);
    // "Speichern" of the chart window: the format asked (dialog 210), then the save;
    // false when cancelled, nothing was loaded or the database refused it.
    bool SaveAsked();
    // A command of the chart window's menu or toolbar on this text: "Speichern" or one of
    // the formatting commands; false for any other.
    bool RunChartCommand(int command);
    // Before the chart window leaves the text: a changed text saved, dropped or kept as
    // the user answers; false when it stays. On "Nein" showStored puts the stored text
    // back, so that the dropped words do not stay on screen as if kept.
    bool MayLeave(const std::function<void()>& showStored = {});
    // Leaving the text now would ask about it.
    bool AsksBeforeLeaving() const;

    // Lays the text out as the control does, through a drawing context that takes the
    // display's resolution from GetDPI below: the control's own asks the display for it
    // several times a paragraph, each a round trip to the X server, which made a long text
    // hold the window for seconds.
    bool LayoutContent(bool onlyVisibleRect = false) override;
    // The display's resolution, asked of the display once and again only when it changes.
    wxSize GetDPI() const override;

private:
    // The runs of the paragraphs to be laid out cut into the pieces the toolkit measures
    // and draws well: each stretch of right-to-left words apart (drawn with the German
    // words, it would turn the whole line around) and none so long that its positions
    // overflow (a paragraph of some hundred thousand letters would not wrap).
    void CutIntoPieces();
    std::string SaveRange(long from, long to, int format);
    // The record's title, an empty line and its text; for none the note on the missing
    // text when the factor is named, else an empty view.
    void ShowRecord(const std::optional<TextRecord>& row, const std::string& factorName = {});
    // The note on a missing text gives way to an empty view that takes the user's typing.
    void DropNoTextNote();
    void OnChartKey(wxKeyEvent& event);

    CChartDocument* m_pDoc = nullptr;
    int m_nTextKind = 0;
    std::string m_strTextId;
    bool m_bEditable;
    bool m_bNoTextNote = false;
    std::function<std::string()> m_databasePath;
    // The record as last read or saved: a save asks before it overwrites another copy's
    // change made since.
    std::optional<TextRecord> m_loaded;
    mutable wxSize m_dpi;  // the display's resolution once asked
};
