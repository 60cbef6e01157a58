#pragma once
// The program's own find and replace dialog templates: the standard layouts
// with one more check box for regular expressions.

namespace platform::findreplace {
struct DialogTemplate;
}  // namespace platform::findreplace

constexpr int IDC_REGULAR_EXPRESSION = 13365;
constexpr int IDD_FIND_TEMPLATE = 13366;
constexpr int IDD_REPLACE_TEMPLATE = 13367;

namespace editor::findreplace {

// The program's resource module for dialog templates.
const platform::findreplace::DialogTemplate* ProgramDialogTemplate(int templateId);

}  // namespace editor::findreplace
