#pragma once
// The chart toolbar: the buttons of the active chart's kind and the controls that choose
// its second input (partner, year, lunar return, forecast range, life year, transit date)
// and the three selection combos of the transit finder and the text view. The chart
// documents lay it out through ChartBarLayouts; its choices travel up to the main frame as
// the controls' own events (ids 801, 82, 810), which hand them to the active document.
#include <map>
#include <memory>
#include <vector>

#include <wx/aui/auibar.h>

#include "COleDateTime.h"
#include "ChartBarLayouts.h"
#include "KeptLook.h"
#include "KzToolBar.h"
#include "RadixBarPlanner.h"
#include "RadixSelectionLists.h"

class CEditDate;
class CRadixFinderLists;
class wxChoice;
class wxItemContainer;
class CLongChoice;
class PersonListCache;
struct ChoiceList;

class CRadixBar : public KzToolBar, public ChartBarLayouts {
public:
    explicit CRadixBar(wxWindow* parent);
    ~CRadixBar() override;

    // The document's transit search reads and fills this bar's search form.
    void SetDocument(CChartDocument* doc) override;
    CChartDocument* GetDocument() const override { return m_pDoc; }

    void ShowPlainBar() override;
    void ShowTextBar() override;
    void ShowPartnerBar() override;
    void ShowSelection() override;
    void ShowSelection1() override { ShowSelection(); }
    void ShowSelection2() override { ShowSelection(); }
    void ShowYearBar() override;
    void ShowLunarBar() override;
    void ShowTransitBar() override;
    void ShowTransitBar2() override;
    void ShowStatisticBar() override;
    void ShowListBar() override;
    int GetChoiceSelection() const override;
    // An entry of the choice combo selected, as a dialog chose it; nothing past its end.
    void SelectChoice(int index);
    // The life years of the list bar, the one of that moment chosen; none chosen and the
    // choice disabled for a moment before the birth.
    void ShowLifeYear(const COleDateTime& birth, const COleDateTime& moment);
    long GetChoicePersonId() const override;
    // The entry of that person in the choice combo's person list; -1 when not listed.
    long FindChoicePerson(long personId) const;
    void EnableChoice(bool enable) override;

    // The selection combos for the text sections of a chart.
    void FillTransitTexts() { FillSelection(SelectionTexts::Transit); }
    void FillPlanetOnly() { FillSelection(SelectionTexts::PlanetOnly); }
    void FillPlanetTexts() { FillSelection(SelectionTexts::PlanetTexts); }
    void FillAspectTexts() { FillSelection(SelectionTexts::AspectTexts); }
    void FillAspectTexts16() { FillSelection(SelectionTexts::AspectTexts16); }
    void FillProlog() { FillSelection(SelectionTexts::Prolog); }
    void FillHouses() { FillSelection(SelectionTexts::Houses); }
    void FillSignTexts() { FillSelection(SelectionTexts::SignTexts); }
    void FillSigns() { FillSelection(SelectionTexts::Signs); }
    void FillPlanets16() { FillSelection(SelectionTexts::Planets16); }
    void AddPrologEntry();
    // The year chosen for the Solar chart (choice combo) or the Lunar chart (year combo):
    // the chart of that year.
    void OnSelectYear();
    // "Standard" (command 32828, through the chart window): the chart's standard moment.
    void OnStandard();

    CLongChoice* Choice() const { return m_cbChoice; }
    wxChoice* YearChoice() const { return m_cbYear; }
    wxChoice* BodyChoice() const { return m_cbBody; }
    wxChoice* AspectChoice() const { return m_cbAspect; }
    wxChoice* SecondBodyChoice() const { return m_cbSecondBody; }
    CEditDate* DateEdit() const { return m_editDate; }
    // The persons of the person lists read on a thread of their own from now on, for the
    // first chart that shows them.
    void ReadPersonsAhead();

private:
    void Apply(const RadixBarPlan& plan);
    void Refit(bool showPane);
    wxSize KeepHeight();
    int TextWidth(int id) const;
    int DateWidth(std::vector<wxString> texts, const wxFont& font) const;
    wxSize SlotSize(const RadixBarSlot& slot) const;
    void FillChoice(RadixChoiceFill fill);
    void FillPersons(bool chooser);
    void Fill(wxItemContainer* combo, const ChoiceList& list, bool personIds);
    void FillSelection(SelectionTexts which);
    void FillCombo(wxChoice* combo, const SelectionComboFill& fill, int saved);
    wxWindow* Control(int id) const;
    void OnDropDown(wxAuiToolBarEvent& event);
    void OnRightClick(wxAuiToolBarEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnControlKey(wxKeyEvent& event);
    // Pops the menu up below the tool, with the main window as its owner.
    void PopupBelow(int command, wxMenu& menu);

    // Which person list the choice combo shows: the reading of the persons, the chooser
    // or the partner list, and whose partner list.
    struct ShownPersons {
        long generation = -1;
        bool chooser = false;
        long personId = 0;
        bool operator==(const ShownPersons&) const = default;
    };
    std::unique_ptr<PersonListCache> m_personCache;
    ShownPersons m_shownPersons;
    CLongChoice* m_cbChoice = nullptr;
    wxChoice* m_cbYear = nullptr;
    wxChoice* m_cbAspect = nullptr;
    wxChoice* m_cbBody = nullptr;
    wxChoice* m_cbSecondBody = nullptr;
    CEditDate* m_editDate = nullptr;
    int m_comboHeight = -1;
    int m_dateHeight = -1;
    std::unique_ptr<CRadixFinderLists> m_pFinderLists;
    CChartDocument* m_pDoc = nullptr;
    std::vector<RadixBarSlot> m_slots;  // the controls the layout shows
    std::vector<long> m_choiceIds;  // person IDs of the choice combo's entries
    int m_nBodySel = -1;
    int m_nAspectSel = -1;
    int m_nSecondBodySel = -1;
    // The room a control's texts took, for the last few lists it held: the same texts in
    // the same font take it again. Each kind switch lays the bar out with the lists of
    // its kind, and the person list holds other persons for a Radix and a Synastrie.
    struct MeasuredTexts {
        std::vector<wxString> texts;
        wxFont font;
        int width = 0;
    };
    static constexpr std::size_t kMeasuredListsKept = 4;
    mutable std::map<int, std::vector<MeasuredTexts>> m_measuredTexts;
    int KeepMeasure(int id, MeasuredTexts measured) const;
    mutable DesktopLookStamp m_measuredLook;  // the desktop's look they were measured in
};
