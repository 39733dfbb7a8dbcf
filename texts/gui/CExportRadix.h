#pragma once
// "Export:" with the chart's kind: which sections the interpretation export holds. The
// seven boxes and "Alles" follow the section mask; OK needs at least one section and
// keeps the choice for the next export.
#include <array>

#include "CExportRadixModel.h"

#include <wx/dialog.h>

class wxButton;

class wxCheckBox;

class CExportRadix : public wxDialog {
public:
    static constexpr int kDialogId = 172;
    static constexpr int kAllBox = 2901;
    static constexpr int kFirstSectionBox = 2902;

    CExportRadix(wxWindow* parent, unsigned chartKind, const std::string& chartKindName);

    int Mask() const { return m_model.Mask(); }
    wxCheckBox* SectionBox(int section) const { return m_boxes[section]; }
    wxCheckBox* AllBox() const { return m_pAll; }

private:
    void ShowModel();
    void OnBox(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    CExportRadixModel m_model;
    wxCheckBox* m_pAll;
    std::array<wxCheckBox*, CExportRadixModel::kSectionCount> m_boxes{};
    wxButton* m_pOk;
};
