// The Editor's menus and accelerator tables as data.
#include <span>
#include <vector>

#include <wx/defs.h>

#include "platform/framework/app/Resources.h"
#include "Editor/resources/resource.h"

namespace editor::resources {

using platform::app::AccelAlt;
using platform::app::AccelCtrl;
using platform::app::AccelNone;
using platform::app::AccelShift;
using platform::app::MenuItem;

namespace {

// A command entry with just an id and its label; the part after the tab only shows the shortcut,
// because the keys themselves are bound in the accelerator table further down, and nothing here
// keeps the two in step.
MenuItem Item(unsigned id, const char* text)
{
    MenuItem item;
    item.id = id;
    item.text = text;
    return item;
}

// Only the separator flag is set; id, text and children keep MenuItem's defaults.
MenuItem Separator()
{
    MenuItem item;
    item.separator = true;
    return item;
}

// A submenu entry: it gets no id, only a label and the children moved into it.
MenuItem Popup(const char* text, std::vector<MenuItem> children)
{
    MenuItem item;
    item.text = text;
    item.children = std::move(children);
    return item;
}

// Built fresh on each call, so the no-document and the document menu each get their own copy of
// the same submenu. The four Office 2007 entries use the same command ids as IDR_THEME_MENU, so
// either menu sends the same command.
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

// Each entry pairs a resource id with its top-level popups, in the order pushed. The menus are
// built once, through Menus.
std::vector<platform::app::MenuResource> MakeMenus()
{
    std::vector<platform::app::MenuResource> menus;
    // 128: no document open; 130: a document open. The ribbon replaces both.
    menus.push_back(
        {IDR_MAINFRAME,
         {Popup("&File", {Item(ID_FILE_NEW, "&New\tCtrl+N"), Item(ID_FILE_OPEN, "&Open...\tCtrl+O"), Separator(),
                          Item(ID_FILE_PRINT_SETUP, "P&rint Setup..."), Separator(), Item(ID_APP_EXIT, "E&xit")}),
          Popup("&View", {Item(ID_VIEW_STATUS_BAR, "&Status Bar"), Item(ID_VIEW_OUTPUTWND, "&Output Window"),
                          Popup("&Application Look", ApplicationLookMenu())}),
          Popup("&Help", {Item(ID_APP_ABOUT, "&About Editor...")})}});
    // The document menu repeats the no-document one and adds Close, Save, Save As, Print and Print
    // Preview, plus the Edit and Window popups.
    menus.push_back(
        {IDR_EDITORTYPE,
         {Popup("&File", {Item(ID_FILE_NEW, "&New\tCtrl+N"), Item(ID_FILE_OPEN, "&Open...\tCtrl+O"),
                          Item(ID_FILE_CLOSE, "&Close"), Item(ID_FILE_SAVE, "&Save\tCtrl+S"),
                          Item(ID_FILE_SAVE_AS, "Save &As..."), Separator(), Item(ID_FILE_PRINT, "&Print...\tCtrl+P"),
                          Item(ID_FILE_PRINT_PREVIEW, "Print Pre&view"), Item(ID_FILE_PRINT_SETUP, "P&rint Setup..."),
                          Separator(), Item(ID_APP_EXIT, "E&xit")}),
          Popup("&Edit", {Item(ID_EDIT_UNDO, "&Undo\tCtrl+Z"), Separator(), Item(ID_EDIT_CUT, "Cu&t\tCtrl+X"),
                          Item(ID_EDIT_COPY, "&Copy\tCtrl+C"), Item(ID_EDIT_PASTE, "&Paste\tCtrl+V")}),
          Popup("&View", {Item(ID_VIEW_STATUS_BAR, "&Status Bar"), Item(ID_VIEW_OUTPUTWND, "&Output Window"),
                          Popup("&Application Look", ApplicationLookMenu())}),
          Popup("&Window", {Item(ID_WINDOW_NEW, "&New Window")}),
          Popup("&Help", {Item(ID_APP_ABOUT, "&About Editor...")})}});
    // One popup whose children form the context menu.
    menus.push_back({IDR_POPUP_EDIT,
                     {Popup("Edit", {Item(ID_EDIT_CUT, "Cu&t\tCtrl+X"), Item(ID_EDIT_COPY, "&Copy\tCtrl+C"),
                                     Item(ID_EDIT_PASTE, "&Paste\tCtrl+V")})}});
    menus.push_back({IDR_WINDOWS_MENU, {Popup("Windows", {Item(ID_WINDOW_NEW, "&New Window")})}});
    // Same command ids as the Office 2007 submenu with longer labels, e.g.
    // ID_VIEW_APPLOOK_OFF_2007_BLUE here reads "Office 2007 (&Blue Style)".
    menus.push_back({IDR_THEME_MENU,
                     {Popup("Style", {Item(ID_VIEW_APPLOOK_OFF_2007_BLUE, "Office 2007 (&Blue Style)"),
                                      Item(ID_VIEW_APPLOOK_OFF_2007_BLACK, "Office 2007 (B&lack Style)"),
                                      Item(ID_VIEW_APPLOOK_OFF_2007_SILVER, "Office 2007 (&Silver Style)"),
                                      Item(ID_VIEW_APPLOOK_OFF_2007_AQUA, "Office 2007 (&Aqua Style)")})}});
    // Returned by value, so the caller's static takes over the built vector.
    return menus;
}

// A single table, keyed by IDR_MAINFRAME. Letters are given as upper-case character codes. Several
// keys lead to one command: Ctrl+Z and Alt+Backspace both undo, Shift+Delete cuts while plain
// Delete clears. Select All, Find, Replace, Repeat and the pane switches have keys here but no
// menu item above.
std::vector<platform::app::AcceleratorResource> MakeAccelerators()
{
    return {{IDR_MAINFRAME,
             {{AccelCtrl, 'N', ID_FILE_NEW},
              {AccelCtrl, 'O', ID_FILE_OPEN},
              {AccelCtrl, 'S', ID_FILE_SAVE},
              {AccelCtrl, 'P', ID_FILE_PRINT},
              {AccelCtrl, 'Z', ID_EDIT_UNDO},
              {AccelAlt, WXK_BACK, ID_EDIT_UNDO},
              {AccelCtrl, 'X', ID_EDIT_CUT},
              {AccelShift, WXK_DELETE, ID_EDIT_CUT},
              {AccelCtrl, 'C', ID_EDIT_COPY},
              {AccelCtrl, WXK_INSERT, ID_EDIT_COPY},
              {AccelCtrl, 'V', ID_EDIT_PASTE},
              {AccelShift, WXK_INSERT, ID_EDIT_PASTE},
              {AccelNone, WXK_DELETE, ID_EDIT_CLEAR},
              {AccelCtrl, 'A', ID_EDIT_SELECT_ALL},
              {AccelCtrl, 'F', ID_EDIT_FIND},
              {AccelCtrl, 'H', ID_EDIT_REPLACE},
              {AccelNone, WXK_F3, ID_EDIT_REPEAT},
              {AccelNone, WXK_F6, ID_NEXT_PANE},
              {AccelShift, WXK_F6, ID_PREV_PANE}}}};
}

}  // namespace

// The vector is built on the first call only, with thread-safe static initialisation; every later
// call views the same vector, so the span stays valid until static destruction.
std::span<const platform::app::MenuResource> Menus()
{
    static const std::vector<platform::app::MenuResource> menus = MakeMenus();
    return menus;
}

std::span<const platform::app::AcceleratorResource> Accelerators()
{
    // Built once like the menus; the returned span always holds one table.
    static const std::vector<platform::app::AcceleratorResource> tables = MakeAccelerators();
    return tables;
}

}  // namespace editor::resources
