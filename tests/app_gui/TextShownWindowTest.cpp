// Texts as the chart window's text mode shows them, read where they land (the view's
// text and its pixels on screen, the windows left open) under Xvfb, driven as a user
// would: a paragraph of 260 KB without a break wraps within the view, a paragraph that
// begins with a Hebrew word reads left to right, a factor without a text says so as the
// data pane does (in the text window too), and Ctrl+F4 closes the window also while a
// text has the keys.
// Screenshots at two sizes.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "AppTestSupport.h"
#include "CChartCanvas.h"
#include "CDataPageTree.h"
#include "CKairoscopeDoc.h"
#include "CKairoscopeView.h"
#include "CMainFrame.h"
#include "CRichEditView.h"
#include "CRichEditFrame.h"
#include "CRichView.h"
#include "KzCommandIds.h"
#include "ProgramState.h"
#include "SettingValues.h"
#include "TextWindowsTestSupport.h"
#include "TextsStrings.h"
#include "WxTestLoop.h"

namespace {

using kztest::TextWindows;

constexpr int kVenus = 3;
constexpr int kJupiter = 5;
constexpr int kSaturn = 6;

// The view as the screen shows it now, its client area only.
wxImage ShownPixels(wxWindow* view, const std::string& name)
{
    view->Refresh();
    view->Update();
    kztest::Settle();
    const std::string path = TextWindows::kShots + "/" + name + ".png";
    const wxPoint origin = view->ClientToScreen(wxPoint(0, 0));
    const wxSize size = view->GetClientSize();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    if (kztest::ScreenShot(origin.x, origin.y, size.x, size.y, path))
        image.LoadFile(path, wxBITMAP_TYPE_PNG);
    return image;
}

bool Inked(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
}

// The bands of rows that hold ink: the lines of text on screen, top to bottom.
struct Band {
    int top;
    int bottom;  // inclusive
};

std::vector<Band> InkedBands(const wxImage& image)
{
    std::vector<Band> bands;
    bool inBand = false;
    for (int y = 0; y < image.GetHeight(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.GetWidth() && !ink; ++x)
            ink = Inked(image, x, y);
        if (ink && !inBand)
            bands.push_back({y, y});
        if (ink)
            bands.back().bottom = y;
        inBand = ink;
    }
    return bands;
}

// The height of the ink in a few columns of a band, from its first or last inked column:
// a letter there is tall, a full stop a dot.
int InkHeightAtEnd(const wxImage& image, const Band& band, bool left)
{
    int first = -1;
    for (int i = 0; i < image.GetWidth() && first < 0; ++i) {
        const int x = left ? i : image.GetWidth() - 1 - i;
        for (int y = band.top; y <= band.bottom && first < 0; ++y)
            if (Inked(image, x, y))
                first = x;
    }
    if (first < 0)
        return 0;
    int top = band.bottom + 1;
    int bottom = band.top - 1;
    for (int i = 0; i < 3; ++i) {
        const int x = left ? first + i : first - i;
        for (int y = band.top; y <= band.bottom; ++y)
            if (Inked(image, x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return bottom - top + 1;
}

CRichView* ChartTextOf(CKairoscopeDoc* doc)
{
    kztest::ChooseFromMenu(ID_TEXT_GRAPHIC_MODE);
    return doc->m_pChartView->RichView();
}

// The text stored under the body's meaning, and that body clicked in the tree of a chart
// in text mode: the chart view's text, null when the chart or its view did not open.
CRichView* StoredAndClicked(int body, const char* title, const std::string& text)
{
    const std::string textId = (body < 9 ? "00" : "0") + std::to_string(body + 1) + "000000";
    TextWindows::AddText(0, textId.c_str(), title, text.c_str());
    IE = 0;
    CKairoscopeDoc* doc = TextWindows::Open();
    CRichView* rich = doc ? ChartTextOf(doc) : nullptr;
    if (!rich)
        return nullptr;
    TextWindows::ClickTreeNode(doc, body);
    return rich->TextId() == textId ? rich : nullptr;
}

// A paragraph of 260 KB without a break, clicked in the tree: wrapped into lines within
// the view's width, a scroll bar to reach the rest; on screen the view shows lines of
// text from top to bottom, none running past the right edge.
TEST_F(TextWindows, ALongParagraphWithoutABreakWrapsWithinTheView)
{
    std::string paragraph;
    while (paragraph.size() < 260 * 1024)
        paragraph += "Die Venus im Stier liebt Beständigkeit, Genuss und die schönen Dinge des Lebens. ";
    CRichView* rich = StoredAndClicked(kVenus, "Venus", paragraph);
    ASSERT_NE(rich, nullptr);
    ASSERT_GT(rich->GetLastPosition(), 250000);
    for (const wxSize area : {wxSize(1000, 640), wxSize(760, 520)}) {
        SCOPED_TRACE(area.x);
        kztest::SizeChartArea(area.x, area.y);
        kztest::Settle();
        const int width = rich->GetClientSize().x;
        const auto* body = wxDynamicCast(rich->GetBuffer().GetChildren().GetLast()->GetData(), wxRichTextParagraph);
        ASSERT_NE(body, nullptr);
        EXPECT_GT(body->GetLines().size(), 1000u);
        for (const wxRichTextLine* line : body->GetLines())
            ASSERT_LE(body->GetPosition().x + line->GetPosition().x + line->GetSize().x, width);
        EXPECT_LE(rich->GetVirtualSize().x, width);
        EXPECT_GT(rich->GetVirtualSize().y, 100 * rich->GetClientSize().y);
        EXPECT_TRUE(rich->HasScrollbar(wxVERTICAL));

        const wxImage shown = ShownPixels(rich, "long-paragraph-" + std::to_string(area.x));
        ASSERT_TRUE(shown.IsOk());
        EXPECT_GE(InkedBands(shown).size(), static_cast<size_t>(shown.GetHeight() / 40));
        Shot("long-paragraph-window-" + std::to_string(area.x));
    }
    kztest::SizeChartArea(1000, 640);
}

// "שלום steht am Anfang dieser Zeile.": on screen the line begins with the Hebrew word
// (its last letter, a tall one, leftmost) and ends with the full stop at the right, as
// the printout shows it, not turned around with the full stop first.
TEST_F(TextWindows, AParagraphThatBeginsInHebrewReadsLeftToRight)
{
    CRichView* rich = StoredAndClicked(kJupiter, "Jupiter", "שלום steht am Anfang dieser Zeile.");
    ASSERT_NE(rich, nullptr);
    ASSERT_EQ(rich->GetValue(), wxString::FromUTF8("Jupiter\n\nשלום steht am Anfang dieser Zeile."));
    for (const wxSize area : {wxSize(1000, 640), wxSize(760, 520)}) {
        SCOPED_TRACE(area.x);
        kztest::SizeChartArea(area.x, area.y);
        kztest::Settle();
        const wxImage shown = ShownPixels(rich, "hebrew-first-" + std::to_string(area.x));
        ASSERT_TRUE(shown.IsOk());
        const std::vector<Band> bands = InkedBands(shown);
        ASSERT_EQ(bands.size(), 2u) << "the title and the line";
        const Band line = bands.back();
        const int left = InkHeightAtEnd(shown, line, true);
        const int right = InkHeightAtEnd(shown, line, false);
        EXPECT_GT(left, 2 * right) << "left " << left << ", right " << right;
        Shot("hebrew-first-window-" + std::to_string(area.x));
    }
    kztest::SizeChartArea(1000, 640);
}

// The note on a missing text as the data pane's column shows it, read-only and unchanged,
// on screen: the name and the note's three lines; screenshots at two sizes.
void ExpectNoteShown(CRichView* view, const wxString& column, const std::string& shot)
{
    EXPECT_EQ(view->GetValue(), column);
    EXPECT_TRUE(view->ShowsNoTextNote());
    EXPECT_FALSE(view->IsEditable());
    EXPECT_FALSE(view->IsModified());
    const wxImage shown = ShownPixels(view, shot);
    ASSERT_TRUE(shown.IsOk());
    EXPECT_EQ(InkedBands(shown).size(), 4u) << "the name and the note's three lines";
    TextWindows::Shot(shot + "-1000x640");
    kztest::SizeChartArea(760, 520);
    TextWindows::Shot(shot + "-760x520");
    kztest::SizeChartArea(1000, 640);
}

// Saturn has no text: the chart view shows its name and the note the data pane's own
// column shows, read-only until the user writes; typing then starts the missing text on
// an empty view.
TEST_F(TextWindows, AFactorWithoutATextShowsTheNoteOfTheDataPane)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ClickTreeNode(doc, kSaturn);
    const wxString column = Tree(doc).GetTextView()->GetValue();
    ASSERT_EQ(column, wxString::FromUTF8(std::string("Saturn\n\n") + TextsStrings::kNoTextBody));

    CRichView* rich = ChartTextOf(doc);
    ASSERT_NE(rich, nullptr);
    ClickTreeNode(doc, kMars);
    ClickTreeNode(doc, kSaturn);
    ExpectNoteShown(rich, column, "no-text-note");

    ClickAt(rich, wxPoint(60, 40));
    wxUIActionSimulator sim;
    sim.Text("Saturn");
    kztest::PumpUntil([&] { return rich->GetValue() == "Saturn"; }, kPatience);
    EXPECT_EQ(rich->GetValue(), "Saturn");
    EXPECT_FALSE(rich->ShowsNoTextNote());
    EXPECT_TRUE(rich->IsEditable());
    EXPECT_TRUE(rich->IsModified());
    EXPECT_EQ(rich->TextId(), "007000000");
    rich->MarkSaved();
}

// The text window follows the same rule: Saturn, chosen in its list, has no text; the
// window shows its name and the note of the data pane's column, read-only and with
// "Speichern" not offered until the user writes. The text written is saved under Saturn's
// number.
TEST_F(TextWindows, TheTextWindowShowsTheNoteOfTheDataPaneForAFactorWithoutAText)
{
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ClickTreeNode(doc, kSaturn);
    const wxString column = Tree(doc).GetTextView()->GetValue();
    ASSERT_EQ(column, wxString::FromUTF8(std::string("Saturn\n\n") + TextsStrings::kNoTextBody));
    CRichEditView* view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    CRichView* editor = view->Editor();
    wxChoice* bodies = Frame(view)->List(ID_TEXT_LIST_BODY);
    wxButton* save = Frame(view)->Button(CRichEditView::kSave);
    ASSERT_TRUE(bodies && save);

    ASSERT_TRUE(ChooseInList(bodies, "Saturn"));
    kztest::Idle();  // the window updates its commands at idle time
    ExpectNoteShown(editor, column, "textwindow-no-text-note");
    EXPECT_FALSE(save->IsEnabled());
    EXPECT_FALSE(view->GetDocument()->IsModified());
    EXPECT_EQ(editor->TextId(), "007000000");

    ClickAt(editor, wxPoint(60, 40));
    wxUIActionSimulator sim;
    sim.Text("Saturn");
    sim.Char(WXK_RETURN);
    sim.Char(WXK_RETURN);
    sim.Text("Ernst.");
    kztest::PumpUntil([&] { return editor->GetValue() == "Saturn\n\nErnst."; }, kPatience);
    kztest::Idle();
    EXPECT_EQ(editor->GetValue(), "Saturn\n\nErnst.");
    EXPECT_FALSE(editor->ShowsNoTextNote());
    EXPECT_TRUE(editor->IsEditable());
    EXPECT_TRUE(view->GetDocument()->IsModified());
    EXPECT_TRUE(save->IsEnabled());
    ASSERT_TRUE(PressCtrlSAndSave(false));
    const auto stored = Stored("007000000");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->first, "Saturn");
    EXPECT_EQ(stored->second, "Ernst.");
}

// Ctrl+F4, "Fenster > Schließen", while the keys are in the chart view's text: the chart
// window closes as it does from the picture.
TEST_F(TextWindows, CtrlF4InTheTextModeClosesTheChartWindow)
{
    IE = 0;
    CKairoscopeDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    CRichView* rich = ChartTextOf(doc);
    ASSERT_NE(rich, nullptr);
    ClickTreeNode(doc, kMars);
    ClickAt(rich, wxPoint(60, 20));
    ASSERT_TRUE(kztest::PumpUntil([&] { return wxWindow::FindFocus() == rich; }, kPatience));
    ASSERT_EQ(g_nOpenCharts, 1);
    wxUIActionSimulator().Char(WXK_F4, wxMOD_CONTROL);
    EXPECT_TRUE(kztest::PumpUntil([] { return g_nOpenCharts == 0; }, kPatience));
}

// The same key in the text window, its editor holding the keys: the text window closes.
TEST_F(TextWindows, CtrlF4InTheTextWindowClosesIt)
{
    ASSERT_NE(Open(), nullptr);
    CRichEditView* view = OpenTextWindow();
    ASSERT_NE(view, nullptr);
    ClickAt(view->Editor(), wxPoint(60, 20));
    ASSERT_TRUE(kztest::PumpUntil([&] { return wxWindow::FindFocus() == view->Editor(); }, kPatience));
    wxUIActionSimulator().Char(WXK_F4, wxMOD_CONTROL);
    EXPECT_TRUE(kztest::PumpUntil([] { return TextWindow() == nullptr; }, kPatience));
    EXPECT_EQ(g_nOpenCharts, 1) << "the chart stays";
}

}  // namespace
