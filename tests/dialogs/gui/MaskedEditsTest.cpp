// The masked edits as windows: keys typed through the X server reach the keystroke rules,
// pasting is refused, Enter sends the date-entered and time-entered events, and a date or
// time that does not exist is named in a message on Enter and not sent.
#include <wx/clipbrd.h>
#include <wx/dialog.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include "CEditDate.h"
#include "CEditPlace.h"
#include "CEditTime.h"
#include "DialogsTestSupport.h"
#include "MessageCapture.h"
#include "WxTestLoop.h"

namespace {

class MaskedEdits : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxDialog(nullptr, wxID_ANY, "Test", wxPoint(50, 50), wxSize(300, 200));
        m_date = new CEditDate(m_frame, 1109);
        m_date->SetSize(10, 10, 150, -1);
        m_time = new CEditTime(m_frame, 1034);
        m_time->SetSize(10, 60, 150, -1);
        m_frame->Show();
        m_frame->Bind(EVT_KZ_DATE_ENTERED, [this](wxCommandEvent&) { ++m_dateEntered; });
        m_frame->Bind(EVT_KZ_TIME_ENTERED, [this](wxCommandEvent&) { ++m_timeEntered; });
        kztest::WaitUntil([this] { return m_frame->IsShownOnScreen(); }, "the test dialog shown");
        kztest::Settle();
    }
    void TearDown() override { m_frame->Destroy(); }

    wxDialog* m_frame = nullptr;
    CEditDate* m_date = nullptr;
    CEditTime* m_time = nullptr;
    int m_dateEntered = 0, m_timeEntered = 0;
};

TEST_F(MaskedEdits, TypedKeysPasteAndEnter)
{
    m_date->ChangeValue("01.01.1998");
    m_date->SetInsertionPoint(0);
    kzdialogs::TypeKeys(m_date, "5");  // a day digit that cannot be a tens: 05
    EXPECT_EQ(m_date->GetValue(), "05.01.1998");
    long from = 0, to = 0;
    m_date->GetSelection(&from, &to);
    EXPECT_EQ(from, 2);

    // A pasted text would pass the rules by: refused, by key and by the clipboard event.
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject("99.99.9999"));
        wxTheClipboard->Close();
    }
    kzdialogs::PressKey(m_date, 'V', wxMOD_CONTROL);
    m_date->Paste();
    kztest::Settle();
    EXPECT_EQ(m_date->GetValue(), "05.01.1998");

    kzdialogs::PressKey(m_date, WXK_RETURN);
    EXPECT_EQ(m_dateEntered, 1);

    // A day that the month does not have is named in a message; the text stays for the
    // user to mend, and nothing is sent. So is an hour that the clock does not have.
    kztest::MessageCapture boxes;
    m_date->ChangeValue("31.02.1998");
    kzdialogs::PressKey(m_date, WXK_RETURN);
    EXPECT_EQ(m_date->GetValue(), "31.02.1998");
    EXPECT_EQ(m_dateEntered, 1);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].text.rfind("Datum: Den 31.02.1998 gibt es nicht.", 0), 0u)
        << boxes.Messages()[0].text;

    m_time->ChangeValue("12:00");
    m_time->SetInsertionPoint(0);
    kzdialogs::TypeKeys(m_time, "25");  // kept as typed: the dialog's OK refuses it
    EXPECT_EQ(m_time->GetValue(), "25:00");
    kzdialogs::PressKey(m_time, WXK_RETURN);
    EXPECT_EQ(m_timeEntered, 0);
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes.Messages()[1].text.rfind("Zeit: Die Zeit 25:00 gibt es nicht.", 0), 0u)
        << boxes.Messages()[1].text;
    m_time->SetInsertionPoint(0);
    kzdialogs::TypeKeys(m_time, "2359");
    kzdialogs::PressKey(m_time, WXK_RETURN);
    EXPECT_EQ(m_timeEntered, 1);
}

TEST_F(MaskedEdits, CoordinateCountsTheDegreeSignAsOneCharacter)
{
    auto* lon = new CEditPlace(m_frame, 1033);
    lon->SetLongitude();
    lon->SetValue(-30960);
    EXPECT_EQ(lon->GetValue(), wxString::FromUTF8("008°36'00"));
    EXPECT_EQ(lon->GetSign(), -1);
    EXPECT_EQ(lon->GetArcSeconds(), -30960);
    lon->SetInsertionPoint(4);
    lon->TypeChar(L'7');  // minutes above 5 in the tens: 07
    EXPECT_EQ(lon->GetValue(), wxString::FromUTF8("008°07'00"));
    long from = 0, to = 0;
    lon->GetSelection(&from, &to);
    EXPECT_EQ(from, 7);
}

}  // namespace
