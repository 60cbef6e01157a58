// The program's resources as data: strings, menus and accelerator tables by
// numeric identifier. The program registers its tables once at start; the
// framework classes look them up the way the class library loads resources.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::app {

struct StringEntry {
    unsigned id;
    const char* text;
};

// One item of a menu resource. A popup carries its items in `children`;
// a separator has id 0 and an empty text.
struct MenuItem {
    unsigned id = 0;
    std::string text;
    std::vector<MenuItem> children;
    bool separator = false;
    bool IsPopup() const { return !children.empty(); }
};

struct MenuResource {
    unsigned id;
    std::vector<MenuItem> items;
};

enum AccelFlags : unsigned { AccelNone = 0, AccelCtrl = 1, AccelShift = 2, AccelAlt = 4 };

struct AccelEntry {
    unsigned flags;  // AccelFlags
    int key;         // a wx key code (WXK_...) or an upper-case letter
    unsigned command;
};

struct AcceleratorResource {
    unsigned id;
    std::vector<AccelEntry> entries;
};

// Registration (the program calls these before its windows are created).
void RegisterStrings(std::span<const StringEntry> strings);
void RegisterMenus(std::span<const MenuResource> menus);
void RegisterAccelerators(std::span<const AcceleratorResource> tables);

// Lookups. A missing string gives std::nullopt; callers that want the class
// library's behaviour treat that as an empty text.
std::optional<std::string> FindString(unsigned id);
std::string LoadString(unsigned id);
const MenuResource* FindMenu(unsigned id);
const AcceleratorResource* FindAccelerators(unsigned id);

// A string resource with its "%1" and "%2" filled in one pass, as the class
// library's AfxFormatString1/2 fill them: a "%2" inside the first text stays.
std::string FormatString(unsigned id, const std::string& first, const std::string& second = {});

// The parts of a prompt string "status prompt\ntooltip title".
std::string PromptDescription(unsigned commandId);
std::string PromptTitle(unsigned commandId);

// Splits "Label\nkeytip" into its label and keytip.
struct LabelAndKeytip {
    std::string label;
    std::string keytip;
};
LabelAndKeytip SplitLabel(const std::string& text);

}  // namespace platform::app
