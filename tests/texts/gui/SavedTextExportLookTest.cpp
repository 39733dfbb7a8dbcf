// A text saved as RTF from the text view looks, in the chart's export, as it did before
// it was saved: its title a bold centred heading, its body in the export's text face and
// size, like every text nobody touched. Only what the user set on the words shows.
#include <string>

#include <gtest/gtest.h>

#include "CExportOptions.h"
#include "CRichView.h"
#include "RichViewWindow.h"
#include "RtfReader.h"
#include "WxTestLoop.h"
#include "../TextsTestSupport.h"

namespace {

constexpr const char* kSunId = "001000000";

class SavedTextExportLook : public testing::Test {
protected:
    static void SetUpTestSuite() { s_view = kztest::OpenRichViewWindow(); }
    static void TearDownTestSuite() { s_view->GetParent()->Destroy(); }

    // The record shown in the view and saved from it as RTF, as "Speichern" writes it.
    static TextSaveRequest ShownAndSaved(const std::string& title, const std::string& text)
    {
        kztexts::MapTextSource stored;
        stored.Add(0, kSunId, title, text);
        s_view->LoadText(stored, 0, kSunId);
        return s_view->MakeSaveRequest(false);
    }

    // The export of the Sun's meaning from that record.
    static RtfDocument Exported(const std::string& title, const std::string& text)
    {
        kztexts::MapTextSource texts;
        texts.Add(0, kSunId, title, text);
        ExportChart chart;
        chart.bodies = {ExportBody{0, {kSunId, "p"}, {}, {}, {}}};
        const ExportResult result = CExportOptions::Build(chart, kExportMeaning, texts);
        EXPECT_TRUE(result.ok()) << result.error;
        return ReadRtf(result.rtf);
    }

    static CRichView* s_view;
};

CRichView* SavedTextExportLook::s_view = nullptr;

// Saved untouched, the text comes out of the export run for run as it did when it was
// stored as plain text: the same words in the same faces, sizes, weights and alignments.
TEST_F(SavedTextExportLook, AnUntouchedTextSavedAsRtfIsExportedAsBefore)
{
    const std::string title = "Die Sonne";
    const std::string text = "Sie steht für das Selbst.\r\n\r\nUnd für den Willen.";
    const TextSaveRequest saved = ShownAndSaved(title, text);
    ASSERT_TRUE(IsRtfText(saved.title)) << saved.title;
    ASSERT_TRUE(IsRtfText(saved.text)) << saved.text;
    EXPECT_EQ(Exported(saved.title, saved.text), Exported(title, text)) << saved.title << "\n" << saved.text;
}

// What the user set stays: an italic word in the title and a bold one in the text. The
// title keeps the heading's face, size, weight and alignment around them.
TEST_F(SavedTextExportLook, TheUsersFormatsStayUnderTheHeadingLook)
{
    const RtfDocument plain = Exported("Die Sonne", "Text");
    ASSERT_FALSE(plain.runs.empty());
    const RtfRun heading = plain.runs.front();
    ASSERT_TRUE(heading.style.bold);
    ASSERT_EQ(heading.alignment, RtfAlignment::Centre);

    const RtfDocument exported = Exported("{\\rtf1\\ansi\\pard\\ql\\fs20 Die {\\i Sonne}\\par}",
                                          "{\\rtf1\\ansi\\fs24 Ein {\\b starkes} Wort.\\par}");
    ASSERT_GE(exported.runs.size(), 2u);
    const RtfRun& die = exported.runs[0];
    const RtfRun& sonne = exported.runs[1];
    EXPECT_EQ(die.text, "Die ");
    EXPECT_EQ(sonne.text.substr(0, 5), "Sonne");
    for (const RtfRun* run : {&die, &sonne}) {
        EXPECT_EQ(run->style.faceName, heading.style.faceName) << run->text;
        EXPECT_EQ(run->style.halfPoints, heading.style.halfPoints) << run->text;
        EXPECT_TRUE(run->style.bold) << run->text;
        EXPECT_EQ(run->alignment, RtfAlignment::Centre) << run->text;
    }
    EXPECT_FALSE(die.style.italic);
    EXPECT_TRUE(sonne.style.italic);
    bool boldWord = false;
    for (const RtfRun& run : exported.runs)
        if (run.text.find("starkes") != std::string::npos)
            boldWord = run.style.bold && run.alignment == RtfAlignment::Left;
    EXPECT_TRUE(boldWord);
}

}  // namespace
