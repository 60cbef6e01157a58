// Base of every object that takes commands: a wx event handler whose event
// table is its message map, with run-time class information from wxRTTI.
#pragma once

#include <wx/event.h>
#include <wx/object.h>

#include "platform/framework/core/WinTypes.h"

using CRuntimeClass = wxClassInfo;
#define RUNTIME_CLASS(class_name) wxCLASSINFO(class_name)

class CCmdTarget : public wxEvtHandler {
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    const CRuntimeClass* GetRuntimeClass() const { return GetClassInfo(); }

    // Offers command id to this object's message map alone (no chaining to
    // other objects); TRUE when a handler took it.
    BOOL OnCmdMsg(int id);
    // Asks this object's update handler for command id; TRUE when one ran.
    // enabled/checked receive its answer.
    BOOL OnUpdateCmdMsg(int id, bool* enabled, bool* checked = nullptr);

private:
    wxDECLARE_DYNAMIC_CLASS(CCmdTarget);
};
