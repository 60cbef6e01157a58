/*
 * Holds the two built-in layouts, Find and Replace, as static data in dialog units.
 * SystemFindReplaceTemplate hands out a pointer to one by its identifier. The control ids are the
 * ones CFindReplaceDialog looks up, so the same code drives both layouts. The Replace layout adds
 * a second edit box and the Replace buttons but has no direction buttons, so ReadControls always
 * sets FR_DOWN for it. The templates are static, so the pointers stay valid for the whole run.
 */
#include "platform/framework/findreplace/SystemFindReplaceTemplates.h"

#include "platform/framework/findreplace/FindReplaceDialogIds.h"

namespace platform::findreplace {

namespace {

using K = DialogControlKind;

// Fields in order: id, caption, x, y, width, height, font face, point size, controls. A control
// lists id, kind, text, x, y, width, height and startsGroup. startsGroup matters only for radio
// buttons: rad1 starts the Up/Down group, and the flag on chx1 has no effect.
const DialogTemplate findTemplate{FINDDLGORD,
                                  "Find",
                                  30,
                                  73,
                                  236,
                                  79,
                                  "MS Shell Dlg",
                                  8,
                                  {
                                      {-1, K::StaticLabel, "Fi&nd what:", 4, 8, 42, 8},
                                      {edt1, K::EditBox, "", 47, 7, 128, 12},
                                      {chx1, K::CheckBox, "Match &whole word only", 4, 26, 100, 12, true},
                                      {chx2, K::CheckBox, "Match &case", 4, 42, 64, 12},
                                      {grp1, K::GroupBox, "Direction", 107, 26, 68, 28},
                                      {rad1, K::RadioButton, "&Up", 111, 38, 25, 12, true},
                                      {rad2, K::RadioButton, "&Down", 138, 38, 35, 12},
                                      {IDOK, K::DefaultPushButton, "&Find Next", 182, 7, 50, 14},
                                      {IDCANCEL, K::PushButton, "Cancel", 182, 30, 50, 14},
                                      {psh15, K::PushButton, "&Help", 182, 55, 50, 14},
                                  }};

// Has no grp1, rad1 or rad2, which is what makes the replace dialog always search down.
const DialogTemplate replaceTemplate{REPLACEDLGORD,
                                     "Replace",
                                     36,
                                     44,
                                     230,
                                     94,
                                     "MS Shell Dlg",
                                     8,
                                     {
                                         {-1, K::StaticLabel, "Fi&nd what:", 4, 9, 48, 8},
                                         {edt1, K::EditBox, "", 54, 7, 114, 12},
                                         {-1, K::StaticLabel, "Re&place with:", 4, 26, 48, 8},
                                         {edt2, K::EditBox, "", 54, 24, 114, 12},
                                         {chx1, K::CheckBox, "Match &whole word only", 5, 44, 104, 12, true},
                                         {chx2, K::CheckBox, "Match &case", 5, 61, 59, 12},
                                         {IDOK, K::DefaultPushButton, "&Find Next", 174, 4, 50, 14},
                                         {pshReplace, K::PushButton, "&Replace", 174, 21, 50, 14},
                                         {pshReplaceAll, K::PushButton, "Replace &All", 174, 38, 50, 14},
                                         {IDCANCEL, K::PushButton, "Cancel", 174, 55, 50, 14},
                                         {psh15, K::PushButton, "&Help", 174, 75, 50, 14},
                                     }};

}  // namespace

// Any other identifier gives null, which makes CFindReplaceDialog::Create fail.
const DialogTemplate* SystemFindReplaceTemplate(int templateId)
{
    if (templateId == FINDDLGORD)
        return &findTemplate;
    if (templateId == REPLACEDLGORD)
        return &replaceTemplate;
    return nullptr;
}

}  // namespace platform::findreplace
