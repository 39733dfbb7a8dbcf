#include "RichFileChooser.h"

#include <wx/filedlg.h>

namespace {

RichFileChooser& Chooser()
{
    static RichFileChooser chooser;
    return chooser;
}

std::optional<RichFile> AskUser(wxWindow* parent, bool save)
{
    const long style = save ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(parent, save ? "Exportieren" : "Importieren", "", "",
                        "RTF-Format (*.rtf)|*.rtf|Textdatei (*.txt)|*.txt", style);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return RichFile{dialog.GetPath().utf8_string(), dialog.GetFilterIndex() == 1};
}

}  // namespace

std::string CompleteExportName(const std::string& path, bool plainText)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.find('.') != std::string::npos)
        return path;
    return path + (plainText ? ".txt" : ".rtf");
}

std::optional<RichFile> ChooseRichFile(wxWindow* parent, bool save)
{
    return Chooser() ? Chooser()(parent, save) : AskUser(parent, save);
}

RichFileChooser SetRichFileChooser(RichFileChooser chooser)
{
    RichFileChooser old = std::move(Chooser());
    Chooser() = std::move(chooser);
    return old;
}
