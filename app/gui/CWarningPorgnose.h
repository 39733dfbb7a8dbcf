#pragma once
// The forecast settings ("Einstellungen"): the range shown, the period ("von:", "bis:"),
// the current day ("Atk. Tag:"), whether a new period starts today ("Aktuelles Datum"),
// and per range the moving bodies that take part. Choosing a range or "Aktuelles Datum"
// sets the document's period at once; the bodies and the edited dates take effect with
// "Übernehmen" or OK. The dates are typed in the locale's order and take effect on the
// others with Enter, when the field is left, and at "Übernehmen" or OK.
#include <array>
#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/string.h>

#include "ForecastSettings.h"

class CChartDocument;
class CWarningList;
class wxCheckBox;
class wxChoice;
class CEditDate;

class CWarningPorgnose : public wxDialog {
public:
    enum {
        IDC_RANGE = 1074,
        IDC_FROM = 1154,
        IDC_TO = 1155,
        IDC_DAY = 1156,
        IDC_ACTUAL_DAY = 1115,
        IDC_BODIES = 1067,
        IDC_APPLY = 1071,
    };

    // saveSettings writes the program's settings after the values were taken over.
    CWarningPorgnose(wxWindow* parent, CChartDocument* doc, std::function<void()> saveSettings);

    const ForecastSettings& Settings() const { return m_settings; }
    // A range chosen or "Aktuelles Datum" clicked wrote a new period into the document,
    // which Abbrechen keeps.
    bool PeriodWritten() const { return m_bPeriodWritten; }
    CWarningList* BodyList() const { return m_pList; }

private:
    void LoadDates();
    ForecastSettings::Dates PickerDates() const;
    void ShowDates(const ForecastSettings::Dates& dates);
    // The texts the fields show as the dialog set them, to tell a field the user edited.
    void RememberShown();
    bool Edited(const CEditDate* field) const;
    // The other dates follow a field the user changed.
    void Couple(CEditDate* field);
    // The fields the user changed since the dates were last shown couple in the order he
    // changed them: the one changed last wins. Nothing while the field changed last holds
    // a date not yet complete (he is typing there).
    void CoupleEdited();
    void OnTyped(CEditDate* field);
    // False, with a message naming the field, while a date field holds no date.
    bool Apply();

    void OnRangeChanged(wxCommandEvent& event);
    void OnCurrentDate(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    CChartDocument* m_pDoc;
    std::function<void()> m_saveSettings;
    ForecastSettings m_settings;
    wxChoice* m_pRange = nullptr;
    CEditDate* m_pFrom = nullptr;
    CEditDate* m_pTo = nullptr;
    CEditDate* m_pDay = nullptr;
    wxCheckBox* m_pActualDay = nullptr;
    CWarningList* m_pList = nullptr;
    std::array<wxString, 3> m_shown;
    // The fields changed since the dates were last shown, the one changed last at the end.
    std::vector<CEditDate*> m_changed;
    bool m_bPeriodWritten = false;
};
