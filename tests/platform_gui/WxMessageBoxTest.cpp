// KzMessageBox as a wx dialog: buttons, icons, answers and the owner window.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "WxMessageBox.h"

namespace {

// The button word and the icon word are translated independently, and a style without an icon
// still yields an explicit wxICON_NONE. MB_DEFBUTTON2 depends on the button set, since the second
// button is No in a yes/no box but Cancel in an OK/Cancel box. A button set that is not offered
// falls back to OK alone.
TEST(WxMessageBox, StyleGivesButtonsAndIcon)
{
    struct Case {
        unsigned mb;
        long wx;
    };
    const Case cases[] = {
        {MB_OK, wxOK | wxICON_NONE},
        {MB_OK | MB_ICONERROR, wxOK | wxICON_ERROR},
        {MB_OKCANCEL | MB_ICONWARNING, wxOK | wxCANCEL | wxICON_WARNING},
        {MB_YESNO | MB_ICONQUESTION, wxYES_NO | wxICON_QUESTION},
        {MB_YESNOCANCEL | MB_ICONINFORMATION, wxYES_NO | wxCANCEL | wxICON_INFORMATION},
        {0x02 /* abort, retry, ignore: not offered here */, wxOK | wxICON_NONE},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION},
        {MB_OKCANCEL | MB_DEFBUTTON2, wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WxMessageStyle(c.mb), c.wx) << "style 0x" << std::hex << c.mb;
}

TEST(WxMessageBox, AnswersAsTheProgramExpects)
{
    struct Case {
        int wx;
        unsigned mb;
        int expected;
    };
    // The style is needed to read the wx answer: the same wxCANCEL becomes IDCANCEL, IDNO or IDOK,
    // so a caller only gets an answer its box has a button for.
    const Case cases[] = {
        {wxOK, MB_OK, IDOK},
        {wxOK, MB_OKCANCEL, IDOK},
        {wxCANCEL, MB_OKCANCEL, IDCANCEL},
        {wxYES, MB_YESNO, IDYES},
        {wxNO, MB_YESNO, IDNO},
        {wxCANCEL, MB_YESNOCANCEL, IDCANCEL},
        // Closed with Escape or the close box although the box has no Cancel button.
        {wxCANCEL, MB_YESNO, IDNO},
        {wxCANCEL, MB_OK, IDOK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerFromWx(c.wx, c.mb), c.expected)
            << "wx answer " << c.wx << " to style 0x" << std::hex << c.mb;
}

TEST(WxMessageBox, OwnerIsTheRegisteredMainWindowWhileItLives)
{
    EXPECT_EQ(MessageBoxParent(MessageOwner::MainWindow), nullptr);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Kairoscope");
    SetMessageBoxOwner(frame);
    EXPECT_EQ(MessageBoxParent(MessageOwner::MainWindow), frame);
    EXPECT_EQ(MessageBoxParent(MessageOwner::None), nullptr);
    // Deleted directly because Destroy() on a top-level window waits for idle time, and no event
    // loop runs here.
    delete frame;
    EXPECT_EQ(MessageBoxParent(MessageOwner::MainWindow), nullptr)
        << "a destroyed main window must not become the parent of a dialog";
    // The owner is shared by the whole program, so it is cleared for the tests that follow.
    SetMessageBoxOwner(nullptr);
}

TEST(WxMessageBox, InstalledHandlerReplacesTheCurrentOne)
{
    const MessageBoxHandler previous = SetMessageBoxHandler(nullptr);
    InstallWxMessageBoxHandler();
    // Setting a handler returns the one before it, so this both fetches the installed handler and
    // restores the original before an assertion can end the test.
    const MessageBoxHandler installed = SetMessageBoxHandler(previous);
    ASSERT_TRUE(installed);
    using Fn = int (*)(const MessageBoxRequest&);
    // target() gives a pointer only if the stored callable is exactly this function pointer type;
    // a lambda wrapped around it would give null.
    const Fn* target = installed.target<Fn>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(*target, &ShowWxMessageBox);
}

}  // namespace
