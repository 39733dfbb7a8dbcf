/*
 * Turns a chart kind and its stored options word into the state of the print dialog, and that
 * state back into a word. PrintDialogKindFor supplies the offered bits and the settings name, Open
 * splits the word, Click and the setters change it, and Confirmed joins it again. Colour and chart
 * scale are also shared through globals outside the model.
 */
#include "CPrintOptionsModel.h"

#include <algorithm>

#include "CSettingsStore.h"
#include "ChartKind.h"

namespace {

using namespace PrintOption;

constexpr UINT kChartPrognoseVariant = 32709;
// Contents and short form alone make no printout: OK waits for a section.
constexpr DWORD kNoSection = kContents | kShortForm;
// The bits that ticking the short form sets. Aspects and epilogue are not among them.
constexpr DWORD kShortFormChapters = kShortForm | kContents | kPrologue | kPlanetMeaning | kPlanetInSign | kPlanetInHouse;

}  // namespace

std::optional<PrintDialogKind> PrintDialogKindFor(UINT chartKind)
{
    switch (chartKind) {
    case kChartRadix: return PrintDialogKind{0x27EF, "PrintRadixDialogOptions", false};
    case kChartSolar: return PrintDialogKind{0x7EF, "PrintSolarDialogOptions", false};
    case kChartLunar: return PrintDialogKind{0x3, "PrintLunarDialogOptions", false};
    case kChartKombin: return PrintDialogKind{0x5EF, "PrintCombinDialogOptions", false};
    case kChartKomposit: return PrintDialogKind{0x5EF, "PrintCompositeDialogOptions", false};
    case kChartSynastrie: return PrintDialogKind{0x50F, "PrintSynastrieDialogOptions", false};
    // These four kinds share one settings value, so options saved for one of them open in the
    // others too.
    case kChartTransit:
    case kChartPrognose:
    case kChartSekDirektion:
    case kChartPrognoseVariant:
        return PrintDialogKind{0x5AF, "PrintTransitPrognoseDialogOptions", true};
    default: return std::nullopt;
    }
}

DWORD LoadPrintDialogOptions(const std::string& valueName)
{
    long value = 0;
    if (!CSettingsStore::Get().ReadNumber(kProductKey, valueName, value))
        return kDefault;
    return static_cast<DWORD>(value);
}

bool SavePrintDialogOptions(const std::string& valueName, DWORD word)
{
    return CSettingsStore::Get().WriteNumber(kProductKey, valueName, static_cast<long>(word));
}

DWORD StoredPrintOptions(UINT chartKind)
{
    const std::optional<PrintDialogKind> kind = PrintDialogKindFor(chartKind);
    if (!kind)
        return kDefault;
    // The stored word passes through the model so that the corrections made by Open and the size
    // limits apply here as well.
    CPrintOptionsModel model(chartKind, *kind);
    model.Open(LoadPrintDialogOptions(kind->valueName));
    return model.Confirmed();
}

CPrintOptionsModel::CPrintOptionsModel(UINT chartKind, const PrintDialogKind& kind)
    : m_nChartKind(chartKind), m_kind(kind)
{
}

void CPrintOptionsModel::Open(DWORD storedWord)
{
    // The low word holds the option bits and the high word the size: 0x005A0003 opens with bits
    // 0x0003 and size 90, before the size limits apply.
    m_dwOptions = storedWord & 0xFFFF;
    // A lunar return has no cover page, whatever an older word says.
    if (m_nChartKind == kChartLunar)
        m_dwOptions &= ~kCover;
    // The data block belongs to the chart page: without it the box shows unchecked.
    if (!(m_dwOptions & kChartPage))
        m_dwOptions &= ~kChartData;
    SetSize(static_cast<int>(storedWord >> 16));
    // Only the shown scale is limited here; the global keeps its value until SetChartScale is
    // called.
    m_nChartScaleShown = std::clamp(g_nChartScale, 1, 3);
    g_bDialogColour = IsColour();
}

DWORD CPrintOptionsModel::BitOf(Box box)
{
    switch (box) {
    case Box::Cover: return kCover;
    case Box::Chart: return kChartPage;
    case Box::DataSheet: return kDataSheet;
    case Box::Prologue: return kPrologue;
    case Box::Meaning: return kPlanetMeaning;
    case Box::Signs: return kPlanetInSign;
    case Box::Houses: return kPlanetInHouse;
    case Box::Aspects: return kPlanetAspects;
    case Box::Epilogue: return kEpilogue;
    case Box::Contents: return kContents;
    case Box::ShortForm: return kShortForm;
    case Box::Frame: return kFrame;
    case Box::ChartData: return kChartData;
    // This box has no bit of its own, so IsEnabled, IsChecked and Click handle it before they come
    // to BitOf.
    case Box::All: return 0;
    }
    return 0;
}

