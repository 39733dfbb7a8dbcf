#include "ChartVisibilityCommands.h"

#include <algorithm>

#include "CLayOut.h"
#include "ChartDocument.h"

namespace {

constexpr int kBodies = 16;

bool AllShown(const int* flags)
{
    return std::all_of(flags, flags + kBodies, [](int v) { return v != 0; });
}

// The kinds with a second wheel. The document's kind is -1 (as unsigned) while a kind
// command runs: that is no chart with two wheels.
bool TwoWheels(UINT kind) { return kind >= kChartSynastrie && kind <= kChartSekDirektion; }

}  // namespace

int AspectOfCommand(int command)
{
    const int* end = kAspectCommands + 11;
    const int* at = std::find(kAspectCommands, end, command);
    return at == end ? -1 : static_cast<int>(at - kAspectCommands);
}

int BodyOfCommand(int command)
{
    return command >= kFirstBodyCommand && command <= kLastBodyCommand ? command - kFirstBodyCommand : -1;
}

int HighlightOfBodyChoice(int selection) { return selection >= 0 && selection < kBodies ? selection : -1; }

ChartVisibilityCommands::ChartVisibilityCommands(CChartDocument& doc, AllBodiesState allBodies, bool outerPlanets)
    : m_doc(doc), m_all(allBodies), m_bOuter(outerPlanets)
{
}

// One rule for the commands and for their check marks, so that a body command always
// switches the body whose mark it shows.
bool ChartVisibilityCommands::ActsOnSecondChart() const { return m_bOuter && TwoWheels(m_doc.ChartKind); }

int* ChartVisibilityCommands::Flags() const
{
    return ActsOnSecondChart() ? m_doc.m_pLayOut->m_bShowSecond : m_doc.m_pLayOut->m_bShow;
}

void ChartVisibilityCommands::ClearSelections()
{
    m_doc.m_nSelectedBodyA = m_doc.m_nSelectedBodyB = m_doc.m_nSelectedAspectKind = -1;
    m_doc.m_pLayOut->m_nSelectedBody = -1;
}

void ChartVisibilityCommands::ToggleAspect(int aspect)
{
    if (aspect < 0 || aspect > 10)
        return;
    m_doc.m_nDesignerAspect = aspect;
    ClearSelections();
    int& shown = m_doc.m_pLayOut->m_bShow[kShowAspectBase + aspect];
    shown = shown ? 0 : 1;
}

void ChartVisibilityCommands::ToggleBody(int body)
{
    if (body < 0 || body >= kBodies)
        return;
    ClearSelections();
    int& shown = Flags()[body];
    shown = shown ? 0 : 1;
    SyncAllBodies();
}

void ChartVisibilityCommands::ToggleAllBodies()
{
    m_doc.m_nSelectedPlanet = kShowAllBodies;
    // Decided by the flags as they are now, whatever changed them last.
    const bool hide = AllShown(Flags());
    int* flags = Flags();
    std::fill(flags, flags + kBodies, hide ? 0 : 1);
    ClearSelections();
    SyncAllBodies();
}

void ChartVisibilityCommands::SyncAllBodies()
{
    CLayOut& layout = *m_doc.m_pLayOut;
    m_all.first = AllShown(layout.m_bShow) ? TRUE : FALSE;
    m_all.second = AllShown(layout.m_bShowSecond) ? TRUE : FALSE;
    layout.m_bShow[kShowAllBodies] = m_all.first ? 1 : 0;
    layout.m_bShowSecond[kShowAllBodies] = m_all.second ? 1 : 0;
}

bool ChartVisibilityCommands::AspectEnabled() const { return !m_doc.m_bTextMode; }

bool ChartVisibilityCommands::AspectChecked(int aspect) const { return m_doc.m_pLayOut->IsAspectShown(aspect); }

// The forecast's outer ring follows the forecast settings, not these commands.
bool ChartVisibilityCommands::BodyEnabled() const
{
    return !m_doc.m_bTextMode && !(m_bOuter && m_doc.ChartKind == kChartPrognose);
}

bool ChartVisibilityCommands::BodyChecked(int body) const
{
    return body >= 0 && body < kBodies && Flags()[body] != 0;
}

bool ChartVisibilityCommands::AllBodiesChecked() const { return AllShown(Flags()); }
