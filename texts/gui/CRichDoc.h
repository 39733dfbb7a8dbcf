#pragma once
// The document of the text window. It writes no file of its own: saving it writes the
// shown text into the text database, and closing a changed one offers to save it there
// (an export, which has no record, to export it to a file).
#include <wx/docview.h>

class CRichEditView;

class CRichDoc : public wxDocument {
public:
    // The framework's save: the text into the database (after "Speichern"); false when
    // the user cancelled or the database refused it.
    bool Save() override;
    bool OnSaveDocument(const wxString& path) override;
    // Closing a changed text: asked as when turning to another text; "Ja" saves (or
    // exports) and closes only when that worked, "Nein" closes, "Abbrechen" keeps it.
    bool OnSaveModified() override;
    // Changed also by typing and formatting in the view.
    bool IsModified() const override;
    void Modify(bool modified) override;

private:
    CRichEditView* View() const;

    wxDECLARE_DYNAMIC_CLASS(CRichDoc);
};
