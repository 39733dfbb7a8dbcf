#pragma once
// What the chart documents ask of the chart toolbar: the layout for the chart's current
// kind and the document the bar shows. The toolbar of the main frame implements it; a
// document without a toolbar (tests, start-up) leaves the pointer null.
class CChartDocument;

class ChartBarLayouts {
public:
    virtual ~ChartBarLayouts() = default;

    virtual void SetDocument(CChartDocument* doc) = 0;
    virtual CChartDocument* GetDocument() const = 0;

    virtual void ShowPlainBar() = 0;       // start-up; Radix while no chart is open
    virtual void ShowTextBar() = 0;        // Transit without a search mode
    virtual void ShowPartnerBar() = 0;     // Radix with an open chart: the person chooser
    virtual void ShowSelection() = 0;      // Kombin: the partner list
    virtual void ShowSelection1() = 0;     // Komposit
    virtual void ShowSelection2() = 0;     // Synastrie
    virtual void ShowYearBar() = 0;        // Solar
    virtual void ShowLunarBar() = 0;       // Lunar
    virtual void ShowTransitBar() = 0;     // Transit, searching an aspect
    virtual void ShowTransitBar2() = 0;    // Transit, searching a house
    virtual void ShowStatisticBar() = 0;   // Prognose
    virtual void ShowListBar() = 0;        // Sekundär-Direktionen
    // The selection of the choice combo (partner, year, lunar return, range, life year);
    // -1 when nothing is chosen.
    virtual int GetChoiceSelection() const = 0;
    // The person ID stored with the chosen entry of the partner list or person chooser;
    // -1 when nothing is chosen or the list holds no persons.
    virtual long GetChoicePersonId() const = 0;
    virtual void EnableChoice(bool enable) = 0;
};
