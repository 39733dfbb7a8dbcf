#include "CRichConnect.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/richtext/richtextctrl.h>

#include "GlyphSymbols.h"
#include "RichTextRuns.h"
#include "RtfReader.h"
#include "RtfWriter.h"
#include "TextEncoding.h"

namespace {

bool SelectionOnly(int format) { return (format & kRichSelectionOnly) != 0; }
bool IsRtf(int format) { return (format & ~kRichSelectionOnly) == kRichFormatRtf; }

// Plain text as the control keeps it: UTF-8 (or a Windows file's bytes), any line end
// made a paragraph end.
wxString PlainText(std::string_view data)
{
    const std::string text = ToUtf8(data);
    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        lines += text[i] == '\r' ? '\n' : text[i];
    }
    return wxString::FromUTF8(lines);
}

// Plain text takes the control's current format, as typed text does.
long WritePlainText(wxRichTextCtrl& ctrl, std::string_view data)
{
    const wxString text = PlainText(data);
    if (!text.empty())
        ctrl.WriteText(text);
    return static_cast<long>(text.length());
}

// The runs of the content, or of the selection.
RtfDocument RunsOf(wxRichTextCtrl& ctrl, bool selection)
{
    if (!selection)
        return RichTextRuns::Read(ctrl);
    if (!ctrl.HasSelection())
        return RtfDocument{};
    return RichTextRuns::Read(ctrl, ctrl.GetInternalSelectionRange());
}

std::string CrLf(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

bool ReadWholeFile(const wxString& path, std::string& data)
{
    struct stat info{};
    if (::stat(path.fn_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    std::ifstream in(path.fn_str(), std::ios::binary);
    if (!in)
        return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteAll(int fd, const std::string& data)
{
    for (size_t done = 0; done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The file is written beside its place and only then put there, so a failure midway
// leaves the old file (or none) and no half-written one.
bool ReplaceFile(const std::string& path, const std::string& data)
{
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        return false;  // a write-protected file stays as it is
    struct stat old{};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    const std::string temp = path + ".~" + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // A replaced file keeps the permissions the user gave the old one.
    const bool kept = !replacing || ::fchmod(fd, old.st_mode & 07777) == 0;
    const bool written = kept && WriteAll(fd, data) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && std::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temp.c_str());
    return false;
}

}  // namespace

long CRichConnect::LoadFromBuffer(wxRichTextCtrl& ctrl, int format, std::string_view data)
{
    ctrl.Freeze();
    // New content starts afresh; text put into the selection (an import) is one step
    // that "Rückgängig" takes back whole.
    const bool replaceAll = !SelectionOnly(format);
    if (replaceAll)
        ctrl.BeginSuppressUndo();
    else
        ctrl.BeginBatchUndo("Import");
    if (replaceAll) {
        ctrl.Clear();
    } else if (ctrl.HasSelection()) {
        const long start = ctrl.GetSelectionRange().GetStart();
        ctrl.DeleteSelection();
        ctrl.SetInsertionPoint(start);
    }
    const long written = IsRtf(format) ? RichTextRuns::Write(ctrl, ReadStoredRtf(data))
                                       : WritePlainText(ctrl, data);
    if (replaceAll) {
        ctrl.EndSuppressUndo();
        // The steps of the old content would undo into the new one.
        ctrl.GetCommandProcessor()->ClearCommands();
    } else
        ctrl.EndBatchUndo();
    ctrl.Thaw();
    return written;
}

std::string CRichConnect::SaveToBuffer(wxRichTextCtrl& ctrl, int format)
{
    const RtfDocument runs = RunsOf(ctrl, SelectionOnly(format));
    // Plain text keeps what the screen shows: a symbol set in the symbol font is the
    // symbol, not the letter typed for it.
    return IsRtf(format) ? WriteStoredRtf(runs) : CrLf(ShownText(runs));
}

long CRichConnect::ImportFile(wxRichTextCtrl& ctrl, int format, const wxString& path)
{
    std::string data;
    if (!ReadWholeFile(path, data))
        return -2;
    LoadFromBuffer(ctrl, format, data);
    return static_cast<long>(data.size());
}

int CRichConnect::ExportFile(wxRichTextCtrl& ctrl, int format, const wxString& path)
{
    // A file goes to other programs, where the symbol font may be missing: its glyphs go
    // out as the symbols, digits and marks they stand for, so the file reads in any editor
    // and word processor.
    const std::string data = IsRtf(format)
        ? WriteStoredRtf(WithStandardGlyphs(RunsOf(ctrl, SelectionOnly(format)), RtfCharStyle{}))
        : WithStandardGlyphs(SaveToBuffer(ctrl, format));
    return ReplaceFile(std::string(path.fn_str()), data) ? 0 : -2;
}
