#pragma once
// The document's wheel in a chart view of the given client size, on the screen: built
// as the chart view builds it, prepared for drawing, shown and painted, then handed to
// the caller to look at; taken down afterwards.
#include <functional>

#include <wx/frame.h>

#include "CObjects.h"
#include "CVView.h"
#include "ChartDocument.h"
#include "ChartViewState.h"
#include "WxTestLoop.h"

namespace kztest {

inline void WithChartView(CChartDocument& doc, int w, int h, const std::function<void(CVView&)>& look)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Kairoscope", wxPoint(0, 0));
    auto* view = new CVView(frame);
    ChartViewState state;
    CObjects objects(view, &state, &doc);
    objects.BuildChart();
    state.PrepareDrawing(*view, *doc.m_pLayOut);
    ShowDrawn(*frame, *view, wxSize(w, h));
    look(*view);
    // The elements are bound to the switches here; the window goes first.
    view->RemoveAllElements();
    delete frame;
    Settle();
}

}  // namespace kztest
