#pragma once
// The drawing surface over a wx device context: the window, a memory bitmap, a printer
// page. Fonts made from the labels' descriptions and the measures of texts are kept for
// the program's life, per kind of device and resolution: a chart is drawn afresh at
// every paint, with the same few fonts and texts each time.
#include <cstddef>
#include <string>
#include <tuple>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include "CDrawSurface.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class CWxDrawSurface : public CDrawSurface {
public:
    // ppi 0 takes the device's own resolution; a memory bitmap that stands in for
    // another device passes that device's.
    explicit CWxDrawSurface(wxDC& dc, int ppi = 0);

    int GetPixelsPerInch() const override { return m_nPpi; }
    void FillRect(const KzRect& rect, COLORREF colour) override;
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF colour, int width) override;
    void DrawPoint(int x, int y, COLORREF colour, int width) override;
    void DrawEllipse(const KzRect& box, COLORREF pen, int width, const COLORREF* fill) override;
    KzSize GetTextExtent(const LogFont& font, const std::string& text) override;
    void DrawText(const LogFont& font, const std::string& text, int x, int y,
                  COLORREF colour) override;
    // Only a memory bitmap can give its pixels back.
    std::unique_ptr<CSurfaceSnapshot> TakeSnapshot(const KzRect& area) override;
    std::unique_ptr<CSurfaceSnapshot> RetakeSnapshot(std::unique_ptr<CSurfaceSnapshot> earlier,
                                                     const KzRect& area) override;
    bool PutSnapshot(const CSurfaceSnapshot& snapshot, const KzRect& area) override;

    // A buffer that is only copied on to the window once drawn: a snapshot put back over
    // the whole buffer is copied to the window straight from where it is kept, and into
    // the buffer only if more is drawn over it.
    void PutWholeLater() { m_bPutWholeLater = true; }
    // The snapshot standing for the whole buffer onto dc with its corner at (x, y), as a
    // blit of the buffer would put it; false when the buffer holds the picture itself
    // and is to be blitted.
    bool BlitPutLater(wxDC& dc, int x, int y);

    static wxColour ToWx(COLORREF colour);
    // The text as the font draws it: symbol-font codes for "Glyphwerk", UTF-8 otherwise.
    static wxString ToWxText(const LogFont& font, const std::string& text);

private:
    const wxFont* FontFor(const LogFont& font);
    wxFont MakeFont(const LogFont& font, int pixelHeight) const;

    using FontKey = std::tuple<std::string, int, std::string, int, int, bool, bool, bool>;
    // Fonts and measures are looked up for every label at every paint: by hash.
    struct KeyHash {
        std::size_t operator()(const FontKey& key) const;
        std::size_t operator()(const std::pair<FontKey, std::string>& key) const;
        std::size_t operator()(const std::pair<FontKey, COLORREF>& key) const;
    };

    FontKey KeyOf(const LogFont& font) const;
    // The device makes a pen or brush of its own for each one it is given; lines come in
    // runs of one colour, so one is handed over only when it differs from the last.
    void UsePen(COLORREF colour, int width);
    void UseNoPen();
    void UseBrush(const COLORREF* fill);
    void ForgetPenAndBrush();
    // The cairo context a memory bitmap is drawn through, or null.
    cairo_t* NativeCairo() const;
    // The area's pixels into the image, which has its size.
    bool CopyArea(const KzRect& area, cairo_surface_t* into);
    // The snapshot's pixels onto the device at the area's corner.
    bool CopyIn(cairo_surface_t* pixels, const KzRect& area);
    // A snapshot put back later is put into the buffer before anything else is done.
    void PutNow();
    // The font and colour of a text as the device's graphics context draws it.
    const wxGraphicsFont& GraphicsFontFor(wxGraphicsContext& gc, const LogFont& font,
                                          const wxFont& made, COLORREF colour);

    wxDC& m_dc;
    int m_nPpi;
    // The kind of device: measures on a window and on a memory bitmap may differ.
    std::string m_strDevice;
    // What was handed to the device last; width -1 no pen, unknown until set.
    bool m_bPenKnown = false;
    COLORREF m_crPen = 0;
    int m_nPenWidth = 0;
    bool m_bBrushKnown = false;
    bool m_bBrushSolid = false;
    COLORREF m_crBrush = 0;
    bool m_bPutWholeLater = false;
    // The kept pixels standing for the whole buffer, not yet put into it.
    cairo_surface_t* m_pLater = nullptr;
    KzRect m_laterArea;
};
