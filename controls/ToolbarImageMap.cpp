/*
 * Numbers the buttons of all toolbars in loading order and records both directions, command to
 * first slot and slot to command.
 */
#include "ToolbarImageMap.h"

bool ToolbarImageMap::LoadToolbar(int toolbarId, KzSize imageSize, const std::vector<int>& commands)
{
    // Width 0 means that no size has been taken yet.
    if (m_imageSize.cx == 0)
        m_imageSize = imageSize;
    else if (imageSize.cx != m_imageSize.cx || imageSize.cy != m_imageSize.cy)
        return false;
    for (const int command : commands) {
        if (command == 0)
            continue;
        // Must precede push_back: SlotCount() is this button's slot only until the vector grows.
        // Commands 5, 0, 7 take slots 0 and 1.
        m_commandToImage.emplace(command, SlotCount());  // the first toolbar's image stays
        m_slotCommands.push_back(command);
    }
    m_toolbarIds.push_back(toolbarId);
    return true;
}

int ToolbarImageMap::ImageOf(int command) const
{
    const auto it = m_commandToImage.find(command);
    return it == m_commandToImage.end() ? -1 : it->second;
}

int ToolbarImageMap::CommandOfSlot(int slot) const
{
    return slot >= 0 && slot < SlotCount() ? m_slotCommands[slot] : 0;
}

void ToolbarImageMap::Reset()
{
    m_imageSize = {};
    m_commandToImage.clear();
    m_slotCommands.clear();
    m_toolbarIds.clear();
}
