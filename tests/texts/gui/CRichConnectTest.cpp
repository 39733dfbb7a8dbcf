// Texts travel between the rich-text control, memory and files without losing their
// formatting, and a file that cannot be read or written leaves everything as it was.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/frame.h>
#include <wx/richtext/richtextctrl.h>

#include "CRichConnect.h"
#include "MessageCapture.h"
#include "RtfReader.h"
#include "WxTestLoop.h"

namespace {

namespace fs = std::filesystem;

class RichConnect : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_frame = new wxFrame(nullptr, wxID_ANY, "Text", wxDefaultPosition, wxSize(500, 300));
        s_ctrl = new wxRichTextCtrl(s_frame, wxID_ANY);
        kztest::PaintSeen drawn(s_ctrl);
        s_frame->Show();
        kztest::WaitUntil([&] { return drawn.Seen(); }, "the rich text control drawn");
        kztest::Settle();
    }
    static void TearDownTestSuite() { s_frame->Destroy(); }

    void SetUp() override { s_ctrl->Clear(); }

    wxRichTextCtrl& Ctrl() { return *s_ctrl; }
    std::string Text() { return Ctrl().GetValue().utf8_string(); }
    wxRichTextAttr StyleAt(long position)
    {
        wxRichTextAttr attr;  // a fresh one: the control adds to what it is given
        Ctrl().GetStyle(position, attr);
        return attr;
    }

    static wxFrame* s_frame;
    static wxRichTextCtrl* s_ctrl;
};

wxFrame* RichConnect::s_frame = nullptr;
wxRichTextCtrl* RichConnect::s_ctrl = nullptr;

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Bold, italic, colour, umlauts as Windows-1252 escapes, three alignments and a run in the
// program's symbol font, as a stored interpretation text has them. Each paragraph mark
// is in the format of the text before it: the control keeps no format for it.
const std::string kStyledText =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\fnil\\fcharset2 Glyphwerk;}}{\\colortbl ;\\red128\\green0\\blue0;}"
    "\\viewkind4\\uc1\\pard\\qc\\f0\\fs28\\b Die Sonne im L\\'f6wen\\par\r\n"
    "\\pard\\qr\\b0\\fs20 Zeichen: {\\f1\\fs24\\'41\\'42} und {\\i kursiv} \\'e4\\'f6\\'fc\\'df\\par\r\n"
    "\\pard\\cf1\\ul Ende\\par\r\n}";

