// The data pane beside a chart view in a plain frame, driven as a user would: the
// chart-changed refresh reaches only the active page, a body chosen in the tree is
// marked in the wheel and a body clicked in the wheel is selected in the tree, the
// chosen factor's text shows, F1 asks for the page's help; and photographs of the four
// pages for Radix, Synastrie and Transit at two sizes.
#include <iostream>
#include <utility>

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>
#include <wx/uiaction.h>

#include "CAspect.h"
#include "CChartList.h"
#include "CDataPage2.h"
#include "CUserAspektList.h"
#include "CDataPage3.h"
#include "CDataPageBase.h"
#include "CDataPageTree.h"
#include "CDataSheetWithTab.h"
#include "CLayOut.h"
#include "CChartControl.h"
#include "ChartArea.h"
#include "GifTestSupport.h"
#include "GlyphFont.h"
#include "PaneTestFrame.h"
#include "PaneTestSupport.h"
#include "WxTestLoop.h"

namespace {

const wxSize kSizes[] = {{900, 640}, {1240, 900}};

class PaneWindow : public testing::Test, public kztest::ChartSetup {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        g_rcChartArea = {0, 0, 1000, 700};
        InitChart();
        kztest::MakeTextDatabase({{"AstroTexte", "005000000", "Mars", "Der Mars steht für Tatkraft."},
                                  {"AstroTexte", "001026002", "Sonne Konjunktion Mond", "Wille und Gefühl sind eins."},
                                  {"AstroTexte", "051000000", "Einleitung", "Die Deutung beginnt hier."}});
    }

    void Open(wxSize size = kSizes[0])
    {
        m_frame = new PaneTestFrame(doc, size);
        // The wheel drawn with the frame at its size: the pane beside it is drawn in the
        // same frame of the toolkit.
        PaneTestFrame* frame = m_frame;
        kztest::EventSeen drawn([frame, size](wxEvent& event) {
            return event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == frame->m_pView &&
                   frame->GetClientSize() == size;
        });
        m_frame->Show();
        m_frame->Raise();
        kztest::WaitUntil([&] { return drawn.Seen() && m_frame->IsShownOnScreen(); }, "the pane's frame drawn");
        kztest::Settle();
    }

    void TearDown() override { CloseFrame(); }

    // The frame goes before the chart it shows, at once: its pages must not outlive the
    // chart they paint, which goes with the test, and a lone frame's Destroy waits for an
    // idle time that nothing may bring.
    void CloseFrame()
    {
        if (PaneTestFrame* frame = std::exchange(m_frame, nullptr)) {
            frame->m_pView->RemoveAllElements();
            delete frame;
        }
        kztest::Settle();
    }

    CDataSheetWithTab& Sheet() { return *m_frame->m_pPane->GetSheet(); }
    CDataPageTree& Tree() { return *static_cast<CDataPageTree*>(Sheet().GetPage(0)); }

    void ClickAt(wxPoint screen)
    {
        kztest::PointerTo(screen);
        kztest::EventSeen released([](wxEvent& event) { return event.GetEventType() == wxEVT_LEFT_UP; });
        wxUIActionSimulator().MouseClick();
        kztest::WaitUntil([&] { return released.Seen(); }, "the click taken");
        kztest::Settle();
    }

    void Screenshot(const std::string& name)
    {
        std::string import = kztest::FindTool("import-im6.q16");
        if (import.empty())
            import = kztest::FindTool("import");
        ASSERT_FALSE(import.empty());
        const wxPoint at = m_frame->GetScreenPosition();
        const wxSize size = m_frame->GetSize();
        const std::string path = std::string(KZ_TEST_OUTPUT_DIR) + "/" + name + ".png";
        std::string out;
        ASSERT_TRUE(kztest::RunCapture("'" + import + "' -window root -crop " + std::to_string(size.x) + "x" +
                                       std::to_string(size.y) + "+" + std::to_string(at.x) + "+" +
                                       std::to_string(at.y) + " +repage '" + path + "'", out));
        std::cout << "screenshot: " << path << "\n";
    }

    PaneTestFrame* m_frame = nullptr;
};

