/*
 * Converts each accelerator resource entry into a wx entry. The Ctrl, Shift and Alt bits become wx
 * modifier flags, and the key and command id are kept. The table is then built from the entries in
 * resource order.
 */
#include "platform/framework/frame/Accelerators.h"

#include <vector>

namespace platform::frame {

wxAcceleratorTable BuildAcceleratorTable(const platform::app::AcceleratorResource& table)
{
    std::vector<wxAcceleratorEntry> entries;
    for (const auto& entry : table.entries) {
        int flags = wxACCEL_NORMAL;
        if (entry.flags & platform::app::AccelCtrl)
            flags |= wxACCEL_CTRL;
        if (entry.flags & platform::app::AccelShift)
            flags |= wxACCEL_SHIFT;
        if (entry.flags & platform::app::AccelAlt)
            flags |= wxACCEL_ALT;
        entries.emplace_back(flags, entry.key, static_cast<int>(entry.command));
    }
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

}  // namespace platform::frame
