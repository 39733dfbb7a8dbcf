/*
 * Drives dialogs much as a user would and reads back what they stored in the places database. Keys
 * go through the UI simulator to the focused window under the pointer, and sending waits until
 * they were handled, so a test can check the result right after. Button clicks are events
 * processed directly, without the pointer. The row queries open the copied places file anew on
 * each call.
 */
#include "DialogsTestSupport.h"

#include <cstring>
#include <filesystem>
#include <functional>

#include <wx/button.h>
#include <wx/uiaction.h>

#include "CDaoRecordset.h"
#include "ControlsTestSupport.h"
#include "WxTestLoop.h"

namespace kzdialogs {

void Click(wxWindow* parent, int id)
{
    wxWindow* button = parent->FindWindow(id);
    // A failed ASSERT leaves only this function; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->IsEnabled()) << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    // Handled before this returns: if the handler opens a modal dialog, the call lasts until that
    // dialog ends, so a NextModal for it must exist beforehand.
    button->ProcessWindowEvent(click);
}

namespace {

// The window takes the keys: it has the focus and the pointer is over it.
void KeysTo(wxWindow* window)
{
    window->SetFocus();
    kztest::PointerTo(window->GetScreenRect().GetPosition() + wxPoint(5, 5));
}

// Sends the keys and waits until that many came down in the program and were handled.
void SendKeys(const std::function<void(wxUIActionSimulator&)>& send, int keys, const std::string& what)
{
    // Counting starts before the keys are sent, so that none comes down unseen.
    kztest::KeysSeen seen;
    wxUIActionSimulator sim;
    send(sim);
    kztest::WaitUntil([&] { return seen.Count() >= keys; }, what + " taken");
    kztest::Settle();
}

}  // namespace

void TypeKeys(wxWindow* window, const char* keys)
{
    KeysTo(window);
    // strlen counts bytes, which equals key presses for ASCII text only: "1430" waits for 4.
    SendKeys([keys](wxUIActionSimulator& sim) { sim.Text(keys); }, static_cast<int>(std::strlen(keys)),
             std::string("the keys \"") + keys + "\"");
}

void PressKey(wxWindow* window, int key, int modifiers)
{
    KeysTo(window);
    SendKeys([=](wxUIActionSimulator& sim) { sim.Char(key, modifiers); }, 1, "the key " + std::to_string(key));
}

std::string Screenshot(wxWindow* window, const std::string& name)
{
    window->Raise();
    kztest::Settle();
    return kztest::ScreenshotOf(window, name + ".png");
}

void ScreenshotsAtTwoSizes(wxWindow* window, const std::string& name)
{
    const wxSize own = window->GetSize();
    Screenshot(window, name + "-1");
    // Multiplied before dividing, since 13 / 10 alone would be 1: 300 x 200 becomes 390 x 240.
    window->SetSize(wxSize(own.x * 13 / 10, own.y * 12 / 10));
    window->Layout();
    Screenshot(window, name + "-2");
    window->SetSize(own);
    window->Layout();
}

void DialogsTest::SetUp()
{
    PersonsDbTest::SetUp();
    m_placesPath = GetSharedDataFolder() + "wOrte.mdb";
    // Throws if the target already exists, as no overwrite option is given.
    std::filesystem::copy_file(kzplaces::PlacesDbPath(), m_placesPath);
    g_strPlacesDb = m_placesPath;
    AddGroup("Root", -1, 0);
    AddGroup("Familie", -2);
}

std::string DialogsTest::PlaceRow(long number)
{
    CDaoDatabase db;
    db.Open(m_placesPath);
    CDaoRecordset rs(&db);
    rs.SetParameters({COleVariant(number)});
    rs.Open(dbOpenSnapshot, "SELECT OrtsName, LandNummer, TTNummer, Breitengrad, Laengengrad "
                            "FROM Orte WHERE OrtsNummer = ?");
    if (rs.IsEOF())
        return "none";
    std::string out;
    for (int i = 0; i < 5; ++i)
        out += (i ? "|" : "") + rs.GetFieldValue(i).AsText();
    return out;
}

long DialogsTest::PlaceNumber(const std::string& name)
{
    CDaoDatabase db;
    db.Open(m_placesPath);
    CDaoRecordset rs(&db);
    rs.SetParameters({COleVariant(name)});
    rs.Open(dbOpenSnapshot, "SELECT OrtsNummer FROM Orte WHERE OrtsName = ?");
    // Names may repeat; without an ORDER BY, which of their rows comes first is not fixed.
    return rs.IsEOF() ? -1 : rs.GetFieldValue(0).AsLong();
}

long DialogsTest::CountPlaces()
{
    CDaoDatabase db;
    db.Open(m_placesPath);
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT Count(*) AS N FROM Orte");
    // Count(*) yields one row even for an empty table, so no end check is needed.
    return rs.GetFieldValue(0).AsLong();
}

}  // namespace kzdialogs
