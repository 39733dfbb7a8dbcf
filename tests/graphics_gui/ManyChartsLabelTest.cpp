// Labels of many real charts: random moments between 1900 and 2050 at places of the
// places database, every chart kind, every house system, two window sizes, drawn as the
// chart view draws them. No label may cover another or reach past the window's edge, and
// none may sit on a ring line, on a degree scale or inside the aspect circle while its
// ring had room for it. Only glyphs whose ring had no room for them (a crowd too big for
// it) are pushed off it; those are counted, and that count may not grow.
#include <sqlite3.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "CLayOut.h"
#include "COrbisDoc.h"
#include "CPartner.h"
#include "CPerson.h"
#include "CRadix.h"
#include "CVView.h"
#include "CWxDrawSurface.h"
#include "ChartDocument.h"
#include "ChartObjectKinds.h"
#include "ChartTestSupport.h"
#include "ChartViewState.h"
#include "ColorTables.h"
#include "DrawnLabels.h"
#include "GlyphFont.h"
#include "HouseSystem.h"
#include "ShownChartView.h"
#include "WxTestLoop.h"

namespace {

using kztest::BirthData;
using kztest::Box;
using kztest::Describe;

const UINT kKinds[] = {kChartRadix,     kChartSolar,  kChartLunar,    kChartKombin,      kChartKomposit,
                       kChartSynastrie, kChartTransit, kChartPrognose, kChartSekDirektion};
const char* const kHouseSystems[] = {"P", "K", "R", "C", "V", "E"};
const std::pair<int, int> kSizes[] = {{640, 480}, {1000, 800}};
constexpr int kCharts = 540;  // every kind in every house system, ten times over

// Labels whose ring had no room for them that end on a ring line, a degree scale or in
// the aspect circle, over all charts and both sizes: most are the first chart's axis
// glyphs and the partner's node squeezed into the partner's ring of a Synastrie. A
// glyph's whole text cell is judged: the glyph font's symbols fill their cells. (2799
// labels on a band, with room or without, before glyphs took free spots on their ring.)
constexpr int kNoRoomCrossingsAllowed = 32;

// The example persons the program ships.
const BirthData kEinstein = {"Albert Einstein", 1879, 3, 14, 11, 30, 0.665555555555556, 35940, 174180,
                             "Ulm", "Deutschland"};
const BirthData kFreud = {"Sigmund Freud", 1856, 5, 6, 18, 30, 1.20888888888889, 65280, 178680,
                          "Příbor", "Tschechien"};

constexpr int kPolarCircle = 66 * 3600 + 33 * 60;

struct Place {
    std::string name;
    int longitude, latitude;  // arc seconds, east and north positive
};

// "48N07" and "011O35": degrees, the hemisphere's letter, minutes.
int ParseCoordinate(const std::string& text)
{
    const size_t letter = text.find_first_of("NSOWE");
    if (letter == std::string::npos)
        return 0;
    const int degrees = std::stoi(text.substr(0, letter));
    const int minutes = std::stoi(text.substr(letter + 1));
    const int arc = degrees * 3600 + minutes * 60;
    return (text[letter] == 'S' || text[letter] == 'W') ? -arc : arc;
}

// data-files/wOrte.mdb of the build tree this program lies in (tests/graphics_gui).
std::string PlacesDatabase()
{
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return {};
    return (std::filesystem::path(std::string(exe, static_cast<size_t>(n))).parent_path() / ".." / ".." /
            "data-files" / "wOrte.mdb")
        .lexically_normal()
        .string();
}

std::vector<Place> ReadPlaces(const std::string& file)
{
    std::vector<Place> places;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return places;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT OrtsName, Laengengrad, Breitengrad FROM Orte ORDER BY OrtsNummer", -1,
                           &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto text = [&](int i) {
                const unsigned char* t = sqlite3_column_text(st, i);
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
            };
            places.push_back({text(0), ParseCoordinate(text(1)), ParseCoordinate(text(2))});
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return places;
}

// A radial band of the wheel that a label should keep off, in model units.
struct Band {
    double inner, outer;
    const char* what;
};

class ManyChartsLabels : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadGlyphFont());
        COrbisDoc::LoadOrbTables(nullptr, -1, 0);
        g_bTransparentRings = 0;
        doc.m_pLayOut->SetDefaults();
    }
    void TearDown() override { g_strHouseSystem.assign(1, 'P'); }

    // Placidus and Koch have no houses beyond the polar circles (their cusps fold onto
    // each other there), so their charts are drawn for places within them.
    BirthData RandomPerson(const char* name, std::string& place)
    {
        const bool quadrant = g_strHouseSystem == "P" || g_strHouseSystem == "K";
        const Place* chosen = nullptr;
        do
            chosen = &m_places[std::uniform_int_distribution<size_t>(0, m_places.size() - 1)(m_random)];
        while (quadrant && std::abs(chosen->latitude) >= kPolarCircle);
        const Place& p = *chosen;
        place = p.name;
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); };
        return {name, pick(1900, 2049), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59), 0.0,
                p.longitude, p.latitude, place.c_str(), ""};
    }

    // The kind's passes as the chart view takes them, both persons back at their birth
    // data first.
    void Compute(UINT kind, const COleDateTime& moving)
    {
        CRadix& radix = *doc.m_pRadix;
        doc.m_pPerson->UpdateDateFields();
        doc.m_pPartner->UpdateDateFields();
        doc.m_dtTransitMoment = moving;
        doc.ChartKind = kind;
        switch (kind) {
        case kChartRadix: radix.CalcRadix(); break;
        case kChartSolar: radix.CalcSolar(moving.GetYear()); break;
        case kChartLunar: radix.CalcLunar(moving.GetMonth(), moving.GetYear(), 1); break;
        case kChartKombin: radix.CalcKombin(); break;
        case kChartKomposit: radix.CalcKomposit(); break;
        case kChartSynastrie: radix.CalcSynastrie(); break;
        case kChartTransit: radix.StartTransit(); break;
        case kChartPrognose:
            kztest::ComputeForecast(doc, moving - COleDateTimeSpan(30, 0, 0, 0), 30, 1);
            break;
        case kChartSekDirektion: radix.CalcSekDirektion(); break;
        default: break;
        }
    }

    // The ring lines drawn, the degree scales and the aspect circle's disc.
    std::vector<Band> Bands(const CVView& view) const
    {
        const CLayOut& l = *doc.m_pLayOut;
        std::vector<Band> bands;
        for (int i = 0; i < view.GetElementCount(); ++i) {
            const CVElement& e = *view.GetElementAt(i);
            const int kind = CMath::GetTagByte0(e.m_nTag);
            if (e.m_nType != CVElement::kCircle || !e.IsVisible() || kind == kKindCentreCircle ||
                kind == kKindDayRing)
                continue;
            if (kind == kKindAspectCircle)
                bands.push_back({0.0, e.GetRadius2(), "aspect circle"});
            else
                bands.push_back({e.GetRadius2(), e.GetRadius2(), "ring"});
        }
        bands.push_back({l.m_dScaleInner, l.m_dScaleOuter, "degree scale"});
        if (doc.ChartKind >= kChartSynastrie) {  // the two-chart wheels and the forecast wheel
            const double w = l.m_dScaleOuter - l.m_dScaleInner;
            bands.push_back({l.m_dZodiacOuter, l.m_dZodiacOuter + w, "outer degree scale"});
        }
        return bands;
    }

    // Whether the drawn box meets the band: its nearest and farthest points from the
    // chart's centre straddle or fall into it.
    static bool Meets(const Box& b, const CVScreenMap& map, const Band& band)
    {
        const double cx = map.offsetX * map.zoom, cy = map.offsetY * map.zoom;
        const double nx = std::clamp(cx, b.left, b.right) - cx, ny = std::clamp(cy, b.top, b.bottom) - cy;
        const double near = std::hypot(nx, ny) / map.zoom;
        const double fx = std::max(std::fabs(b.left - cx), std::fabs(b.right - cx));
        const double fy = std::max(std::fabs(b.top - cy), std::fabs(b.bottom - cy));
        const double far = std::hypot(fx, fy) / map.zoom;
        return near < band.outer && far > band.inner;
    }

    // Fails on labels that overlap or reach outside and on labels on a band that had
    // room on their ring; counts those on a band whose ring had no room.
    static constexpr int kReported = 20;
    void CheckPicture(CVView& view, int w, int h, const std::string& chart)
    {
        const KzRect rect{0, 0, w, h};
        view.SetDrawRect(&rect);
        view.ZoomToFit();
        view.CenterExtents();
        const CVScreenMap map = view.WindowMap();
        const std::vector<Band> bands = Bands(view);
        std::vector<std::pair<const CVElement*, Box>> labels;
        for (int i = 0; i < view.GetElementCount(); ++i) {
            const CVElement& e = *view.GetElementAt(i);
            if (!e.IsVisible())
                continue;
            const Box box = kztest::DrawnBox(*m_measure, e, map);
            if (!box.Inside(w, h) && ++m_outside <= kReported)
                ADD_FAILURE() << chart << ": " << Describe(e) << " reaches outside the window";
            if (e.m_nType != CVElement::kLabel || e.m_strText.empty())
                continue;
            labels.emplace_back(&e, box);
            for (const Band& band : bands)
                if (Meets(box, map, band)) {
                    if (e.m_bNoRoomOnRing) {
                        ++m_noRoom;
                        if (m_verbose)
                            std::printf("%s: no room for %s at %.1f on the %s %.1f-%.1f\n", chart.c_str(),
                                        Describe(e).c_str(), e.GetRadius1(), band.what, band.inner, band.outer);
                    } else if (++m_withRoom <= kReported) {
                        ADD_FAILURE() << chart << ": " << Describe(e) << " at " << e.GetRadius1() << " on the "
                                      << band.what << " " << band.inner << "-" << band.outer
                                      << " though its ring had room";
                    }
                    break;
                }
        }
        for (size_t a = 0; a < labels.size(); ++a)
            for (size_t b = a + 1; b < labels.size(); ++b)
                if (labels[a].second.Overlaps(labels[b].second) && ++m_overlaps <= kReported)
                    ADD_FAILURE() << chart << ": " << Describe(*labels[a].first) << " overlaps "
                                  << Describe(*labels[b].first);
    }

    CChartDocument doc;
    int m_outside = 0, m_overlaps = 0, m_withRoom = 0, m_noRoom = 0;
    std::vector<Place> m_places;
    std::mt19937 m_random{20261213};
    bool m_verbose = std::getenv("KZ_SHOW_CROSSINGS") != nullptr;
    wxBitmap m_bitmap{1, 1};
    wxMemoryDC m_dc{m_bitmap};
    std::unique_ptr<CWxDrawSurface> m_measure = std::make_unique<CWxDrawSurface>(m_dc);
};

