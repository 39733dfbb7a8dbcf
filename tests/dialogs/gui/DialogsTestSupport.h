#pragma once
// What the dialog runs share: a persons database made by the test and a copy of the real
// places database, modal dialogs driven from inside their loops, screenshots.
#include <functional>
#include <string>

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "PersonsTestSupport.h"
#include "WindowWait.h"
#include "PlacesTestSupport.h"

namespace kzdialogs {

// Runs the dialog modally; the script runs inside the modal loop once the dialog is on
// the screen and drawn. A dialog the script leaves open ends with Cancel.
template <typename D>
int RunModal(D& dialog, const std::function<void(D&)>& script)
{
    kztest::WindowWatchdog run(
        "the dialog \"" + dialog.GetTitle().utf8_string() + "\"",
        [&dialog] { return dialog.IsModal() && dialog.IsShownOnScreen(); },
        [&dialog, script] {
            script(dialog);
            if (dialog.IsModal())
                dialog.EndModal(IDCANCEL);
        },
        kztest::kWaitBoundMs, true);
    return dialog.ShowModal();
}

// Acts on the next modal dialog of that class once it is up and drawn (a dialog that
// another one opens from a button); one the action leaves open ends with Cancel.
template <typename D>
class NextModal : public kztest::WindowWatchdog {
public:
    explicit NextModal(std::function<void(D&)> action)
        : kztest::WindowWatchdog(
              "the next modal dialog", [] { return Shown() != nullptr; },
              [action = std::move(action)] {
                  D* d = Shown();
                  action(*d);
                  if (d->IsModal())
                      d->EndModal(IDCANCEL);
              },
              kztest::kWaitBoundMs, true)
    {
    }

private:
    static D* Shown()
    {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<D*>(w); d && d->IsModal() && d->IsShown())
                return d;
        return nullptr;
    }
};

// Types into the window as the keyboard would: the pointer over it gives it the keys.
void TypeKeys(wxWindow* window, const char* keys);
// Presses one key (with modifiers) in the window.
void PressKey(wxWindow* window, int key, int modifiers = 0);
// Presses a button of the window as a click would.
void Click(wxWindow* parent, int id);
// The window as it is on screen, into <output dir>/<name>.png; its path.
std::string Screenshot(wxWindow* window, const std::string& name);
// Two screenshots: at the dialog's own size and enlarged.
void ScreenshotsAtTwoSizes(wxWindow* window, const std::string& name);

class DialogsTest : public kzpersons::PersonsDbTest {
protected:
    void SetUp() override;
    // The copied places database's row texts "name|country|table|lat|lon", or "none".
    std::string PlaceRow(long number);
    long PlaceNumber(const std::string& name);
    long CountPlaces();
    std::string m_placesPath;
};

}  // namespace kzdialogs
