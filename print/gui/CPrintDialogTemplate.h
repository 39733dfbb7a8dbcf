#pragma once
// The print-option dialog of a chart kind. It shows CPrintOptionsModel: every click goes
// to the model and every box is then set from it; OK keeps the word in the settings file.
#include <map>
#include <optional>
#include <string>

#include <wx/dialog.h>

#include "CPrintOptionsModel.h"

class wxCheckBox;
class wxRadioButton;
class wxSlider;

class CPrintDialogTemplate : public wxDialog {
public:
    // Control ids, so that a test or a help text finds each box.
    enum Id {
        kIdBlackWhite = 1078, kIdSize = 1080, kIdScale = 1082, kIdChartData = 1096,
        kIdColour = 1099, kIdChart = 1239, kIdAll = 1240, kIdContents = 1241, kIdPrologue = 1242,
        kIdSigns = 1243, kIdMeaning = 1244, kIdCover = 1245, kIdHouses = 1246, kIdAspects = 1247,
        kIdEpilogue = 1248, kIdDataSheet = 1249, kIdFrame = 1250, kIdShortForm = 1283
    };

    // The caption is the prefix followed by the chart kind's name.
    CPrintDialogTemplate(wxWindow* parent, UINT chartKind, const PrintDialogKind& kind,
                         const wxString& captionPrefix, const wxString& kindName);

    // The confirmed word (size in the high word); valid after OK.
    DWORD GetOptions() const { return m_model.Confirmed(); }
    const CPrintOptionsModel& Model() const { return m_model; }

private:
    using Box = CPrintOptionsModel::Box;

    wxCheckBox* AddBox(wxWindow* parent, wxSizer* sizer, Box box, int id, const wxString& label);
    wxSizer* BuildSections(UINT chartKind);
    wxSizer* BuildPrintSide();
    void ShowModel();
    void OnBox(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    CPrintOptionsModel m_model;
    PrintDialogKind m_kind;
    std::map<Box, wxCheckBox*> m_boxes;
    wxRadioButton* m_pColour = nullptr;
    wxRadioButton* m_pBlackWhite = nullptr;
    wxSlider* m_pSize = nullptr;
    wxSlider* m_pScale = nullptr;
};

// Runs the dialog of the chart kind modally. The confirmed word, which becomes the
// options of the next printout; nothing when the user cancelled or the kind has no printout.
std::optional<DWORD> RunPrintOptionsDialog(wxWindow* parent, UINT chartKind,
                                           const wxString& captionPrefix, const wxString& kindName);
