#pragma once
// The view of the text window: the editor of one interpretation text. It opens on the
// meaning of the Sun; the user edits the text, sets fonts, bold, italic and alignment,
// saves it back into the text database, exports it to a file or imports one. Printing
// prints a copy: the text on screen keeps its formats, its undo steps and its state.
#include <string>

#include <wx/docview.h>

class CRichView;
class wxPrintout;

class CRichEditView : public wxView {
public:
    // The commands of the text window.
    static constexpr int kSave = 32773;
    static constexpr int kExport = 3066;
    static constexpr int kImport = 32842;
    static constexpr int kFont = 57696;
    static constexpr int kAlignLeft = 32859;
    static constexpr int kAlignCentre = 32860;
    static constexpr int kAlignRight = 32858;
    static constexpr int kBold = 32793;
    static constexpr int kItalic = 32794;
    // The chart window's text/graphic switch: nothing to switch while this view is active.
    static constexpr int kTextGraphicMode = 32866;

    // The toolkit's id of a command of the text window ("Schrift" is the toolkit's own).
    static int WxId(int command);
    static int CommandOf(int wxId);

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;
    wxPrintout* OnCreatePrintout() override;

    CRichView* Editor() const { return m_pEditor; }
    // The text database the window reads and writes.
    const std::string& DatabasePath() const { return m_strDatabase; }

    // The text of that number in the window; a database that cannot be read is told the
    // user in German and the window keeps its text.
    bool ShowText(int textKind, const std::string& textId);
    // An interpretation export in the window, under that title. Until it is written to a
    // file, "Speichern" writes it to a file too: it has no record in the database.
    void ShowExport(const std::string& rtf, const std::string& title);
    bool HoldsExport() const { return m_bExportDocument; }
    // "Speichern": the format asked, then the text into the database; false when the user
    // cancelled, nothing was loaded, or the database refused it (told the user).
    bool SaveToDatabase();
    // "Export": the text into a file the user chooses; false when cancelled or the file
    // could not be written (told the user). A written file leaves the text unmodified.
    bool ExportToFile();
    // "Import": a file into the selection; a file that cannot be read is told the user.
    bool ImportFromFile();

private:
    void OnCommand(wxCommandEvent& event);
    void OnFont();
    void OnAlign(int command);
    void OnStyleChanged(wxEvent& event);

    CRichView* m_pEditor = nullptr;
    std::string m_strDatabase;
    bool m_bExportDocument = false;

    wxDECLARE_DYNAMIC_CLASS(CRichEditView);
};
