#pragma once
// What the benchmarks that draw share: a vector view without a window that measures on
// a memory bitmap, as the window does, and a main that brings the toolkit up first.
#include <cstdio>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/init.h>
#include <wx/log.h>

#include "CVViewCore.h"
#include "CWxDrawSurface.h"
#include "GlyphFont.h"

class OffscreenView : public CVViewCore {
public:
    OffscreenView() : m_bitmap(1, 1), m_dc(m_bitmap), m_surface(m_dc) { OnSize(1000, 800); }

protected:
    CDrawSurface* GetMeasureSurface() override { return &m_surface; }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    CWxDrawSurface m_surface;
};

inline int RunWxBenchmarks(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    wxInitializer init;
    if (!init.IsOk()) {
        std::fprintf(stderr, "%s: no display; the chart picture needs one. "
                             "Run it under xvfb-run -a.\n", argv[0]);
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    LoadGlyphFont();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