TEST_F(ManyChartsLabels, NoLabelCoversAnotherOrLeavesTheWindow)
{
    m_places = ReadPlaces(PlacesDatabase());
    if (m_places.empty())
        GTEST_SKIP() << "the places database is not built (target kz_places_db)";
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Kairoscope");
    auto* view = new CVView(frame);
    ChartViewState state;
    CObjects objects(view, &state, &doc);
    for (int n = 0; n < kCharts; ++n) {
        std::string personPlace, partnerPlace, movingPlace;
        g_strHouseSystem = kHouseSystems[(n / 9) % 6];
        const BirthData person = RandomPerson("Person", personPlace);
        const BirthData partner = RandomPerson("Partner", partnerPlace);
        const BirthData moving = RandomPerson("", movingPlace);
        kztest::SetPerson(doc, person);
        kztest::SetPartner(doc, partner);
        const UINT kind = kKinds[n % 9];
        Compute(kind, COleDateTime(moving.year, moving.month, moving.day, moving.hour, moving.minute, 0));
        objects.BuildChart();
        state.PrepareDrawing(*view, *doc.m_pLayOut);
        char chart[160];
        std::snprintf(chart, sizeof chart, "chart %d (kind %u, houses %s, %04d-%02d-%02d %02d:%02d, %s)", n,
                      kind, g_strHouseSystem.c_str(), person.year, person.month, person.day, person.hour,
                      person.minute, personPlace.c_str());
        for (const auto& [w, h] : kSizes)
            CheckPicture(*view, w, h, std::string(chart) + " " + std::to_string(w));
        view->RemoveAllElements();
    }
    delete frame;
    std::printf("%d charts at two sizes: %d labels overlapping, %d elements outside the window; "
                "on a ring line, a degree scale or in the aspect circle: %d labels with room on their ring, "
                "%d whose ring had no room for them\n",
                kCharts, m_overlaps, m_outside, m_withRoom, m_noRoom);
    EXPECT_EQ(m_overlaps, 0);
    EXPECT_EQ(m_outside, 0);
    EXPECT_EQ(m_withRoom, 0);
    EXPECT_LE(m_noRoom, kNoRoomCrossingsAllowed);
}

