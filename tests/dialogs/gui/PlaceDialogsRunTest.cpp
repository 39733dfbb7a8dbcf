// The place dialogs under Xvfb on a copy of the real places database: a place added in
// the new-place dialog with the zone table of a place found in the paged list, then
// loaded and deleted; a place that a person uses is kept; the chooser's list; coordinates
// off the globe refused; the countries in German order; a write-protected or locked places
// database named in a message with the file left as it was.
#include <algorithm>
#include <vector>

#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "CDaoDatabase.h"
#include "CDialogAddNewPlace.h"
#include "CEditPlace.h"
#include "CPlaceList.h"
#include "CRegistryDB.h"
#include "CSmartListBox.h"
#include "ControlsTestSupport.h"
#include "DatabaseFaultsTestSupport.h"
#include "DialogsTestSupport.h"
#include "StringTable.h"
#include "WxTestLoop.h"

namespace {

using kzdialogs::Click;
using kzdialogs::NextModal;
using kzdialogs::RunModal;

class PlaceDialogs : public kzdialogs::DialogsTest {
protected:
    static wxTreeItemId FindItem(wxTreeCtrl* tree, wxTreeItemId parent, const wxString& text)
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId i = tree->GetFirstChild(parent, cookie); i.IsOk(); i = tree->GetNextChild(parent, cookie)) {
            if (tree->GetItemText(i) == text)
                return i;
            if (wxTreeItemId found = FindItem(tree, i, text); found.IsOk())
                return found;
        }
        return {};
    }

    // Chooses Deutschland, finds Köln for its zone table and names a new place: only the
    // coordinates are left to type.
    static void PrepareNewPlace(CDialogAddNewPlace& d, const char* name)
    {
        const wxTreeItemId germany = FindItem(d.Tree(), d.Tree()->GetRootItem(), "Deutschland");
        ASSERT_TRUE(germany.IsOk());
        d.Tree()->SelectItem(germany);
        kztest::Settle();
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogAddNewPlace::IDC_SEARCHTEXT))->SetValue(wxString::FromUTF8("Köln"));
        d.UpdateButtons();
        d.OnTakeZone();
        ASSERT_EQ(d.TimeTable(), 345);
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogAddNewPlace::IDC_NAME))->SetValue(name);
    }

    // Types into the coordinate edit from its start with real keys.
    static void TypeCoordinate(CDialogAddNewPlace& d, int id, const char* keys)
    {
        auto* edit = static_cast<CEditPlace*>(d.FindWindow(id));
        edit->ChangeValue(wxEmptyString);
        kzdialogs::TypeKeys(edit, keys);
    }

    // "Speichern" pressed with the mouse.
    static void ClickSave(CDialogAddNewPlace& d)
    {
        d.UpdateButtons();
        d.Raise();
        kztest::Settle();
        wxWindow* save = d.FindWindow(CDialogAddNewPlace::IDC_SAVE);
        ASSERT_TRUE(save->IsEnabled());
        kztest::ClickAt(save->GetScreenRect().GetPosition() + wxPoint(8, 8));
    }

    static void Type(CEditPlace* edit, const char* keys)
    {
        edit->SetFocus();
        edit->SetInsertionPoint(0);
        for (const char* k = keys; *k; ++k)
            edit->TypeChar(static_cast<wchar_t>(*k));
    }
};

