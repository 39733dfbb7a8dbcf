#pragma once
// Which toolbar button's image a menu command shows. Toolbars are loaded in order; each
// button (not a separator) takes the next image slot. A command found on two toolbars
// keeps the image of the first, but its second button still takes a slot, so the slots
// stay in step with the toolbars' buttons. All toolbars share one image size: a toolbar
// of another size is refused and adds nothing.
#include <map>
#include <vector>

#include "KzRect.h"

class ToolbarImageMap {
public:
    // commands: one per button, 0 for a separator. False when the size differs.
    bool LoadToolbar(int toolbarId, KzSize imageSize, const std::vector<int>& commands);
    // The image slot of a command, -1 when no toolbar has it.
    int ImageOf(int command) const;
    // The command whose button filled a slot.
    int CommandOfSlot(int slot) const;
    int SlotCount() const { return static_cast<int>(m_slotCommands.size()); }
    KzSize ImageSize() const { return m_imageSize; }
    const std::vector<int>& ToolbarIds() const { return m_toolbarIds; }
    void Reset();

private:
    KzSize m_imageSize;
    std::map<int, int> m_commandToImage;
    std::vector<int> m_slotCommands;
    std::vector<int> m_toolbarIds;
};
