// The selected row of a list of many thousands of rows, asked for again and again: the
// answer follows every change of the selection, by the mouse, the keys or the program,
// and is never the row that was selected before. Typing goes to the row its owner's search
// finds, without the list reading every row.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "CAdvancedListCtrl.h"
#include "ControlsTestSupport.h"
#include "ListSelection.h"
#include "WxTestLoop.h"

namespace {

constexpr long kRows = 20000;

class ListSelection : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Personen", wxPoint(20, 20), wxSize(420, 260));
        m_list = new CAdvancedListCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VIRTUAL);
        m_list->SetRowSource(
            [this](long row, long) {
                ++m_cellsAsked;
                return wxString::Format("Person %ld", row);
            },
            [](long) { return -1; });
        m_list->AppendColumn("Name", wxLIST_FORMAT_LEFT, 200);
        m_list->SetItemCount(kRows);
        m_frame->Show();
        kztest::WaitUntil([this] { return m_frame->IsShownOnScreen(); }, "the test window shown");
        kztest::Settle();
    }
    void TearDown() override
    {
        delete m_frame;
        kztest::Settle();
    }

    void Select(long row, bool on = true)
    {
        m_list->SetItemState(row, on ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0, wxLIST_STATE_SELECTED);
    }
    long Selected() { return SelectedRowNear(*m_list, m_hint); }

    wxFrame* m_frame = nullptr;
    CAdvancedListCtrl* m_list = nullptr;
    long m_hint = -1;
    long m_cellsAsked = 0;
};

TEST_F(ListSelection, FollowsEveryChangeOfTheProgram)
{
    EXPECT_EQ(Selected(), -1);
    const struct {
        long row;
        bool on;
        long expected;
    } steps[] = {
        {kRows - 1, true, kRows - 1},  // the last row
        {kRows - 1, true, kRows - 1},  // asked again, unchanged
        {3, true, 3},                  // another row: not the one found before
        {3, false, -1},                // none
        {12345, true, 12345},
    };
    for (const auto& step : steps) {
        Select(step.row, step.on);
        EXPECT_EQ(Selected(), step.expected) << "row " << step.row << (step.on ? " selected" : " deselected");
        EXPECT_EQ(Selected(), m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
    }
}

TEST_F(ListSelection, FollowsTheUsersClicksAndKeys)
{
    Select(kRows - 1);
    ASSERT_EQ(Selected(), kRows - 1);
    m_list->EnsureVisible(0);
    kztest::Settle();
    wxRect rect;
    m_list->GetItemRect(2, rect);
    kztest::ClickAt(m_list->ClientToScreen(rect.GetPosition() + wxPoint(40, rect.height / 2)));
    EXPECT_EQ(Selected(), 2);

    wxUIActionSimulator sim;
    for (const auto& [key, expected] : {std::pair{WXK_END, kRows - 1}, std::pair{WXK_HOME, 0L}}) {
        sim.Char(key);
        kztest::Settle();
        EXPECT_EQ(Selected(), expected) << "key " << key;
    }
}

// The keys typed reach the owner's search, the beginning growing from the row found; the
// row it answers is selected and shown, and only the rows in view are read.
TEST_F(ListSelection, TypingGoesWhereTheOwnersSearchLeads)
{
    std::vector<std::pair<std::string, long>> asked;
    m_list->SetTypeSearch([&asked](const wxString& prefix, long from) {
        asked.emplace_back(prefix.utf8_string(), from);
        return prefix.Lower().StartsWith("x") ? 15000L : -1L;
    });
    Select(0);
    m_list->SetFocus();
    kztest::Settle();
    m_cellsAsked = 0;
    wxUIActionSimulator sim;
    sim.Text("xy");
    kztest::PumpUntil([&] { return asked.size() == 2 && Selected() == 15000; }, 3000);
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, long>>{{"x", 0}, {"xy", 15000}}));
    EXPECT_EQ(Selected(), 15000);
    const long top = m_list->GetTopItem();
    EXPECT_TRUE(15000 >= top && 15000 < top + m_list->GetCountPerPage()) << "top row " << top;
    EXPECT_LT(m_cellsAsked, 10 * m_list->GetCountPerPage()) << "the list read rows beyond those in view";
}

}  // namespace
