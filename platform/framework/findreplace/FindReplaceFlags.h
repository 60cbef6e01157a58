#pragma once
// The find/replace record through which the modeless find and replace
// dialogs report to their owner, with the flags the owner reads.

#include <wx/weakref.h>
#include <wx/window.h>

namespace platform::findreplace {
struct DialogTemplate;
}  // namespace platform::findreplace

constexpr unsigned long FR_DOWN = 0x1;
constexpr unsigned long FR_WHOLEWORD = 0x2;
constexpr unsigned long FR_MATCHCASE = 0x4;
constexpr unsigned long FR_FINDNEXT = 0x8;
constexpr unsigned long FR_REPLACE = 0x10;
constexpr unsigned long FR_REPLACEALL = 0x20;
constexpr unsigned long FR_DIALOGTERM = 0x40;
constexpr unsigned long FR_SHOWHELP = 0x80;
constexpr unsigned long FR_ENABLETEMPLATE = 0x200;

// Name under which the dialogs' notification message is registered.
inline constexpr const char* FINDMSGSTRING = "commdlg_FindReplace";

namespace platform::findreplace {
// Looks up a dialog template by its identifier in one resource module.
using DialogTemplateModule = const DialogTemplate* (*)(int templateId);
}  // namespace platform::findreplace

class CFindReplaceDialog;

struct FINDREPLACE {
    unsigned long Flags = 0;
    // Window that receives the notifications; it may change while the dialog
    // is open (the active view takes it over) and may die before the dialog.
    wxWeakRef<wxWindow> hwndOwner;
    platform::findreplace::DialogTemplateModule hInstance = nullptr;
    int lpTemplateName = 0;
    char* lpstrFindWhat = nullptr;
    char* lpstrReplaceWith = nullptr;
    unsigned short wFindWhatLen = 0;
    unsigned short wReplaceWithLen = 0;
    CFindReplaceDialog* lCustData = nullptr;
};
