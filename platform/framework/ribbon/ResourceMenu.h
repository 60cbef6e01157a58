// The drop-down menus of ribbon elements, made from menu resources. The
// class library's command identifiers lie beyond what the toolkit accepts
// for menu items, so such items get a stand-in identifier while the menu
// shows; their commands, states and bullets follow the real identifier.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include <wx/menu.h>

#include "platform/framework/frame/MDIFrameWndEx.h"

class CResourceMenu {
public:
    using StateOf = std::function<CMDIFrameWndEx::CommandState(unsigned commandId)>;
    using Run = std::function<void(unsigned commandId)>;

    // Null when there is no such menu resource.
    static std::unique_ptr<CResourceMenu> Load(unsigned menuId, StateOf stateOf, Run run);

    wxMenu& GetMenu() { return m_menu; }
    // The command an item of the menu sends.
    unsigned CommandOf(int itemId) const;
    // Enables and checks the items as their commands' update handlers say;
    // a radio group none of whose commands is current shows no bullet.
    void UpdateStates();

private:
    CResourceMenu(StateOf stateOf, Run run);
    int ItemIdFor(unsigned commandId);

    wxMenu m_menu;
    std::map<int, unsigned> m_commands;  // stand-in item id -> command
    int m_nextStandIn;
    StateOf m_stateOf;
    Run m_run;
};
