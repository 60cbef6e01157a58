// The frame's docking manager: wxAUI's, with docked panes that give way to
// the document area. When the frame gets too small for the documents to
// keep a usable size, resizable docks shrink towards their minimum (the
// panes' minimum sizes); when it grows again they return to the size they
// had, unless the user has resized them meanwhile.
#pragma once

#include <map>
#include <tuple>

#include <wx/aui/framemanager.h>

class CDockingManager : public wxAuiManager {
public:
    // Lays out, then lets the docks beside `centre` give way until it has at
    // least `usable` (in each direction) or the docks are at their minimum,
    // and gives back what they gave when there is room again.
    void FitDocksAround(wxWindow* centre, const wxSize& usable);

private:
    using DockKey = std::tuple<int, int, int>;  // direction, layer, row
    struct Yielded {
        int preferred;  // the size the dock had before it gave way
        int given;      // the size it was given last
    };
    // Changes the docks of one orientation by `change` pixels of the
    // centre's (negative: the centre lacks them); true when a dock changed.
    bool Adjust(bool heights, int change);

    std::map<DockKey, Yielded> m_yielded;
};