TEST_F(PlaceDialogs, AddTakeZoneAndDeleteAPlace)
{
    const long placesBefore = CountPlaces();
    const long cologne = PlaceNumber("Köln");
    ASSERT_GT(cologne, 0);
    // A person born in Köln keeps the place from being deleted.
    AddRow("INSERT INTO Data (Folder, Parent, Name, GebOrtNumber) VALUES (False, -2, 'Muster', ?)",
           {COleVariant(cologne)});

    CDaoDatabase places;
    places.Open(m_placesPath, FALSE, FALSE, CRegistryDB::GetConnectString());
    CDialogAddNewPlace dialog(nullptr);
    dialog.SetDatabase(&places);
    RunModal<CDialogAddNewPlace>(dialog, [&](CDialogAddNewPlace& d) {
        kztest::MessageCapture boxes(IDYES);
        EXPECT_FALSE(d.FindWindow(CDialogAddNewPlace::IDC_NAME)->IsEnabled());  // no country yet
        // "Zeitzone übernehmen" with nothing selected changes nothing.
        d.OnTakeZone();
        EXPECT_EQ(d.TimeTable(), -1);

        const wxTreeItemId germany = FindItem(d.Tree(), d.Tree()->GetRootItem(), "Deutschland");
        ASSERT_TRUE(germany.IsOk());
        d.Tree()->SelectItem(germany);
        kztest::WaitUntil([&] { return d.Places()->GetRowCount() > 0; }, "the places of Deutschland listed");
        kztest::Settle();
        EXPECT_EQ(d.Places()->GetRowCount(), 11120);
        // Only the pages around the shown rows were read.
        EXPECT_LE(d.Places()->Pager().LoadedPageCount(), 3);
        auto* search = static_cast<wxTextCtrl*>(d.FindWindow(CDialogAddNewPlace::IDC_SEARCHTEXT));
        search->SetValue(wxString::FromUTF8("Köl"));
        EXPECT_EQ(d.Places()->GetSelectedText(), wxString::FromUTF8("Kölbingen"));  // the first beginning so
        search->SetValue(wxString::FromUTF8("Köln"));
        EXPECT_EQ(d.Places()->GetSelectedText(), wxString::FromUTF8("Köln"));
        EXPECT_EQ(d.Places()->GetSelectedPlace(), cologne);
        d.UpdateButtons();
        d.OnTakeZone();
        EXPECT_EQ(d.TimeTable(), 345);
        EXPECT_FALSE(static_cast<wxTextCtrl*>(d.FindWindow(CDialogAddNewPlace::IDC_ZONE))->IsEmpty());

        static_cast<wxTextCtrl*>(d.FindWindow(CDialogAddNewPlace::IDC_NAME))->SetValue("Testdorf");
        Type(static_cast<CEditPlace*>(d.FindWindow(CDialogAddNewPlace::IDC_LATITUDE)), "5056");
        Type(static_cast<CEditPlace*>(d.FindWindow(CDialogAddNewPlace::IDC_LONGITUDE)), "00657");
        EXPECT_EQ(static_cast<wxTextCtrl*>(d.FindWindow(CDialogAddNewPlace::IDC_LATITUDE))->GetValue(),
                  wxString::FromUTF8("50°56"));
        d.UpdateButtons();
        kzdialogs::ScreenshotsAtTwoSizes(&d, "dialog-new-place");
        Click(&d, CDialogAddNewPlace::IDC_SAVE);
        const long added = PlaceNumber("Testdorf");
        ASSERT_GT(added, 0);
        EXPECT_EQ(PlaceRow(added), "Testdorf|276|345|50N56|006O57");
        EXPECT_EQ(CountPlaces(), placesBefore + 1);
        EXPECT_TRUE(static_cast<wxTextCtrl*>(d.FindWindow(CDialogAddNewPlace::IDC_NAME))->IsEmpty());

        // The place in use is kept; the new one is deleted after the question.
        d.LoadPlace(cologne);
        EXPECT_EQ(d.PlaceNumber(), cologne);
        d.OnDelete();
        EXPECT_EQ(boxes.CountOf(LoadKzString(7086)), 1u);
        EXPECT_NE(PlaceRow(cologne), "none");
        d.LoadPlace(added);
        d.OnDelete();
        EXPECT_EQ(boxes.CountOf(LoadKzString(7087)), 1u);
        EXPECT_EQ(PlaceRow(added), "none");
        EXPECT_EQ(CountPlaces(), placesBefore);

        // A radius search around Köln finds it among others.
        Type(static_cast<CEditPlace*>(d.FindWindow(CDialogAddNewPlace::IDC_LATITUDE)), "5056");
        Type(static_cast<CEditPlace*>(d.FindWindow(CDialogAddNewPlace::IDC_LONGITUDE)), "00657");
        static_cast<wxTextCtrl*>(d.FindWindow(CDialogAddNewPlace::IDC_RADIUS))->SetValue("10");
        d.OnSearch();
        EXPECT_GT(d.Places()->GetRowCount(), 1);
        EXPECT_LT(d.Places()->GetRowCount(), 200);
        Click(&d, CDialogAddNewPlace::IDC_CLOSE);
    });
}

TEST_F(PlaceDialogs, ChooserShowsSeveralPlacesAndAnswersTheChosenOne)
{
    CDaoDatabase places;
    places.Open(m_placesPath);
    CPlaceList chooser(&places, nullptr);
    NextModal<CPlaceList> pick([](CPlaceList& c) {
        EXPECT_GE(c.List()->GetItemCount(), 2);
        c.List()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        kzdialogs::ScreenshotsAtTwoSizes(&c, "dialog-place-chooser");
        Click(&c, CPlaceList::IDC_OK);
    });
    EXPECT_EQ(chooser.Search("Frankfurt"), IDOK);
    EXPECT_GT(chooser.GetChosenPlaceNumber(), 0);

    kztest::MessageCapture boxes;
    EXPECT_EQ(chooser.Search("Xy"), IDCANCEL);
    EXPECT_EQ(boxes.CountOf(LoadKzString(7108)), 1u);
    EXPECT_EQ(chooser.GetChosenPlaceNumber(), -1);
}

