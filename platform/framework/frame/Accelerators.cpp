#include "platform/framework/frame/Accelerators.h"

#include <vector>

wxAcceleratorTable BuildAcceleratorTable(const resources::AcceleratorResource& table)
{
    std::vector<wxAcceleratorEntry> entries;
    for (const auto& entry : table.entries) {
        int flags = wxACCEL_NORMAL;
        if (entry.flags & resources::AccelCtrl)
            flags |= wxACCEL_CTRL;
        if (entry.flags & resources::AccelShift)
            flags |= wxACCEL_SHIFT;
        if (entry.flags & resources::AccelAlt)
            flags |= wxACCEL_ALT;
        entries.emplace_back(flags, entry.key, static_cast<int>(entry.command));
    }
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}
