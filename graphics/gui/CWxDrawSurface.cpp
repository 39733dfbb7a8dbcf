#include "CWxDrawSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include <cairo.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

#include "CVKeptWheels.h"
#include "FontCellHeight.h"
#include "GlyphFont.h"
#include "GlyphText.h"

namespace {

// Zooming makes new sizes; past this many the kept fonts or measures start afresh.
constexpr std::size_t kMaxKept = 20000;

// The memory of copies no longer wanted, kept for the next copies of the same size. The
// first touch of fresh memory costs more than the copy into it, and the copies a chart
// takes on its first kind switches fit the next chart opened in the same place. At most
// as many as one chart keeps, and never more than a few canvases' worth in all.
class SpareSurfaces {
public:
    static SpareSurfaces& Shared()
    {
        // Never destroyed: a chart closed while the program ends still hands its copies back.
        static auto* spare = new SpareSurfaces;
        return *spare;
    }

    // A surface of the size and format, with the pixels of an earlier copy, or null.
    cairo_surface_t* Take(cairo_format_t format, int width, int height)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
            if (cairo_image_surface_get_format(*it) == format && cairo_image_surface_get_width(*it) == width &&
                cairo_image_surface_get_height(*it) == height) {
                cairo_surface_t* taken = *it;
                m_bytes -= Bytes(taken);
                m_kept.erase(it);
                return taken;
            }
        return nullptr;
    }

    void Give(cairo_surface_t* surface)
    {
        if (!surface)
            return;
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
            cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE || Bytes(surface) > kMaxBytes) {
            cairo_surface_destroy(surface);
            return;
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_kept.push_front(surface);
        m_bytes += Bytes(surface);
        while (m_kept.size() > kMaxSurfaces || m_bytes > kMaxBytes) {
            m_bytes -= Bytes(m_kept.back());
            cairo_surface_destroy(m_kept.back());
            m_kept.pop_back();
        }
    }

private:
    static constexpr std::size_t kMaxSurfaces = 2 * CVKeptWheels::kMaxWheels;
    static constexpr std::size_t kMaxBytes = 64u << 20;

    static std::size_t Bytes(cairo_surface_t* surface)
    {
        return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
               static_cast<std::size_t>(cairo_image_surface_get_height(surface));
    }

    std::mutex m_mutex;
    std::deque<cairo_surface_t*> m_kept;  // the latest given first
    std::size_t m_bytes = 0;
};

// The pixels in memory of their own, in the format of the bitmap they came from.
class CWxSurfaceSnapshot : public CSurfaceSnapshot {
public:
    explicit CWxSurfaceSnapshot(cairo_surface_t* made) : pixels(made) {}
    ~CWxSurfaceSnapshot() override { SpareSurfaces::Shared().Give(pixels); }
    CWxSurfaceSnapshot(const CWxSurfaceSnapshot&) = delete;
    CWxSurfaceSnapshot& operator=(const CWxSurfaceSnapshot&) = delete;

    bool Fits(const KzRect& area) const
    {
        return cairo_image_surface_get_width(pixels) == area.Width() &&
               cairo_image_surface_get_height(pixels) == area.Height();
    }

    cairo_surface_t* pixels;
};

void Mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2); }

template <typename Map>
Map& Kept()
{
    static Map map;
    if (map.size() > kMaxKept)
        map.clear();
    return map;
}

}  // namespace

CWxDrawSurface::CWxDrawSurface(wxDC& dc, int ppi)
    : m_dc(dc), m_nPpi(ppi), m_strDevice(typeid(dc).name())
{
    // Asked once: for a window the question waits on the X server.
    if (m_nPpi <= 0) {
        const int asked = dc.GetPPI().x;
        m_nPpi = asked > 0 ? asked : 96;
    }
}

CWxDrawSurface::FontKey CWxDrawSurface::KeyOf(const LogFont& font) const
{
    return {m_strDevice, m_nPpi, font.face, font.height, font.weight, font.italic, font.underline,
            font.strikeOut};
}

