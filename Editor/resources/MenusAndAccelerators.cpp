// The Editor's menus and accelerator tables as data.
#include <span>
#include <vector>

#include <wx/defs.h>

#include "app/Resources.h"
#include "resources/resource.h"

namespace editor_resources {

using resources::AccelAlt;
using resources::AccelCtrl;
using resources::AccelNone;
using resources::AccelShift;
using resources::MenuItem;
using namespace EditorCommandIds;

namespace {

MenuItem Item(unsigned id, const char* text)
{
    MenuItem item;
    item.id = id;
    item.text = text;
    return item;
}

MenuItem Separator()
{
    MenuItem item;
    item.separator = true;
    return item;
}

MenuItem Popup(const char* text, std::vector<MenuItem> children)
{
    MenuItem item;
    item.text = text;
    item.children = std::move(children);
    return item;
}

std::vector<MenuItem> ApplicationLookMenu()
{
    return {Item(ID_VIEW_APPLOOK_WIN_2000, "Windows &2000"),
            Item(ID_VIEW_APPLOOK_OFF_XP, "Office &XP"),
            Item(ID_VIEW_APPLOOK_WIN_XP, "&Windows XP"),
            Item(ID_VIEW_APPLOOK_OFF_2003, "Office 200&3"),
            Item(ID_VIEW_APPLOOK_VS_2005, "Visual Studio.NET 200&5"),
            Popup("Office 200&7", {Item(ID_VIEW_APPLOOK_OFF_2007_BLUE, "&Blue Style"),
                                   Item(ID_VIEW_APPLOOK_OFF_2007_BLACK, "B&lack Style"),
                                   Item(ID_VIEW_APPLOOK_OFF_2007_SILVER, "&Silver Style"),
                                   Item(ID_VIEW_APPLOOK_OFF_2007_AQUA, "&Aqua Style")})};
}

std::vector<resources::MenuResource> MakeMenus()
{
    std::vector<resources::MenuResource> menus;
    // 128: no document open; 130: a document open. The ribbon replaces both.
    menus.push_back({IDR_MAINFRAME,
                     {Popup("&File", {Item(FileNew, "&New\tCtrl+N"), Item(FileOpen, "&Open...\tCtrl+O"), Separator(),
                                      Item(FilePrintSetup, "P&rint Setup..."), Separator(),
                                      Item(AppExit, "E&xit")}),
                      Popup("&View", {Item(ViewStatusBar, "&Status Bar"), Item(ID_VIEW_OUTPUTWND, "&Output Window"),
                                      Popup("&Application Look", ApplicationLookMenu())}),
                      Popup("&Help", {Item(AppAbout, "&About Editor...")})}});
    menus.push_back({IDR_EDITORTYPE,
                     {Popup("&File", {Item(FileNew, "&New\tCtrl+N"), Item(FileOpen, "&Open...\tCtrl+O"),
                                      Item(FileClose, "&Close"), Item(FileSave, "&Save\tCtrl+S"),
                                      Item(FileSaveAs, "Save &As..."), Separator(), Item(FilePrint, "&Print...\tCtrl+P"),
                                      Item(FilePrintPreview, "Print Pre&view"), Item(FilePrintSetup, "P&rint Setup..."),
                                      Separator(), Item(AppExit, "E&xit")}),
                      Popup("&Edit", {Item(EditUndo, "&Undo\tCtrl+Z"), Separator(), Item(EditCut, "Cu&t\tCtrl+X"),
                                      Item(EditCopy, "&Copy\tCtrl+C"), Item(EditPaste, "&Paste\tCtrl+V")}),
                      Popup("&View", {Item(ViewStatusBar, "&Status Bar"), Item(ID_VIEW_OUTPUTWND, "&Output Window"),
                                      Popup("&Application Look", ApplicationLookMenu())}),
                      Popup("&Window", {Item(WindowNew, "&New Window")}),
                      Popup("&Help", {Item(AppAbout, "&About Editor...")})}});
    menus.push_back({IDR_POPUP_EDIT,
                     {Popup("Edit", {Item(EditCut, "Cu&t\tCtrl+X"), Item(EditCopy, "&Copy\tCtrl+C"),
                                     Item(EditPaste, "&Paste\tCtrl+V")})}});
    menus.push_back({IDR_WINDOWS_MENU, {Popup("Windows", {Item(WindowNew, "&New Window")})}});
    menus.push_back({IDR_THEME_MENU,
                     {Popup("Style", {Item(ID_VIEW_APPLOOK_OFF_2007_BLUE, "Office 2007 (&Blue Style)"),
                                      Item(ID_VIEW_APPLOOK_OFF_2007_BLACK, "Office 2007 (B&lack Style)"),
                                      Item(ID_VIEW_APPLOOK_OFF_2007_SILVER, "Office 2007 (&Silver Style)"),
                                      Item(ID_VIEW_APPLOOK_OFF_2007_AQUA, "Office 2007 (&Aqua Style)")})}});
    return menus;
}

std::vector<resources::AcceleratorResource> MakeAccelerators()
{
    return {{IDR_MAINFRAME,
             {{AccelCtrl, 'N', FileNew},
              {AccelCtrl, 'O', FileOpen},
              {AccelCtrl, 'S', FileSave},
              {AccelCtrl, 'P', FilePrint},
              {AccelCtrl, 'Z', EditUndo},
              {AccelAlt, WXK_BACK, EditUndo},
              {AccelCtrl, 'X', EditCut},
              {AccelShift, WXK_DELETE, EditCut},
              {AccelCtrl, 'C', EditCopy},
              {AccelCtrl, WXK_INSERT, EditCopy},
              {AccelCtrl, 'V', EditPaste},
              {AccelShift, WXK_INSERT, EditPaste},
              {AccelNone, WXK_DELETE, EditClear},
              {AccelCtrl, 'A', EditSelectAll},
              {AccelCtrl, 'F', EditFind},
              {AccelCtrl, 'H', EditReplace},
              {AccelNone, WXK_F3, EditRepeat},
              {AccelNone, WXK_F6, NextPane},
              {AccelShift, WXK_F6, PrevPane}}}};
}

}  // namespace

std::span<const resources::MenuResource> Menus()
{
    static const std::vector<resources::MenuResource> menus = MakeMenus();
    return menus;
}

std::span<const resources::AcceleratorResource> Accelerators()
{
    static const std::vector<resources::AcceleratorResource> tables = MakeAccelerators();
    return tables;
}

}  // namespace editor_resources
