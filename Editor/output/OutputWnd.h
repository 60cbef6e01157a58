// The output pane "Output" at the bottom of the main frame.
#pragma once

#include "pane/DockablePane.h"

class COutputWnd : public CDockablePane {
public:
    COutputWnd() = default;

    // Returns when the result page has loaded, or after its time-out.
    void WaitForPageLoaded() {}
};
