#include "RichFileChooser.h"

#include <sys/stat.h>

#include <wx/filedlg.h>

#include "FormatText.h"
#include "MessageBox.h"

namespace {

RichFileChooser& Chooser()
{
    static RichFileChooser chooser;
    return chooser;
}

std::optional<RichFile> AskUser(wxWindow* parent, bool save)
{
    // The dialog does not ask before replacing: it would ask about the name as typed,
    // before the extension is added.
    const long style = save ? wxFD_SAVE : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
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
    std::optional<RichFile> file = Chooser() ? Chooser()(parent, save) : AskUser(parent, save);
    if (!file || !save)
        return file;
    // The name is completed first, so that the question names the file that would go.
    file->path = CompleteExportName(file->path, file->plainText);
    struct stat info{};
    if (::stat(file->path.c_str(), &info) == 0 &&
        KzMessageBox(FormatText("Die Datei\n%s\nbesteht bereits. Ersetzen?", file->path), "Exportieren",
                     MB_YESNO | MB_ICONQUESTION) != IDYES)
        return std::nullopt;
    return file;
}

RichFileChooser SetRichFileChooser(RichFileChooser chooser)
{
    RichFileChooser old = std::move(Chooser());
    Chooser() = std::move(chooser);
    return old;
}