std::size_t CWxDrawSurface::KeyHash::operator()(const FontKey& key) const
{
    std::size_t seed = std::hash<std::string>{}(std::get<0>(key));
    Mix(seed, std::hash<std::string>{}(std::get<2>(key)));
    Mix(seed, static_cast<std::size_t>(std::get<1>(key)));
    Mix(seed, static_cast<std::size_t>(std::get<3>(key)));
    Mix(seed, static_cast<std::size_t>(std::get<4>(key)));
    Mix(seed, std::get<5>(key) + 2u * std::get<6>(key) + 4u * std::get<7>(key));
    return seed;
}

std::size_t CWxDrawSurface::KeyHash::operator()(const std::pair<FontKey, std::string>& key) const
{
    std::size_t seed = (*this)(key.first);
    Mix(seed, std::hash<std::string>{}(key.second));
    return seed;
}

std::size_t CWxDrawSurface::KeyHash::operator()(const std::pair<FontKey, COLORREF>& key) const
{
    std::size_t seed = (*this)(key.first);
    Mix(seed, key.second);
    return seed;
}

wxColour CWxDrawSurface::ToWx(COLORREF colour)
{
    return wxColour(KzRed(colour), KzGreen(colour), KzBlue(colour));
}

wxString CWxDrawSurface::ToWxText(const LogFont& font, const std::string& text)
{
    if (font.face == kGlyphFontFace)
        return GlyphText(text);
    return wxString::FromUTF8(text);
}

void CWxDrawSurface::UsePen(COLORREF colour, int width)
{
    if (m_bPenKnown && m_crPen == colour && m_nPenWidth == width)
        return;
    m_dc.SetPen(wxPen(ToWx(colour), width));
    m_bPenKnown = true;
    m_crPen = colour;
    m_nPenWidth = width;
}

void CWxDrawSurface::UseNoPen()
{
    if (m_bPenKnown && m_nPenWidth == -1)
        return;
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_bPenKnown = true;
    m_nPenWidth = -1;
}

void CWxDrawSurface::UseBrush(const COLORREF* fill)
{
    if (m_bBrushKnown && m_bBrushSolid == (fill != nullptr) && (!fill || m_crBrush == *fill))
        return;
    m_dc.SetBrush(fill ? wxBrush(ToWx(*fill)) : *wxTRANSPARENT_BRUSH);
    m_bBrushKnown = true;
    m_bBrushSolid = fill != nullptr;
    m_crBrush = fill ? *fill : 0;
}

// Copying pixels goes through the device as well; what it holds afterwards is not
// relied on.
void CWxDrawSurface::ForgetPenAndBrush()
{
    m_bPenKnown = false;
    m_bBrushKnown = false;
}

