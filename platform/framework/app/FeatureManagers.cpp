/*
 * Keeps named context menu ids in a map sorted by name, and the tooltip type mask, class and
 * parameters last given.
 */
#include "platform/framework/app/FeatureManagers.h"

bool CContextMenuManager::AddMenu(const std::string& name, unsigned menuResourceId)
{
    // A second AddMenu under the same name replaces the earlier id; it never fails.
    m_menus[name] = menuResourceId;
    return true;
}

unsigned CContextMenuManager::GetMenuByName(const std::string& name) const
{
    auto it = m_menus.find(name);
    return it == m_menus.end() ? 0 : it->second;
}

std::vector<std::string> CContextMenuManager::GetMenuNames() const
{
    std::vector<std::string> names;
    // Names come out in the map's sorted order, not the order they were added.
    for (const auto& [name, id] : m_menus)
        names.push_back(name);
    return names;
}

void CTooltipManager::SetTooltipParams(unsigned typeMask, const std::string& tooltipClass,
                                       const CMFCToolTipInfo& params)
{
    m_typeMask = typeMask;
    m_class = tooltipClass;
    m_params = params;
}
