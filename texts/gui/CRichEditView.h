#pragma once
// The view of the text window: the editor of one interpretation text. The "Texte" menu's
// sections and chart kinds and the three lists choose the text, first the meaning of the
// Sun; the user edits the text, sets fonts, bold, italic and alignment, saves it back into
// the text database, exports it to a file or imports one. A changed text is not dropped
// unasked when the user turns to another one. Printing prints a copy: the text on screen
// keeps its formats, its undo steps and its state.
#include <functional>
#include <string>

#include <wx/docview.h>

#include "ChangedTextLeave.h"
#include "RichFormatCommands.h"
#include "TextSelection.h"

class CRichView;
class wxPrintout;

class CRichEditView : public wxView {
public:
    // The commands of the text window.
    static constexpr int kSave = 32773;
    static constexpr int kExport = 3066;
    static constexpr int kImport = 32842;
    // The formatting commands are those of every text editor of the program.
    static constexpr int kFont = RichFormatCommands::kFont;
    static constexpr int kAlignLeft = RichFormatCommands::kAlignLeft;
    static constexpr int kAlignCentre = RichFormatCommands::kAlignCentre;
    static constexpr int kAlignRight = RichFormatCommands::kAlignRight;
    static constexpr int kBold = RichFormatCommands::kBold;
    static constexpr int kItalic = RichFormatCommands::kItalic;
    static constexpr int kUnderline = RichFormatCommands::kUnderline;
    static constexpr int kStrikeOut = RichFormatCommands::kStrikeOut;
    static constexpr int kColour = RichFormatCommands::kColour;
    // The chart window's text/graphic switch: nothing to switch while this view is active.
    static constexpr int kTextGraphicMode = 32866;

    // The "Texte" menu: the sections Planeten, Aspekte, Häuser, Zodiak, and the kinds
    // Radix, Solar, Lunar, Kombin-Komposit, Synastrie, Transit, Sekundär-Direktionen.
    static constexpr int kSectionCommands[TextSelection::kSections] = {32844, 32843, 32845, 32846};
    static constexpr int kKindCommands[TextSelection::kKinds] = {32847, 32848, 32849, 32850, 32851, 32852, 32879};

    // The choice of the text, kept from one text window to the next as the program runs.
    static TextSelection& Selection();

    // The toolkit's id of a command of the text window ("Schrift" is the toolkit's own).
    static int WxId(int command);
    static int CommandOf(int wxId);

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    // The "Texte" menu stands in the menu bar while the window is in front.
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
    wxPrintout* OnCreatePrintout() override;

    CRichView* Editor() const { return m_pEditor; }
    // The text database the window reads and writes.
    const std::string& DatabasePath() const { return m_strDatabase; }

    // The text of that number in the window; a database that cannot be read is told the
    // user in German and the window shows the reason in place of a text, read-only, as the
    // chart window's text mode does: nothing of the text shown before stays under the
    // choice made now. A number the database has no text for shows the factor's name and
    // the note the data pane shows, until the user starts writing the missing text.
    void ShowText(int textKind, const std::string& textId, const std::string& factorName);
    // An interpretation export in the window, under that title. Until it is written to a
    // file, "Speichern" writes it to a file too: it has no record in the database.
    void ShowExport(const std::string& rtf, const std::string& title);
    bool HoldsExport() const { return m_bExportDocument; }
    // "Speichern": the format asked, then the text into the database; false when the user
    // cancelled, nothing was loaded, or the database refused it (told the user).
    bool SaveToDatabase();
    // "Export": the text (only the selection, when there is one and wholeText is false)
    // into a file the user chooses; false when cancelled or the file could not be written
    // (told the user). Only an export written whole counts as kept: a database text
    // stays changed until it is saved into the database or dropped.
    bool ExportToFile(bool wholeText = false);
    // "Import": a file into the selection, one step of "Rückgängig"; a file that cannot
    // be read is told the user.
    bool ImportFromFile();
    // Before the text is left (another text, the window closed): a changed text saved,
    // exported, dropped or kept as the user answers; false when it stays.
    bool MayLeaveText();

private:
    void OnCommand(wxCommandEvent& event);
    void OnTextCommand(wxCommandEvent& event);
    void OnUpdateTextCommand(wxUpdateUIEvent& event);
    void OnListChosen(wxCommandEvent& event);
    // Turns to the text the changed choice names, once a changed text may be left; false
    // when the user keeps the text (the lists show it again).
    bool TurnTo(const std::function<void(TextSelection&)>& change);
    ChangedTextLeave::Home Home() const;
    void DropChanges();
    void LayOutLists();
    void ShowChosenText();
    void OnStyleChanged(wxEvent& event);

    CRichView* m_pEditor = nullptr;
    std::string m_strDatabase;
    // The factor's name of the text shown, for its note when "Nein" finds no text stored.
    std::string m_strShownName;
    bool m_bExportDocument = false;

    wxDECLARE_DYNAMIC_CLASS(CRichEditView);
};
