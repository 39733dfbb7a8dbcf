// The drag-and-drop list on the screen: a row dragged onto another with the mouse tells
// the parent both rows' item data whole; a release over empty space tells nothing.
#include <optional>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "CAdvancedListCtrl.h"
#include "ControlsTestSupport.h"
#include "WxTestLoop.h"

namespace {

// The fixture shows a four-row list in a frame and keeps the latest drop event that reaches the
// frame in m_drop, which stays empty until one arrives. The drag tests turn row numbers into
// screen points, move the mouse between them and then read m_drop. The window must be on the
// screen before that, because the points come from where its rows stand.
class ListDrag : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Personen", wxPoint(20, 20), wxSize(420, 260));
        m_list = new CAdvancedListCtrl(m_frame, 4711);
        m_list->InsertColumn(0, "Name", wxLIST_FORMAT_LEFT, 170);
        m_list->InsertColumn(1, "Geburtsort", wxLIST_FORMAT_LEFT, 120);
        const char* names[] = {"Anna Überlinger", "Gruppe Familie", "Carl Zwickauer", "Dora Münchner"};
        const char* places[] = {"Überlingen am Bodensee", "", "Zwickau", "München"};
        // 0x12345 needs 17 bits and 0xFFFFFFFF fills 32, so item data cut to 16 bits on its way
        // into the event fails the comparison.
        const wxUIntPtr data[] = {0x12345, 7, 0xFFFFFFFF, 3};
        for (int i = 0; i < 4; ++i) {
            m_list->InsertItem(i, wxString::FromUTF8(names[i]));
            m_list->SetCellText(i, 1, wxString::FromUTF8(places[i]));
            m_list->SetItemData(i, data[i]);
        }
        m_list->SetShortenCells(true);
        m_frame->Bind(EVT_KZ_LIST_DROP, [this](ListDropEvent& e) {
            // The values are copied out because the event does not outlive its handling; a later
            // drop replaces an earlier one.
            m_drop = Drop{e.GetDraggedData(), e.GetTargetData(), e.GetId()};
        });
        m_frame->Show();
        kztest::WaitUntil([this] { return m_frame->IsShownOnScreen(); }, "the test window shown");
        kztest::Settle();
    }
    void TearDown() override
    {
        // The frame deletes its child list too, so m_list must not be used after this.
        delete m_frame;
        kztest::Settle();
    }

    wxPoint RowPoint(long row) const
    {
        wxRect rect;
        m_list->GetItemRect(row, rect);
        // Item rectangles are given in the list's own client coordinates.
        return m_list->ClientToScreen(rect.GetPosition() + wxPoint(40, rect.height / 2));
    }

    wxFrame* m_frame = nullptr;
    CAdvancedListCtrl* m_list = nullptr;
    struct Drop {
        wxUIntPtr dragged;
        wxUIntPtr target;
        int id;
    };
    std::optional<Drop> m_drop;
};

TEST_F(ListDrag, DroppingARowOnAnotherCarriesBothItemDataWhole)
{
    kztest::ScreenshotOf(m_frame, "list-before-drag.png");
    kztest::DragMouse(RowPoint(0), RowPoint(1));
    ASSERT_TRUE(m_drop.has_value());
    EXPECT_EQ(m_drop->dragged, 0x12345u);  // not cut to 0x2345
    EXPECT_EQ(m_drop->target, 7u);
    EXPECT_EQ(m_drop->id, 4711);
    EXPECT_FALSE(m_list->IsDragging());
    EXPECT_FALSE(m_list->RowsWindow()->HasCapture());

    // Without the reset, the first drop would still satisfy the check for a value if the second
    // drag sent nothing.
    m_drop.reset();
    kztest::DragMouse(RowPoint(2), RowPoint(3));
    ASSERT_TRUE(m_drop.has_value());
    EXPECT_EQ(m_drop->dragged, 0xFFFFFFFFu);
    EXPECT_EQ(m_drop->target, 3u);
}

TEST_F(ListDrag, ReleaseOverEmptySpaceSendsNothing)
{
    // Row 3 is the last, so 80 pixels below its middle lies under the rows.
    const wxPoint below = RowPoint(3) + wxPoint(0, 80);
    kztest::DragMouse(RowPoint(1), below);
    EXPECT_FALSE(m_drop.has_value());
    EXPECT_FALSE(m_list->IsDragging());
}

TEST_F(ListDrag, LongPlacesAreShortenedToTheirColumnAndKeptWhole)
{
    const wxString shown = m_list->GetItemText(0, 1);
    EXPECT_TRUE(shown.EndsWith("...")) << shown;
    // Without its three dots, the shown text must be a beginning of the full one.
    EXPECT_TRUE(wxString::FromUTF8("Überlingen am Bodensee").StartsWith(shown.Left(shown.length() - 3)));
    EXPECT_EQ(m_list->GetCellText(0, 1), wxString::FromUTF8("Überlingen am Bodensee"));
    EXPECT_EQ(m_list->GetItemText(2, 1), "Zwickau");
    m_list->SetColumnWidth(1, 220);
    // Shortening is applied again for the new width: at 220 instead of 120 the whole place fits.
    m_list->SetShortenCells(true);
    EXPECT_EQ(m_list->GetItemText(0, 1), wxString::FromUTF8("Überlingen am Bodensee"));
}

}  // namespace