bool CPrintOptionsModel::IsChapterBox(Box box)
{
    return box == Box::Prologue || box == Box::Meaning || box == Box::Signs || box == Box::Houses ||
           box == Box::Aspects || box == Box::Epilogue || box == Box::Contents;
}

// The return, combination, composite, synastry and transit printouts take their chapters
// from their own texts: their chapter boxes stay open even where the mask leaves a bit out.
bool CPrintOptionsModel::ChaptersForcedOn() const
{
    // This compares kind numbers, so renumbering the kinds or placing a new one in between changes
    // which dialogs keep their chapter boxes open.
    return m_nChartKind >= kChartLunar && m_nChartKind <= kChartTransit;
}

bool CPrintOptionsModel::IsShown(Box box) const
{
    return !m_kind.transitLayout ||
           (box != Box::ShortForm && box != Box::Signs && box != Box::Epilogue);
}

bool CPrintOptionsModel::IsEnabled(Box box) const
{
    // The data block follows the current state of the chart page, not the mask.
    if (box == Box::ChartData)
        return (m_dwOptions & kChartPage) != 0;
    if (box == Box::Frame || box == Box::All)
        return true;
    if (IsChapterBox(box)) {
        if (ChaptersForcedOn())
            return true;
        // Where the kind offers a short form, the chapter boxes are open exactly while it is off,
        // and their own mask bits are not asked. Without a short form the mask below decides.
        if (m_kind.enabledMask & kShortForm)
            return (m_dwOptions & kShortForm) == 0;
    }
    return (m_kind.enabledMask & BitOf(box)) != 0;
}

bool CPrintOptionsModel::IsChecked(Box box) const
{
    if (box == Box::All) {
        // With the short form on, only cover, data sheet and chart page count.
        if (m_dwOptions & kShortForm)
            return (m_dwOptions & (kCover | kDataSheet | kChartPage)) == (kCover | kDataSheet | kChartPage);
        // Otherwise every offered bit except the short form must be set; bits outside the mask
        // make no difference.
        const DWORD wanted = m_kind.enabledMask & ~kShortForm;
        return (m_dwOptions & wanted) == wanted;
    }
    return (m_dwOptions & BitOf(box)) != 0;
}

bool CPrintOptionsModel::IsOkEnabled() const
{
    // Contents alone leaves 0 and OK stays disabled; adding an offered cover leaves its bit, and
    // OK opens. Bits that the kind does not offer do not count.
    return (m_dwOptions & m_kind.enabledMask & ~kNoSection) != 0;
}

void CPrintOptionsModel::Click(Box box, bool checked)
{
    // Clicks on a hidden or disabled box change nothing, so callers need not filter them.
    if (!IsEnabled(box) || !IsShown(box))
        return;
    switch (box) {
    // Unticking clears only the short form's own bit; the chapters it ticked stay ticked and
    // become open to change.
    case Box::ShortForm:
        if (checked)
            m_dwOptions |= kShortFormChapters;
        else
            m_dwOptions &= ~kShortForm;
        return;
    case Box::All:
        // Ticking leaves the short form as it is, while unticking clears it along with the other
        // offered bits.
        if (checked)
            m_dwOptions |= m_kind.enabledMask & ~kShortForm;
        else
            m_dwOptions &= ~m_kind.enabledMask;
        // The data block goes with the chart page, as the box shows it.
        SetBits(kChartData, IsChecked(Box::Chart));
        return;
    default:
        break;
    }
    SetBits(BitOf(box), checked);
    // Ticking the chart page ticks its data block; what the box then shows prints.
    if (box == Box::Chart)
        SetBits(kChartData, checked);
}

void CPrintOptionsModel::SetBits(DWORD bits, bool on)
{
    if (on)
        m_dwOptions |= bits;
    else
        m_dwOptions &= ~bits;
}

void CPrintOptionsModel::SetColour(bool colour)
{
    SetBits(kColour, colour);
    // The global has to follow the bit, as it does in Open.
    g_bDialogColour = colour;
}

void CPrintOptionsModel::SetSize(int percent)
{
    m_nSize = std::clamp(percent, kMinSize, kMaxSize);
}

void CPrintOptionsModel::SetChartScale(int scale)
{
    m_nChartScaleShown = std::clamp(scale, 1, 3);
    g_nChartScale = m_nChartScaleShown;
}

DWORD CPrintOptionsModel::Confirmed() const
{
    // Size 80 with option bits 0x0003 gives 0x00500003, the layout that Open takes apart.
    return (m_dwOptions & 0xFFFF) | (static_cast<DWORD>(m_nSize) << 16);
}
