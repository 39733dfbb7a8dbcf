// Boxes held while the program starts: what only informs waits for the main window, in its
// order; a question is asked at once.
#include <gtest/gtest.h>

#include "MessageBox.h"
#include "MessageCapture.h"

namespace {

TEST(MessageBoxHold, InformingBoxesWaitInTheirOrderAndQuestionsDoNot)
{
    kztest::MessageCapture boxes(IDYES);
    HoldMessageBoxes();
    EXPECT_EQ(KzMessageBox("Einstellungen", "Kairoscope", MB_OK | MB_ICONWARNING, MessageOwner::None), IDOK);
    EXPECT_EQ(KzMessageBox("Weiter?", "Kairoscope", MB_YESNO | MB_ICONQUESTION), IDYES);
    KzMessageBox("Datenbank", "Kairoscope", MB_OK | MB_ICONINFORMATION);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].text, "Weiter?");

    ShowHeldMessageBoxes();
    ASSERT_EQ(boxes.Count(), 3u);
    EXPECT_EQ(boxes.Messages()[1].text, "Einstellungen");
    EXPECT_EQ(boxes.Messages()[1].style, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(boxes.Messages()[1].owner, MessageOwner::MainWindow);  // the main window is there now
    EXPECT_EQ(boxes.Messages()[2].text, "Datenbank");

    // Once shown, nothing waits any more.
    ShowHeldMessageBoxes();
    KzMessageBox("Danach");
    ASSERT_EQ(boxes.Count(), 4u);
    EXPECT_EQ(boxes.Messages()[3].text, "Danach");
}

}  // namespace