TEST_F(PlaceDialogs, CoordinatesOffTheGlobeAreRefusedAndCountriesSortInGermanOrder)
{
    const long placesBefore = CountPlaces();
    const std::string checksum = kzfaults::FileChecksum(m_placesPath);
    CDaoDatabase places;
    places.Open(m_placesPath, FALSE, FALSE, CRegistryDB::GetConnectString());
    CDialogAddNewPlace dialog(nullptr);
    dialog.SetDatabase(&places);
    RunModal<CDialogAddNewPlace>(dialog, [&](CDialogAddNewPlace& d) {
        // Dänemark before Deutschland, Österreich among the O, Ålandinseln among the A
        // (its letters after the first count before the ring: "Alan" before "Alb").
        const wxTreeItemId europe = FindItem(d.Tree(), d.Tree()->GetRootItem(), "Europa");
        ASSERT_TRUE(europe.IsOk());
        std::vector<wxString> countries;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId i = d.Tree()->GetFirstChild(europe, cookie); i.IsOk();
             i = d.Tree()->GetNextChild(europe, cookie))
            countries.push_back(d.Tree()->GetItemText(i));
        const auto at = [&](const char* name) {
            return std::find(countries.begin(), countries.end(), wxString::FromUTF8(name)) - countries.begin();
        };
        EXPECT_LT(at("Dänemark"), at("Deutschland"));
        EXPECT_LT(at("Norwegen"), at("Österreich"));
        EXPECT_LT(at("Österreich"), at("Polen"));
        EXPECT_LT(at("Ålandinseln"), at("Albanien"));

        kztest::MessageCapture boxes;
        PrepareNewPlace(d, "Polarstadt");
        const struct {
            const char* latitude;
            const char* longitude;
            const char* message;
        } cases[] = {
            {"9500", "00657", "Breite: 95°00 gibt es nicht. Erlaubt sind 00°00' bis 90°00'"},
            {"9001", "00657", "Breite: 90°01 gibt es nicht."},
            {"5056", "18100", "Länge: 181°00 gibt es nicht. Erlaubt sind 000°00' bis 180°00'"},
            {"5056", "18001", "Länge: 180°01 gibt es nicht."},
        };
        for (const auto& c : cases) {
            boxes.Clear();
            TypeCoordinate(d, CDialogAddNewPlace::IDC_LATITUDE, c.latitude);
            TypeCoordinate(d, CDialogAddNewPlace::IDC_LONGITUDE, c.longitude);
            ClickSave(d);
            ASSERT_EQ(boxes.Count(), 1u) << c.message;
            EXPECT_EQ(boxes.Messages()[0].text.rfind(wxString::FromUTF8(c.message).utf8_string(), 0), 0u)
                << boxes.Messages()[0].text;
            EXPECT_TRUE(d.IsModal());
            // The form stays as typed for the user to mend.
            EXPECT_EQ(static_cast<wxTextCtrl*>(d.FindWindow(CDialogAddNewPlace::IDC_NAME))->GetValue(),
                      "Polarstadt");
            EXPECT_EQ(CountPlaces(), placesBefore);
            EXPECT_EQ(kzfaults::FileChecksum(m_placesPath), checksum);
        }
        kzdialogs::Screenshot(&d, "dialog-new-place-refused");
        // The pole and the date line themselves are places.
        boxes.Clear();
        TypeCoordinate(d, CDialogAddNewPlace::IDC_LATITUDE, "9000");
        TypeCoordinate(d, CDialogAddNewPlace::IDC_LONGITUDE, "18000");
        ClickSave(d);
        EXPECT_EQ(boxes.Count(), 0u);
        EXPECT_EQ(PlaceRow(PlaceNumber("Polarstadt")), "Polarstadt|276|345|90N00|180O00");
        Click(&d, CDialogAddNewPlace::IDC_CLOSE);
    });
}

TEST_F(PlaceDialogs, ReadOnlyOrLockedPlacesDatabaseIsNamedAndLeftAsItWas)
{
    const long placesBefore = CountPlaces();
    const std::string checksum = kzfaults::FileChecksum(m_placesPath);
    {
        kzfaults::ReadOnlyFile readOnly(m_placesPath);
        if (!readOnly.Ok())
            GTEST_SKIP() << "the file system cannot make a file read-only for the superuser";
        kztest::MessageCapture boxes;
        bool shown = false;
        NextModal<CDialogAddNewPlace> edit([&](CDialogAddNewPlace& d) {
            shown = true;
            PrepareNewPlace(d, "Trockenheim");
            TypeCoordinate(d, CDialogAddNewPlace::IDC_LATITUDE, "5056");
            TypeCoordinate(d, CDialogAddNewPlace::IDC_LONGITUDE, "00657");
            ClickSave(d);
            kzfaults::ExpectOneBoxNaming(boxes, m_placesPath, "schreibgeschützt");
            EXPECT_TRUE(d.IsModal());
        });
        CDialogAddNewPlace::RunPlacesEditor(true);
        EXPECT_TRUE(shown);
    }
    EXPECT_EQ(kzfaults::FileChecksum(m_placesPath), checksum);

    // Held by another program: the countries cannot be read, the dialog is not shown, and
    // the box names the file.
    {
        kzfaults::LockedDatabase lock(m_placesPath);
        ASSERT_TRUE(lock.Ok());
        kztest::MessageCapture boxes;
        CDialogAddNewPlace::RunPlacesEditor(true);
        kzfaults::ExpectOneBoxNaming(boxes, m_placesPath, "von einem anderen Programm benutzt");
    }
    EXPECT_EQ(kzfaults::FileChecksum(m_placesPath), checksum);
    EXPECT_EQ(CountPlaces(), placesBefore);
}

}  // namespace