TEST_F(RichConnect, StyledTextGoesInAndComesOutWithItsRuns)
{
    EXPECT_EQ(CRichConnect::LoadFromBuffer(Ctrl(), kRichFormatRtf, kStyledText), 51);
    EXPECT_EQ(Text(), "Die Sonne im Löwen\nZeichen: \uF041\uF042 und kursiv äöüß\nEnde");

    // The formats reached the control itself, where the user sees them.
    const wxRichTextAttr title = StyleAt(1);
    EXPECT_EQ(title.GetFontWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(title.GetFontSize(), 14);
    EXPECT_EQ(title.GetAlignment(), wxTEXT_ALIGNMENT_CENTRE);
    EXPECT_EQ(StyleAt(19).GetAlignment(), wxTEXT_ALIGNMENT_RIGHT);
    EXPECT_EQ(StyleAt(28).GetFontFaceName(), "Glyphwerk");  // the first glyph
    EXPECT_TRUE(StyleAt(39).GetFontStyle() == wxFONTSTYLE_ITALIC);  // "kursiv"
    const wxRichTextAttr end = StyleAt(47);
    EXPECT_TRUE(end.GetFontUnderlined());
    EXPECT_EQ(end.GetTextColour(), wxColour(128, 0, 0));

    // What comes out reads as what went in, the closing paragraph mark included; as
    // plain text the glyphs are the symbols the screen shows (opposition and square).
    EXPECT_EQ(ReadRtf(CRichConnect::SaveToBuffer(Ctrl(), kRichFormatRtf)), ReadRtf(kStyledText));
    EXPECT_EQ(CRichConnect::SaveToBuffer(Ctrl(), kRichFormatText),
              "Die Sonne im Löwen\r\nZeichen: \u260D\u25A1 und kursiv äöüß\r\nEnde");
}

TEST_F(RichConnect, LoadingIntoTheSelectionAddsWithoutReplacing)
{
    // How the text view puts a title, a blank line and the text together.
    EXPECT_EQ(CRichConnect::LoadFromBuffer(Ctrl(), kRichFormatRtf, "{\\rtf1{\\b Titel}\\par}"), 5);
    Ctrl().SetInsertionPointEnd();
    EXPECT_EQ(CRichConnect::LoadFromBuffer(Ctrl(), kRichFormatText | kRichSelectionOnly, "\r\n\r\n"), 2);
    Ctrl().SetInsertionPointEnd();
    EXPECT_EQ(CRichConnect::LoadFromBuffer(Ctrl(), kRichFormatText | kRichSelectionOnly,
                                           "Gef\xFChl\nzweite Zeile"), 19);
    EXPECT_EQ(Text(), "Titel\n\nGefühl\nzweite Zeile");

    // Nothing to load changes nothing, in either format.
    for (const int format : {kRichFormatText, kRichFormatRtf}) {
        Ctrl().SetInsertionPoint(2);
        EXPECT_EQ(CRichConnect::LoadFromBuffer(Ctrl(), format | kRichSelectionOnly, ""), 0);
        EXPECT_EQ(Text(), "Titel\n\nGefühl\nzweite Zeile");
    }

    // A selection is replaced, and saving the selection gives only it.
    Ctrl().SetSelection(0, 5);
    CRichConnect::LoadFromBuffer(Ctrl(), kRichFormatRtf | kRichSelectionOnly, "{\\rtf1{\\i Sonne}}");
    EXPECT_EQ(Text(), "Sonne\n\nGefühl\nzweite Zeile");
    Ctrl().SetSelection(0, 8);
    const RtfDocument selected =
        ReadRtf(CRichConnect::SaveToBuffer(Ctrl(), kRichFormatRtf | kRichSelectionOnly));
    EXPECT_EQ(selected.PlainText(), "Sonne\n\nG");
    EXPECT_TRUE(selected.runs.front().style.italic);
    EXPECT_EQ(CRichConnect::SaveToBuffer(Ctrl(), kRichFormatText | kRichSelectionOnly), "Sonne\r\n\r\nG");
}

// A file read into the selection is one undo step: undone, the text is as before, the
// replaced words included; redone, the import is back. A new content has nothing to undo.
TEST_F(RichConnect, WhatIsPutIntoTheSelectionIsOneUndoStep)
{
    CRichConnect::LoadFromBuffer(Ctrl(), kRichFormatText, "Die Sonne im Widder");
    EXPECT_FALSE(Ctrl().CanUndo());
    for (const int format : {kRichFormatText, kRichFormatRtf}) {
        SCOPED_TRACE(format);
        Ctrl().SetSelection(4, 9);
        const char* data = format == kRichFormatRtf ? "{\\rtf1{\\b Mond}\\par{\\i zweite}}" : "Mond\r\nzweite";
        CRichConnect::LoadFromBuffer(Ctrl(), format | kRichSelectionOnly, data);
        EXPECT_EQ(Text(), "Die Mond\nzweite im Widder");
        ASSERT_TRUE(Ctrl().CanUndo());
        Ctrl().Undo();
        EXPECT_EQ(Text(), "Die Sonne im Widder");
        EXPECT_FALSE(Ctrl().CanUndo());
        Ctrl().Redo();
        EXPECT_EQ(Text(), "Die Mond\nzweite im Widder");
        Ctrl().Undo();
    }
}

TEST_F(RichConnect, FilesThatCannotBeUsedLeaveEverythingAsItWas)
{
    const std::string dir = kztest::MakeTempDir("richconnect");
    CRichConnect::LoadFromBuffer(Ctrl(), kRichFormatText, "bleibt");

    EXPECT_EQ(CRichConnect::ImportFile(Ctrl(), kRichFormatRtf, dir + "/fehlt.rtf"), -2);
    EXPECT_EQ(CRichConnect::ImportFile(Ctrl(), kRichFormatText, dir), -2) << "a folder is no file";
    EXPECT_EQ(Text(), "bleibt");

    // A folder that cannot take files: one made read-only (no barrier for the superuser),
    // one that does not exist, and the kernel's own.
    const std::string readOnly = dir + "/schreibgeschuetzt";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    std::vector<std::string> targets = {dir + "/fehlt/x.rtf", "/proc/kairoscope.rtf"};
    if (::geteuid() != 0)
        targets.push_back(readOnly + "/x.rtf");
    for (const auto& target : targets) {
        EXPECT_EQ(CRichConnect::ExportFile(Ctrl(), kRichFormatRtf, target), -2) << target;
        EXPECT_FALSE(fs::exists(target)) << target;
    }
    fs::permissions(readOnly, fs::perms::owner_all);

    // A write-protected file keeps its content.
    const std::string kept = dir + "/geschuetzt.txt";
    std::ofstream(kept) << "alt";
    fs::permissions(kept, fs::perms::owner_read);
    if (::geteuid() != 0) {
        EXPECT_EQ(CRichConnect::ExportFile(Ctrl(), kRichFormatText, kept), -2);
        EXPECT_EQ(FileText(kept), "alt");
    }
}

TEST_F(RichConnect, FilesAreWrittenWholeAndReadBack)
{
    const std::string dir = kztest::MakeTempDir("richconnect");
    const std::string path = dir + "/Deutung.rtf";
    std::ofstream(path) << "ein alter Inhalt, viel länger als der neue, der ersetzt wird";
    // Not what a new file gets: readable for the group only.
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, shared);
    CRichConnect::LoadFromBuffer(Ctrl(), kRichFormatRtf, kStyledText);

    EXPECT_EQ(CRichConnect::ExportFile(Ctrl(), kRichFormatRtf, path), 0);
    // The file is the text with its formats, the glyphs as the symbols they stand for.
    const std::string file = FileText(path);
    RtfDocument expected = ReadRtf(CRichConnect::SaveToBuffer(Ctrl(), kRichFormatRtf));
    for (RtfRun& run : expected.runs) {
        if (run.text == "\uF041\uF042") {
            run.text = "\u260D\u25A1";
            run.style.charset = 0;
        }
    }
    EXPECT_EQ(ReadRtf(file), expected) << file;
    EXPECT_EQ(fs::status(path).permissions(), shared) << "the replaced file keeps its permissions";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file stays behind";

    Ctrl().Clear();
    EXPECT_EQ(CRichConnect::ImportFile(Ctrl(), kRichFormatRtf, path),
              static_cast<long>(fs::file_size(path)));
    EXPECT_EQ(CRichConnect::SaveToBuffer(Ctrl(), kRichFormatRtf), file) << "the file reads back as written";

    const std::string txt = dir + "/Deutung.txt";
    EXPECT_EQ(CRichConnect::ExportFile(Ctrl(), kRichFormatText, txt), 0);
    // The glyphs of the symbol font as the symbols they stand for: a text file has no fonts.
    EXPECT_EQ(FileText(txt), "Die Sonne im Löwen\r\nZeichen: \u260D\u25A1 und kursiv äöüß\r\nEnde");
}

}  // namespace
