/*
 * Keeps the ticks of the export dialog in a working copy of the section mask, taken from the
 * global setting when the model is made. Edits change only that copy, so dropping the model
 * without a successful Confirm leaves the setting as it was.
 */
#include "CExportRadixModel.h"

#include "ChartKind.h"
#include "SettingValues.h"

namespace {

constexpr int kAllSections = (1 << CExportRadixModel::kSectionCount) - 1;

constexpr const char* kSectionCaptions[CExportRadixModel::kSectionCount] = {
    "Deckblatt", "Prolog", "Bedeutung der Planeten", "Planeten ASC/MC in den Zeichen",
    "Planeten in den Häusern", "Planetenaspekte", "Epilog"};

}  // namespace

// Bits above the seven sections are masked off, since IsAllChecked compares for equality and
// CanConfirm tests for non-zero: a stored 128 starts as 0.
CExportRadixModel::CExportRadixModel(unsigned chartKind, const std::string& chartKindName)
    : m_nChartKind(chartKind), m_strKindName(chartKindName), m_nMask(ExportOptions & kAllSections)
{
}

std::string CExportRadixModel::Caption() const { return "Export: " + m_strKindName; }

std::string CExportRadixModel::SectionCaption(int section, unsigned chartKind)
{
    if (section < 0 || section >= kSectionCount)
        return {};
    // The moving kinds list no Aszendent or Medium Coeli of their own.
    if (section == 3 && chartKind > kChartSynastrie)
        return "Planeten in den Zeichen";
    return kSectionCaptions[section];
}

bool CExportRadixModel::IsAllChecked() const { return m_nMask == kAllSections; }

bool CExportRadixModel::CanConfirm() const { return m_nMask != 0; }

void CExportRadixModel::SetSection(int section, bool on)
{
    // A bit outside 0 to 6 would break the comparison with 127, and a negative shift is undefined.
    if (section < 0 || section >= kSectionCount)
        return;
    if (on)
        m_nMask |= 1 << section;
    else
        m_nMask &= ~(1 << section);
}

void CExportRadixModel::SetAll(bool on) { m_nMask = on ? kAllSections : 0; }

bool CExportRadixModel::Confirm()
{
    if (!CanConfirm())
        return false;
    ExportOptions = m_nMask;
    return true;
}
