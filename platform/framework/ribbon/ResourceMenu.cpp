#include "platform/framework/ribbon/ResourceMenu.h"

#include <vector>

#include "platform/framework/app/Resources.h"

namespace {

// Menu item identifiers must stay below this; stand-ins count down from it.
constexpr int kLargestItemId = 0x7FFE;

// Commands in this closed range are appended as radio items, so consecutive ones form one radio
// group in the menu.
bool IsStyleCommand(unsigned id)
{
    return id >= 210 && id <= 218;
}

}  // namespace

CResourceMenu::CResourceMenu(StateOf stateOf, Run run)
    : m_nextStandIn(kLargestItemId), m_stateOf(std::move(stateOf)), m_run(std::move(run))
{
    // Stand-in items run their real command; the others go the usual way.
    m_menu.Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        auto it = m_commands.find(event.GetId());
        if (it == m_commands.end() || !m_run) {
            event.Skip();
            return;
        }
        m_run(it->second);
    });
}

// Returns null, and makes no menu, when FindMenu finds no resource for menuId.
std::unique_ptr<CResourceMenu> CResourceMenu::Load(unsigned menuId, StateOf stateOf, Run run)
{
    const platform::app::MenuResource* resource = platform::app::FindMenu(menuId);
    if (!resource)
        return nullptr;
    std::unique_ptr<CResourceMenu> made(new CResourceMenu(std::move(stateOf), std::move(run)));
    // A std::function rather than a plain lambda so the lambda can call itself for popups. It
    // captures `made` by reference, and every command item takes its id from that menu's
    // ItemIdFor.
    std::function<void(wxMenu*, const std::vector<platform::app::MenuItem>&)> fill = [&](wxMenu* menu,
                                                                                         const auto& items) {
        for (const auto& item : items) {
            if (item.separator) {
                menu->AppendSeparator();
            } else if (item.IsPopup()) {
                auto* sub = new wxMenu;
                fill(sub, item.children);
                menu->AppendSubMenu(sub, wxString::FromUTF8(item.text));
            } else {
                // Separators and popups take no command id; only these items go through ItemIdFor.
                menu->Append(made->ItemIdFor(item.id), wxString::FromUTF8(item.text), wxString(),
                             IsStyleCommand(item.id) ? wxITEM_RADIO : wxITEM_NORMAL);
            }
        }
    };
    // A menu resource with one popup is shown as that popup's items.
    if (resource->items.size() == 1 && resource->items[0].IsPopup())
        fill(&made->m_menu, resource->items[0].children);
    else
        fill(&made->m_menu, resource->items);
    // States are set once before the menu is first shown, so it opens with the current enables and
    // bullets.
    made->UpdateStates();
    return made;
}

int CResourceMenu::ItemIdFor(unsigned commandId)
{
    if (commandId <= static_cast<unsigned>(kLargestItemId) && m_nextStandIn > static_cast<int>(commandId))
        return static_cast<int>(commandId);
    int standIn = m_nextStandIn--;
    m_commands[standIn] = commandId;
    return standIn;
}

unsigned CResourceMenu::CommandOf(int itemId) const
{
    auto it = m_commands.find(itemId);
    // Ids not in the map were the command ids themselves, so they are returned unchanged.
    return it == m_commands.end() ? static_cast<unsigned>(itemId) : it->second;
}

void CResourceMenu::UpdateStates()
{
    // Without a StateOf callback, items keep the states they were created with.
    if (!m_stateOf)
        return;
    std::function<void(wxMenu&)> update = [&](wxMenu& menu) {
        // Items of a radio run gathered so far, and whether any of their commands reported itself
        // checked.
        std::vector<wxMenuItem*> group;  // the radio items in a row
        bool groupChecked = false;
        auto endGroup = [&] {
            if (!group.empty() && !groupChecked) {
                // The toolkit keeps one radio item of a group on: a passing
                // item of the group takes the bullet and goes again.
                size_t at = static_cast<size_t>(menu.GetMenuItems().IndexOf(group.back())) + 1;
                // Inserted right after the group's last item, it joins the same run of radio
                // items. For example, a group at positions 2 to 4 gets it at 5.
                wxMenuItem* passing = menu.InsertRadioItem(at, wxID_ANY, " ");
                passing->Check(true);
                delete menu.Remove(passing);
            }
            group.clear();
            groupChecked = false;
        };
        const wxMenuItemList& list = menu.GetMenuItems();
        // A copy of the item list, because endGroup inserts and removes an item while this loop
        // runs.
        const std::vector<wxMenuItem*> items(list.begin(), list.end());
        for (wxMenuItem* item : items) {
            if (item->IsSubMenu()) {
                endGroup();
                update(*item->GetSubMenu());
                continue;
            }
            // A separator, a plain item or a check item ends the current radio run, so each run is
            // judged on its own.
            if (item->IsSeparator() || !item->IsRadio())
                endGroup();
            if (item->IsSeparator())
                continue;
            CMDIFrameWndEx::CommandState state = m_stateOf(CommandOf(item->GetId()));
            item->Enable(state.enabled);
            if (item->IsRadio()) {
                group.push_back(item);
                // Only a checked command is set; the toolkit then clears the group's other
                // bullets. A group with no checked command is handled by endGroup.
                if (state.checked) {
                    item->Check(true);
                    groupChecked = true;
                }
            } else if (item->IsCheck()) {
                item->Check(state.checked);
            }
        }
        endGroup();
    };
    update(m_menu);
}
