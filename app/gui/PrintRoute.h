#pragma once
// The routes of a chart printout to paper: the printout of a chart document on the
// stored printer's paper, and the print loop, which is the system's print dialog in the
// program and can be replaced by a test (no printer there).
#include <functional>
#include <memory>

#include <wx/print.h>

#include "CPagePrintout.h"

class CChartDocument;

// The printout of the document's chart kind with the options confirmed last; null when
// the kind has none. Its chart page shows the whole chart as the layout draws it, built
// afresh for the page, with no factor highlighted. A forecast whose list is shown prints
// the list's graphic on its chart page instead of the wheel.
std::unique_ptr<CPagePrintout> MakeChartPrintout(CChartDocument& doc, const wxString& title,
                                                 bool forecastShown = false);
// Whether the kind has a printout (the print commands are offered only then).
bool HasChartPrintout(UINT chartKind);

// Prints the printout; false when nothing was printed (cancelled or failed).
using PrintRunner = std::function<bool(wxWindow* parent, wxPrintout& printout)>;
bool RunPrint(wxWindow* parent, wxPrintout& printout);
// An empty runner puts the system's print dialog back.
void SetPrintRunner(PrintRunner runner);
// Prints on the named printer (empty: the default one) without asking.
bool PrintWithoutDialog(wxWindow* parent, wxPrintout& printout, const std::string& printer);
