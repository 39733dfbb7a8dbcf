#pragma once
// A chart's picture in a vector view window: the test person's chart (computed by the
// test for its kind) built by the chart builders into a view of a hidden frame, laid out
// and fitted to a drawing rectangle of the given size.
#include <memory>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "CObjects.h"
#include "CVView.h"
#include "ChartPictureFixture.h"
#include "ChartViewState.h"
#include "GlyphFont.h"

namespace kztest {

class ChartWindowTest : public testing::Test, public ChartSetup {
protected:
    // Call from SetUp after the chart of the wanted kind was computed.
    void ShowChart(int width, int height)
    {
        ASSERT_TRUE(LoadGlyphFont());
        m_frame = new wxFrame(nullptr, wxID_ANY, "test");
        m_view = new CVView(m_frame);
        m_objects = std::make_unique<CObjects>(m_view, &m_state, &doc);
        m_objects->BuildChart();
        m_state.PrepareDrawing(*m_view, *doc.m_pLayOut);
        const KzRect rect{0, 0, width, height};
        m_view->SetDrawRect(&rect);
        m_view->ZoomToFit();
        m_view->CenterExtents();
    }
    void TearDown() override
    {
        if (!m_frame)
            return;
        m_view->RemoveAllElements();
        m_frame->Destroy();
    }

    wxFrame* m_frame = nullptr;
    CVView* m_view = nullptr;
    ChartViewState m_state;
    std::unique_ptr<CObjects> m_objects;
};

}  // namespace kztest
