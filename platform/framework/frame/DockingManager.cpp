/*
 * Shrinks resizable docks so that a centre window keeps a usable size, and gives the pixels back
 * later. FitDocksAround measures the centre once per orientation and passes the shortfall or
 * surplus to Adjust, then lays out again when a dock changed. Adjust records in m_yielded each
 * dock's size from before it first gave way, keyed by direction, layer and row.
 */
#include "platform/framework/frame/DockingManager.h"

#include <algorithm>

void CDockingManager::FitDocksAround(wxWindow* centre, const wxSize& usable)
{
    if (!centre)
        return;
    // One pass per orientation: the centre's lack (or room) is taken from
    // (or given back to) the docks above and below it, then those beside it.
    for (bool heights : {true, false}) {
        const wxSize now = centre->GetSize();
        const int have = heights ? now.y : now.x;
        const int wanted = heights ? usable.y : usable.x;
        // have - wanted is negative when the centre lacks pixels: a centre 120 pixels high against
        // a wanted 150 passes -30.
        if (Adjust(heights, have - wanted))
            Update();
    }
}

bool CDockingManager::Adjust(bool heights, int change)
{
    bool changed = false;
    for (size_t i = 0; i < m_docks.GetCount(); ++i) {
        wxAuiDockInfo& dock = m_docks[i];
        if (dock.fixed || dock.toolbar || dock.panes.IsEmpty() || dock.IsHorizontal() != heights ||
            dock.dock_direction == wxAUI_DOCK_CENTER)
            continue;
        bool resizable = true;
        for (size_t p = 0; p < dock.panes.GetCount(); ++p)
            resizable = resizable && dock.panes[p]->IsResizable() && dock.panes[p]->IsShown();
        if (!resizable)
            continue;
        const DockKey key{dock.dock_direction, dock.dock_layer, dock.dock_row};
        auto yielded = m_yielded.find(key);
        // A size the user gave by dragging the sash is the dock's own again.
        if (yielded != m_yielded.end() && dock.size != yielded->second.given) {
            m_yielded.erase(yielded);
            yielded = m_yielded.end();
        }
        if (change < 0) {
            // A dock never goes below its minimum: with change -30, size 180 and minimum 100, take
            // is 30 and change reaches 0.
            const int take = std::min(-change, dock.size - dock.min_size);
            if (take <= 0)
                continue;
            if (yielded == m_yielded.end())
                yielded = m_yielded.emplace(key, Yielded{dock.size, dock.size}).first;
            dock.size -= take;
            yielded->second.given = dock.size;
            change += take;
            changed = true;
        } else if (change > 0 && yielded != m_yielded.end()) {
            // A dock gets back at most what it gave: with preferred 180, size 150 and change 40,
            // give is 30 and 10 is left for the next dock.
            const int give = std::min(change, yielded->second.preferred - dock.size);
            if (give > 0) {
                dock.size += give;
                change -= give;
                changed = true;
            }
            yielded->second.given = dock.size;
            if (dock.size >= yielded->second.preferred)
                m_yielded.erase(yielded);
        }
    }
    return changed;
}