void CWxDrawSurface::FillRect(const KzRect& rect, COLORREF colour)
{
    PutNow();
    UseNoPen();
    UseBrush(&colour);
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void CWxDrawSurface::DrawLine(int x1, int y1, int x2, int y2, COLORREF colour, int width)
{
    PutNow();
    UsePen(colour, width);
    m_dc.DrawLine(x1, y1, x2, y2);
}

void CWxDrawSurface::DrawPoint(int x, int y, COLORREF colour, int width)
{
    PutNow();
    UsePen(colour, width);
    m_dc.DrawPoint(x, y);
}

void CWxDrawSurface::DrawEllipse(const KzRect& box, COLORREF pen, int width, const COLORREF* fill)
{
    PutNow();
    UsePen(pen, width);
    UseBrush(fill);
    m_dc.DrawEllipse(box.left, box.top, box.Width(), box.Height());
}

wxFont CWxDrawSurface::MakeFont(const LogFont& font, int pixelHeight) const
{
    wxFont made = FontOfCellHeight(wxFontInfo().FaceName(font.face).Italic(font.italic)
                                       .Underlined(font.underline).Strikethrough(font.strikeOut),
                                   pixelHeight);
    made.SetNumericWeight(font.weight > 0 ? font.weight : wxFONTWEIGHT_NORMAL);
    return made;
}

// A negative height asks for that character height, which is the font's pixel size; a
// positive one for the height of the whole cell, reached by scaling by the measured
// cell of the character height.
const wxFont* CWxDrawSurface::FontFor(const LogFont& font)
{
    if (font.height == 0)
        return nullptr;
    auto& fonts = Kept<std::unordered_map<FontKey, wxFont, KeyHash>>();
    const FontKey key = KeyOf(font);
    const auto found = fonts.find(key);
    if (found != fonts.end())
        return &found->second;
    int pixels = std::abs(font.height);
    wxFont made = MakeFont(font, pixels);
    if (font.height > 0) {
        m_dc.SetFont(made);
        const int cell = m_dc.GetCharHeight();
        if (cell > 0 && cell != pixels) {
            pixels = std::max(1, static_cast<int>(std::lround(double(pixels) * pixels / cell)));
            made = MakeFont(font, pixels);
        }
    }
    return &fonts.emplace(key, made).first->second;
}

const wxGraphicsFont& CWxDrawSurface::GraphicsFontFor(wxGraphicsContext& gc, const LogFont& font,
                                                      const wxFont& made, COLORREF colour)
{
    auto& fonts = Kept<std::unordered_map<std::pair<FontKey, COLORREF>, wxGraphicsFont, KeyHash>>();
    auto key = std::make_pair(KeyOf(font), colour);
    const auto found = fonts.find(key);
    if (found != fonts.end())
        return found->second;
    return fonts.emplace(std::move(key), gc.CreateFont(made, ToWx(colour))).first->second;
}

KzSize CWxDrawSurface::GetTextExtent(const LogFont& font, const std::string& text)
{
    if (font.height == 0 || text.empty())
        return {};
    auto& measures = Kept<std::unordered_map<std::pair<FontKey, std::string>, KzSize, KeyHash>>();
    auto key = std::make_pair(KeyOf(font), text);
    const auto found = measures.find(key);
    if (found != measures.end())
        return found->second;
    const wxFont* made = FontFor(font);
    if (!made)
        return {};
    m_dc.SetFont(*made);
    const wxSize size = m_dc.GetTextExtent(ToWxText(font, text));
    return measures.emplace(std::move(key), KzSize{size.x, size.y}).first->second;
}

void CWxDrawSurface::DrawText(const LogFont& font, const std::string& text, int x, int y,
                              COLORREF colour)
{
    PutNow();
    const wxFont* made = FontFor(font);
    if (!made || text.empty())
        return;
    // Straight to the graphics context with a font made once: the device would make
    // the context's font afresh for each text and again for each colour.
    wxGraphicsContext* gc = m_dc.GetGraphicsContext();
    if (gc && font.escapement == 0 && m_dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT) {
        gc->SetFont(GraphicsFontFor(*gc, font, *made, colour));
        gc->DrawText(ToWxText(font, text), x, y);
        return;
    }
    m_dc.SetFont(*made);
    m_dc.SetTextForeground(ToWx(colour));
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (font.escapement != 0)
        m_dc.DrawRotatedText(ToWxText(font, text), x, y, font.escapement / 10.0);
    else
        m_dc.DrawText(ToWxText(font, text), x, y);
}

cairo_t* CWxDrawSurface::NativeCairo() const
{
    if (!dynamic_cast<wxMemoryDC*>(&m_dc))
        return nullptr;
    wxGraphicsContext* gc = m_dc.GetGraphicsContext();
    if (!gc || !gc->GetRenderer() || gc->GetRenderer()->GetName() != "cairo")
        return nullptr;
    return static_cast<cairo_t*>(gc->GetNativeContext());
}

// Copied straight between the cairo surfaces: the device's own blit between bitmaps
// makes a new bitmap on the way, and new memory costs more to touch than the wheel
// costs to draw.
bool CWxDrawSurface::CopyArea(const KzRect& area, cairo_surface_t* into)
{
    PutNow();
    cairo_t* device = NativeCairo();
    if (!device)
        return false;
    cairo_t* copy = cairo_create(into);
    cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(copy, cairo_get_target(device), -area.left, -area.top);
    cairo_paint(copy);
    const bool copied = cairo_status(copy) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(copy);
    cairo_surface_flush(into);
    return copied;
}

std::unique_ptr<CSurfaceSnapshot> CWxDrawSurface::TakeSnapshot(const KzRect& area)
{
    cairo_t* device = NativeCairo();
    if (!device || area.IsEmpty())
        return nullptr;
    cairo_surface_t* target = cairo_get_target(device);
    const cairo_format_t format = cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE
                                      ? cairo_image_surface_get_format(target)
                                      : CAIRO_FORMAT_ARGB32;
    cairo_surface_t* pixels = SpareSurfaces::Shared().Take(format, area.Width(), area.Height());
    if (!pixels)
        pixels = cairo_surface_create_similar_image(target, format, area.Width(), area.Height());
    auto kept = std::make_unique<CWxSurfaceSnapshot>(pixels);
    if (cairo_surface_status(kept->pixels) != CAIRO_STATUS_SUCCESS || !CopyArea(area, kept->pixels))
        return nullptr;
    return kept;
}

std::unique_ptr<CSurfaceSnapshot> CWxDrawSurface::RetakeSnapshot(std::unique_ptr<CSurfaceSnapshot> earlier,
                                                                 const KzRect& area)
{
    auto* kept = dynamic_cast<CWxSurfaceSnapshot*>(earlier.get());
    if (!kept || !kept->Fits(area))
        return TakeSnapshot(area);
    if (!CopyArea(area, kept->pixels))
        return nullptr;
    return earlier;
}

bool CWxDrawSurface::PutSnapshot(const CSurfaceSnapshot& snapshot, const KzRect& area)
{
    const auto* kept = dynamic_cast<const CWxSurfaceSnapshot*>(&snapshot);
    if (!kept || !kept->Fits(area) || !NativeCairo())
        return false;
    m_pLater = nullptr;
    const wxSize whole = m_dc.GetSize();
    if (m_bPutWholeLater && area.left == 0 && area.top == 0 && area.Width() == whole.x &&
        area.Height() == whole.y) {
        m_pLater = kept->pixels;
        m_laterArea = area;
        return true;
    }
    return CopyIn(kept->pixels, area);
}

bool CWxDrawSurface::CopyIn(cairo_surface_t* pixels, const KzRect& area)
{
    cairo_t* device = NativeCairo();
    cairo_save(device);
    cairo_identity_matrix(device);
    cairo_set_operator(device, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(device, pixels, area.left, area.top);
    cairo_rectangle(device, area.left, area.top, area.Width(), area.Height());
    cairo_fill(device);
    cairo_restore(device);
    ForgetPenAndBrush();
    return cairo_status(device) == CAIRO_STATUS_SUCCESS;
}

void CWxDrawSurface::PutNow()
{
    if (!m_pLater)
        return;
    cairo_surface_t* later = m_pLater;
    m_pLater = nullptr;
    CopyIn(later, m_laterArea);
}

// The same road as the device's own blit between a bitmap and the window takes: the
// source at the corner, nearest pixels, the area filled.
bool CWxDrawSurface::BlitPutLater(wxDC& dc, int x, int y)
{
    if (!m_pLater)
        return false;
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    auto* window = gc && gc->GetRenderer() && gc->GetRenderer()->GetName() == "cairo"
                       ? static_cast<cairo_t*>(gc->GetNativeContext())
                       : nullptr;
    if (!window) {
        // The buffer is blitted after all, so it must hold the picture.
        PutNow();
        return false;
    }
    cairo_save(window);
    cairo_set_operator(window, CAIRO_OPERATOR_OVER);
    cairo_translate(window, x, y);
    cairo_rectangle(window, 0, 0, m_laterArea.Width(), m_laterArea.Height());
    cairo_set_source_surface(window, m_pLater, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(window), CAIRO_FILTER_NEAREST);
    cairo_fill(window);
    cairo_restore(window);
    return cairo_status(window) == CAIRO_STATUS_SUCCESS;
}
