#pragma once
// What the full-screen presentation borrows from the chart window and gives back. While
// it runs, the chart document is in text mode (no chart command, redraw or pane refresh
// reaches the chart) with the presentation's page id, and the chart view draws its
// picture fitted and centred on the whole screen. Ending it, or destroying it, gives the
// document and the view back exactly the state they had: the page id, the text mode,
// the drawing rectangle, the zoom, the offsets and whether the picture was fitted.
#include <optional>

#include "KzRect.h"
#include "KzTypes.h"

class CChartDocument;
class CVViewCore;

class FoolScreenSession {
public:
    // The data page id the document shows while the presentation runs: its command's.
    static constexpr int kPresentationPageId = 32872;

    FoolScreenSession(CChartDocument& doc, CVViewCore& view);
    ~FoolScreenSession();
    FoolScreenSession(const FoolScreenSession&) = delete;
    FoolScreenSession& operator=(const FoolScreenSession&) = delete;

    // Remembers the state and sets up the presentation on a screen of that rectangle;
    // a second call while running only moves the picture to the new screen.
    void Begin(const KzRect& screen);
    // Gives the state back; nothing happens when no presentation runs.
    void End();
    bool IsRunning() const { return m_saved.has_value(); }

private:
    struct Saved {
        int pageId;
        BOOL textMode;
        std::optional<KzRect> drawRect;
        double zoom;
        double offsetX;
        double offsetY;
        BOOL fitted;
    };

    CChartDocument& m_doc;
    CVViewCore& m_view;
    std::optional<Saved> m_saved;
};
