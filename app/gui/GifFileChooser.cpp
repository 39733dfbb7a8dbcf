/*
 * Asks for the GIF path through a replaceable function held in Asker(), and shows the wxWidgets
 * save dialog while that function is empty.
 */
#include "GifFileChooser.h"

#include <wx/filedlg.h>

namespace {

GifFileAsker& Asker()
{
    // Built on first use, so it exists even for a caller during static initialisation.
    static GifFileAsker asker;
    return asker;
}

}  // namespace

std::optional<std::string> AskGifFileName(wxWindow* parent, const std::string& proposed)
{
    if (Asker())
        return Asker()(parent, proposed);
    wxFileDialog dialog(parent, wxString::FromUTF8("Export Graphik"), wxEmptyString,
                        wxString::FromUTF8(proposed), "GIF Format (*.gif)|*.gif",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath().utf8_string();
}

void SetGifFileAsker(GifFileAsker asker) { Asker() = std::move(asker); }
