// The selected row of a list of many thousands of rows, asked for again and again: the
// answer follows every change of the selection, by the mouse, the keys or the program,
// and is never the row that was selected before.
#include <utility>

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
        m_list->SetRowSource([](long row, long) { return wxString::Format("Person %ld", row); },
                             [](long) { return -1; });
        m_list->AppendColumn("Name", wxLIST_FORMAT_LEFT, 200);
        m_list->SetItemCount(kRows);
        m_frame->Show();
        kztest::Pump(300);
    }
    void TearDown() override
    {
        delete m_frame;
        kztest::Pump(50);
    }

    void Select(long row, bool on = true)
    {
        m_list->SetItemState(row, on ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0, wxLIST_STATE_SELECTED);
    }
    long Selected() { return SelectedRowNear(*m_list, m_hint); }

    wxFrame* m_frame = nullptr;
    CAdvancedListCtrl* m_list = nullptr;
    long m_hint = -1;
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
    kztest::Pump(100);
    wxRect rect;
    m_list->GetItemRect(2, rect);
    kztest::ClickAt(m_list->ClientToScreen(rect.GetPosition() + wxPoint(40, rect.height / 2)));
    EXPECT_EQ(Selected(), 2);

    wxUIActionSimulator sim;
    for (const auto& [key, expected] : {std::pair{WXK_END, kRows - 1}, std::pair{WXK_HOME, 0L}}) {
        sim.Char(key);
        kztest::Pump(100);
        EXPECT_EQ(Selected(), expected) << "key " << key;
    }
}

}  // namespace
