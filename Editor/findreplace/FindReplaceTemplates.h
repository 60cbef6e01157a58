#pragma once
// The program's own find and replace dialog templates: the standard layouts
// with one more check box for regular expressions.

struct DialogTemplate;

constexpr int IDC_REGULAR_EXPRESSION = 13365;
constexpr int IDD_FIND_TEMPLATE = 13366;
constexpr int IDD_REPLACE_TEMPLATE = 13367;

// The program's resource module for dialog templates.
const DialogTemplate* ProgramDialogTemplate(int templateId);
