#pragma once
// The export dialog without its window: the section mask behind the seven boxes and
// "Alles", the caption, and the rule that an empty mask cannot be confirmed.
#include <string>

class CExportRadixModel {
public:
    static constexpr int kSectionCount = 7;

    // Starts from the setting ExportOptions; chartKind decides the sign box's caption.
    CExportRadixModel(unsigned chartKind, const std::string& chartKindName);

    std::string Caption() const;                   // "Export: Radix"
    static std::string SectionCaption(int section, unsigned chartKind);
    std::string SectionCaption(int section) const { return SectionCaption(section, m_nChartKind); }

    int Mask() const { return m_nMask; }
    bool IsChecked(int section) const { return (m_nMask >> section) & 1; }
    bool IsAllChecked() const;   // "Alles" ticked exactly when every section is
    bool CanConfirm() const;     // OK only with at least one section

    void SetSection(int section, bool on);
    void SetAll(bool on);
    // OK: the mask becomes the setting ExportOptions. False (nothing stored) for mask 0.
    bool Confirm();

private:
    unsigned m_nChartKind;
    std::string m_strKindName;
    int m_nMask;
};
