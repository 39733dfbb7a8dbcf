// The place dialogs under Xvfb on a copy of the real places database: a place added in
// the new-place dialog with the zone table of a place found in the paged list, then
// loaded and deleted; a place that a person uses is kept; the chooser's list.
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "CDaoDatabase.h"
#include "CDialogAddNewPlace.h"
#include "CEditPlace.h"
#include "CPlaceList.h"
#include "CRegistryDB.h"
#include "CSmartListBox.h"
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
        kztest::Pump(100);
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

}  // namespace