TEST_F(PaneWindow, ChartChangedRefreshesOnlyTheActivePage)
{
    Open();
    for (int active = 0; active < CDataSheetWithTab::kPageCount; ++active) {
        ASSERT_TRUE(m_frame->m_pPane->SetActivePage(active));
        kztest::Settle();
        std::array<int, 4> before{};
        for (int p = 0; p < 4; ++p)
            before[p] = Sheet().GetPage(p)->GetUpdateCount();
        m_frame->ChartChanged(active % 2);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(Sheet().GetPage(p)->GetUpdateCount() - before[p], p == active ? 1 : 0)
                << "active " << active << ", page " << p;
    }
    EXPECT_FALSE(m_frame->m_pPane->SetActivePage(4));
    EXPECT_EQ(m_frame->m_pPane->GetActivePage(), 3);

    // F1 asks for the active page's help: the aspectarium's is 0x20000 + 137.
    m_frame->m_pPane->SetActivePage(2);
    kztest::Settle();
    wxTextCtrl* text = static_cast<CDataPage2*>(Sheet().GetPage(2))->GetTextView();
    ClickAt(text->GetScreenPosition() + wxPoint(20, 10));
    kztest::EventSeen f1([](wxEvent& event) {
        return event.GetEventType() == wxEVT_CHAR_HOOK && static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_F1;
    });
    wxUIActionSimulator().Char(WXK_F1);
    kztest::WaitUntil([&] { return f1.Seen(); }, "F1 taken");
    kztest::Settle();
    EXPECT_EQ(m_frame->m_nLastHelp, 0x20089);
}

// A chart window opens with only the tree built; a page is built when first turned to,
// keeps its place in the book when the pages are built out of order, and none is built
// any more once the chart window has emptied its pages on closing.
TEST_F(PaneWindow, APageIsBuiltWhenFirstTurnedToAndNoneForAClosingChart)
{
    Open();
    for (int p = 1; p < CDataSheetWithTab::kPageCount; ++p)
        EXPECT_EQ(Sheet().BuiltPage(p), nullptr) << p;
    for (int p : {3, 1, 2, 0, 3}) {
        ASSERT_TRUE(m_frame->m_pPane->SetActivePage(p));
        kztest::Settle();
        CDataPageBase* page = Sheet().BuiltPage(p);
        ASSERT_NE(page, nullptr) << p;
        EXPECT_TRUE(page->IsShownOnScreen()) << p;
        for (int other = 0; other < CDataSheetWithTab::kPageCount; ++other)
            if (other != p && Sheet().BuiltPage(other)) {
                EXPECT_FALSE(Sheet().BuiltPage(other)->IsShown()) << p << " " << other;
            }
    }

    CloseFrame();
    Open();
    Sheet().EmptyPages();
    m_frame->m_pPane->SetActivePage(2);
    EXPECT_EQ(Sheet().BuiltPage(2), nullptr);
    EXPECT_EQ(m_frame->m_pPane->GetActivePage(), 0);
    EXPECT_TRUE(Sheet().GetTab(0)->GetValue());
    EXPECT_FALSE(Sheet().GetTab(2)->GetValue());
}

TEST_F(PaneWindow, TreeAndWheelChooseTheSameBody)
{
    Open(kSizes[1]);
    wxTreeCtrl* tree = Tree().GetTree();
    // The prologue shows before anything is chosen.
    EXPECT_EQ(Tree().GetTextView()->GetValue(), wxString::FromUTF8("Einleitung\n\nDie Deutung beginnt hier."));
    const wxTreeItemId mars = Tree().FindNode(4);
    ASSERT_TRUE(mars.IsOk());
    tree->ScrollTo(mars);
    kztest::Settle();
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(mars, rect, true));
    ClickAt(tree->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)));
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 4);
    ASSERT_EQ(m_frame->m_pView->GetHighlightList().size(), 1u);
    EXPECT_EQ(m_frame->m_pView->GetHighlightList()[0], m_frame->BodyGlyph(4));
    EXPECT_EQ(Tree().GetTextView()->GetValue(), wxString::FromUTF8("Mars\n\nDer Mars steht für Tatkraft."));

    // A click on Saturn's glyph in the wheel selects Saturn in the tree.
    CVElement* saturn = m_frame->BodyGlyph(6);
    ASSERT_NE(saturn, nullptr);
    const CVScreenMap map = m_frame->m_pView->WindowMap();
    const wxPoint inView(map.ToScreenX((saturn->m_dBoxX1 + saturn->m_dBoxX2) / 2),
                         map.ToScreenY((saturn->m_dBoxY1 + saturn->m_dBoxY2) / 2));
    ClickAt(m_frame->m_pView->ClientToScreen(inView));
    EXPECT_EQ(doc.m_pLayOut->m_nSelectedBody, 6);
    EXPECT_EQ(Tree().GetItemCode(tree->GetSelection()), 6);
    EXPECT_EQ(m_frame->m_pView->GetHighlightList().at(0), saturn);
}

