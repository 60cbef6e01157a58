/*
 * Registers string, menu and accelerator tables by numeric id into function-static maps and looks
 * them up. Registering an id again replaces its earlier entry, so a pointer returned by FindMenu
 * or FindAccelerators then sees the new contents. Prompt strings hold a description and a title
 * separated by the first newline.
 */
#include "platform/framework/app/Resources.h"

#include <map>

namespace platform::app {
namespace {

struct Tables {
    std::map<unsigned, std::string> strings;
    std::map<unsigned, MenuResource> menus;
    std::map<unsigned, AcceleratorResource> accelerators;
};

Tables& GetTables()
{
    static Tables tables;
    return tables;
}

}  // namespace

void RegisterStrings(std::span<const StringEntry> strings)
{
    for (const auto& entry : strings)
        GetTables().strings[entry.id] = entry.text ? entry.text : "";
}

void RegisterMenus(std::span<const MenuResource> menus)
{
    for (const auto& menu : menus)
        GetTables().menus[menu.id] = menu;
}

void RegisterAccelerators(std::span<const AcceleratorResource> tables)
{
    for (const auto& table : tables)
        GetTables().accelerators[table.id] = table;
}

std::optional<std::string> FindString(unsigned id)
{
    const auto& strings = GetTables().strings;
    auto it = strings.find(id);
    if (it == strings.end())
        return std::nullopt;
    return it->second;
}

std::string LoadString(unsigned id)
{
    // An id never registered gives the same empty text as an empty string.
    return FindString(id).value_or(std::string());
}

const MenuResource* FindMenu(unsigned id)
{
    const auto& menus = GetTables().menus;
    auto it = menus.find(id);
    return it == menus.end() ? nullptr : &it->second;
}

const AcceleratorResource* FindAccelerators(unsigned id)
{
    const auto& tables = GetTables().accelerators;
    auto it = tables.find(id);
    return it == tables.end() ? nullptr : &it->second;
}

std::string FormatString(unsigned id, const std::string& first, const std::string& second)
{
    const std::string pattern = LoadString(id);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Example "Open %1 in %2" with "a" and "b" gives "Open a in b". "%3" and a trailing '%'
        // are copied unchanged.
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            text += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string PromptDescription(unsigned commandId)
{
    std::string text = LoadString(commandId);
    // Without a newline the whole string is the description.
    return text.substr(0, text.find('\n'));
}

std::string PromptTitle(unsigned commandId)
{
    std::string text = LoadString(commandId);
    auto newline = text.find('\n');
    // Example "Save the file\nSave": description "Save the file", title "Save". Without a newline
    // the title is empty.
    return newline == std::string::npos ? std::string() : text.substr(newline + 1);
}

LabelAndKeytip SplitLabel(const std::string& text)
{
    auto newline = text.find('\n');
    // Text without a newline is all label, with an empty keytip.
    if (newline == std::string::npos)
        return {text, {}};
    return {text.substr(0, newline), text.substr(newline + 1)};
}

}  // namespace platform::app
