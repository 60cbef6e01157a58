#pragma once
// Control identifiers through which the find/replace dialog drives the
// controls of its templates; custom templates must use the same ones.
// IDOK (Find Next) and IDCANCEL come with the message boxes.

#include "platform/framework/core/MessageBox.h"

constexpr int psh15 = 1038;  // Help
constexpr int pshReplace = 1024;
constexpr int pshReplaceAll = 1025;
constexpr int chx1 = 1040;  // Match whole word only
constexpr int chx2 = 1041;  // Match case
constexpr int grp1 = 1072;  // Direction
constexpr int rad1 = 1056;  // Up
constexpr int rad2 = 1057;  // Down
constexpr int edt1 = 1152;  // Find what
constexpr int edt2 = 1153;  // Replace with

// The dialog's own templates, used when no custom template is enabled.
constexpr int FINDDLGORD = 1540;
constexpr int REPLACEDLGORD = 1541;