TEST_F(PaneWindow, AnAspectRowShowsItsTextAndMarksItsLine)
{
    SetAspects({{1, 0, 0}});  // Mond Konjunktion Sonne
    Open();
    const wxTreeItemId mond = Tree().FindNode(1);
    ASSERT_TRUE(mond.IsOk());
    wxTreeItemIdValue cookie;
    wxTreeItemId aspectRow;
    for (wxTreeItemId c = Tree().GetTree()->GetFirstChild(mond, cookie); c.IsOk();
         c = Tree().GetTree()->GetNextChild(mond, cookie))
        if (GetFactorKind(Tree().GetItemCode(c)) == FactorKindAspect)
            aspectRow = c;
    ASSERT_TRUE(aspectRow.IsOk());
    Tree().GetTree()->SelectItem(aspectRow);
    kztest::Settle();
    EXPECT_EQ(doc.m_nSelectedBodyA, 1);
    EXPECT_EQ(doc.m_nSelectedBodyB, 0);
    EXPECT_EQ(m_frame->ViewState().m_nSelectedAspect, 0);
    EXPECT_EQ(Tree().GetTextView()->GetValue(), wxString::FromUTF8("Sonne Konjunktion Mond\n\nWille und Gefühl sind eins."));
}

struct PhotographedChart {
    const char* name;
    UINT kind;
    wxSize size;
};

void PrintTo(const PhotographedChart& chart, std::ostream* out) { *out << chart.name; }

class Photographs : public PaneWindow, public testing::WithParamInterface<PhotographedChart> {};

// The four pages of a chart kind at a window size, Mars chosen.
TEST_P(Photographs, OfTheFourPages)
{
    const PhotographedChart& chart = GetParam();
    kztest::ComputeKind(*this, chart.kind);
    Open(chart.size);
    doc.m_pLayOut->m_nSelectedBody = 4;  // Mars chosen: marked in wheel and lists
    for (int page = 0; page < 4; ++page) {
        // The wheel is drawn anew after the change, and the page turned to in the same
        // frame of the toolkit.
        kztest::PaintSeen drawn(m_frame->m_pView);
        m_frame->m_pPane->SetActivePage(page);
        m_frame->ChartChanged(1);
        kztest::WaitUntil([&] { return drawn.Seen(); }, "the wheel and the page drawn");
        kztest::Settle();
        Screenshot(std::string("pane-") + chart.name + "-" + std::to_string(page));
    }
}

INSTANTIATE_TEST_SUITE_P(KindsAndSizes, Photographs,
                         testing::Values(PhotographedChart{"radix_900x640", kChartRadix, kSizes[0]},
                                         PhotographedChart{"synastrie_900x640", kChartSynastrie, kSizes[0]},
                                         PhotographedChart{"transit_900x640", kChartTransit, kSizes[0]},
                                         PhotographedChart{"radix_1240x900", kChartRadix, kSizes[1]},
                                         PhotographedChart{"synastrie_1240x900", kChartSynastrie, kSizes[1]},
                                         PhotographedChart{"transit_1240x900", kChartTransit, kSizes[1]}),
                         [](const testing::TestParamInfo<PhotographedChart>& info) { return std::string(info.param.name); });

}  // namespace
