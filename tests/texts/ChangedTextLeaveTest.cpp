// Leaving a changed text: which question is asked, and what each answer does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChangedTextLeave.h"
#include "MessageBox.h"

namespace {

using Home = ChangedTextLeave::Home;

TEST(ChangedTextLeave, EachAnswerSavesDropsOrKeeps)
{
    const std::string saveQuestion = "Der Text wurde geändert.\nSoll er in der Text-Datenbank gespeichert werden?";
    const struct {
        const char* what;
        bool modified;
        Home home;
        int answer;         // 0: no question expected
        bool stepWorks;     // what the save or export reports
        bool leaves;
        const char* ran;    // the steps run: s save, e export, d drop
    } cases[] = {
        {"unchanged", false, Home::Database, 0, true, true, ""},
        {"unchanged export", false, Home::File, 0, true, true, ""},
        {"nothing loaded", true, Home::Nowhere, 0, true, true, ""},
        {"Ja saves", true, Home::Database, IDYES, true, true, "s"},
        {"Ja, the save cancelled or refused", true, Home::Database, IDYES, false, false, "s"},
        {"Nein drops", true, Home::Database, IDNO, true, true, "d"},
        {"Abbrechen keeps", true, Home::Database, IDCANCEL, true, false, ""},
        {"export: Ja writes the file", true, Home::File, IDYES, true, true, "e"},
        {"export: Ja, no file written", true, Home::File, IDYES, false, false, "e"},
        {"export: Nein drops", true, Home::File, IDNO, true, true, "d"},
        {"export: Abbrechen keeps", true, Home::File, IDCANCEL, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<MessageBoxRequest> asked;
        const MessageBoxHandler old = SetMessageBoxHandler([&](const MessageBoxRequest& r) {
            asked.push_back(r);
            return c.answer;
        });
        std::string ran;
        const ChangedTextLeave::Steps steps{[&] { ran += 's'; return c.stepWorks; },
                                            [&] { ran += 'e'; return c.stepWorks; },
                                            [&] { ran += 'd'; }};
        const bool leaves = ChangedTextLeave::MayLeave(c.modified, c.home, steps);
        SetMessageBoxHandler(old);

        EXPECT_EQ(leaves, c.leaves);
        EXPECT_EQ(ran, c.ran);
        ASSERT_EQ(asked.size(), c.answer ? 1u : 0u);
        if (!asked.empty()) {
            EXPECT_EQ(asked[0].text, c.home == Home::File ? "Exportieren in Datei?" : saveQuestion);
            EXPECT_EQ(asked[0].style & MB_BUTTONS_MASK, MB_YESNOCANCEL);
        }
    }
}

// A window that offers no export (the chart's text mode) is not left on "Ja" to a text
// it could not keep.
TEST(ChangedTextLeave, AMissingStepIsNoWayOut)
{
    const MessageBoxHandler old = SetMessageBoxHandler([](const MessageBoxRequest&) { return IDYES; });
    EXPECT_FALSE(ChangedTextLeave::MayLeave(true, Home::File, {}));
    EXPECT_FALSE(ChangedTextLeave::MayLeave(true, Home::Database, {}));
    SetMessageBoxHandler(old);
}

// Where a shown text is kept, and whether a written file keeps it: a file written from a
// database text is a copy and leaves the text changed (the database still holds the old
// one); a part written leaves any text changed; a view that loaded nothing has no home.
TEST(ChangedTextLeave, OnlyAWholeExportWrittenToAFileKeepsIt)
{
    const struct {
        const char* what;
        bool exportDocument, loaded;
        Home home;
        bool wholeKept, partKept;
    } cases[] = {
        {"database text", false, true, Home::Database, false, false},
        {"export", true, false, Home::File, true, false},
        {"export over a loaded number", true, true, Home::File, true, false},
        {"nothing loaded", false, false, Home::Nowhere, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChangedTextLeave::HomeOf(c.exportDocument, c.loaded), c.home);
        EXPECT_EQ(ChangedTextLeave::FileWriteKeeps(c.home, true), c.wholeKept);
        EXPECT_EQ(ChangedTextLeave::FileWriteKeeps(c.home, false), c.partKept);
    }
}

}  // namespace