// The example persons' Komposit and Synastrie and Einstein's chart in equal houses: no
// glyph on a band (each had room on its ring), and on the screen, to be looked at.
TEST_F(ManyChartsLabels, ExamplePersonsOnTheScreen)
{
    kztest::SetPerson(doc, kEinstein);
    kztest::SetPartner(doc, kFreud);
    struct Chart {
        const char* houses;
        UINT kind;
        const char* name;
    } const charts[] = {{"P", kChartKomposit, "einstein-freud-komposit"},
                        {"P", kChartSynastrie, "einstein-freud-synastrie"},
                        {"E", kChartRadix, "einstein-radix-equal-houses"}};
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Kairoscope");
    auto* surveyed = new CVView(frame);
    ChartViewState state;
    CObjects objects(surveyed, &state, &doc);
    for (const Chart& chart : charts) {
        g_strHouseSystem = chart.houses;
        Compute(chart.kind, COleDateTime(2024, 5, 1, 12, 0, 0));
        objects.BuildChart();
        state.PrepareDrawing(*surveyed, *doc.m_pLayOut);
        for (const auto& [w, h] : kSizes) {
            CheckPicture(*surveyed, w, h, std::string(chart.name) + " " + std::to_string(w));
            const std::string file = std::string(KZ_TEST_OUTPUT_DIR) + "/" + chart.name + "-" + std::to_string(w) +
                                     "x" + std::to_string(h) + ".png";
            kztest::WithChartView(doc, w, h, [&](CVView& view) {
                const wxPoint at = view.GetScreenPosition();
                EXPECT_TRUE(kztest::ScreenShot(at.x, at.y, w, h, file));
            });
        }
        surveyed->RemoveAllElements();
    }
    delete frame;
    EXPECT_EQ(m_overlaps, 0);
    EXPECT_EQ(m_outside, 0);
    EXPECT_EQ(m_withRoom, 0);
    EXPECT_EQ(m_noRoom, 0);
}

}  // namespace
