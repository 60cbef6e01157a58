// The Editor's string table: labels ("Label\nkeytip"), prompts ("status
// prompt\ntooltip title") and messages, by identifier.
#include <span>

#include "platform/framework/app/Resources.h"
#include "Editor/resources/resource.h"

namespace editor::resources {

namespace {

// Each entry pairs an identifier with its text. Numbers come from resource.h and the class
// library's command ids, and a command's prompt is stored under the command's own number, so a new
// string must not take a command's number; IDS_PRINT_HEADER 32774, for one, sits between
// ID_VIEW_OUTPUTWND 32773 and ID_ONLINE_HELP 32775. The IDR_EDITORTYPE text is a template string
// whose fields are split by "\n", among them the filter "C++ Files (*.cpp)" and the extension
// ".cpp". Nothing here sorts the entries or checks them for duplicates.
const platform::app::StringEntry kStrings[] = {
    {IDP_OLE_INIT_FAILED, "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    {IDS_COMPILE, "Compile"},
    {IDS_FIND, "Find"},
    {IDS_STATUS_PANE1, "Pane 1"},
    {IDR_MAINFRAME, "Quillaby"},
    {IDR_EDITORTYPE, "\nUnnamed\ndefault\nC++ Files (*.cpp)\n.cpp\nCPP.Document\nCPP.Document"},
    {IDS_WINDOWS_MANAGER, "&Windows..."},
    {IDS_OUTPUT_WND, "Output"},
    {IDS_RIBBON_FILE, "File"},
    {IDS_RIBBON_NEW, "&New"},
    {IDS_RIBBON_OPEN, "&Open..."},
    {IDS_RIBBON_SAVE, "&Save"},
    {IDS_RIBBON_SAVEAS, "Save &As..."},
    {IDS_RIBBON_PRINT, "Print"},
    {IDS_RIBBON_PRINT_LABEL, "Preview and print the document"},
    {IDS_RIBBON_PRINT_QUICK, "&Quick Print"},
    {IDS_RIBBON_PRINT_PREVIEW, "Print Pre&view"},
    {IDS_RIBBON_PRINT_SETUP, "Print Set&up"},
    {IDS_RIBBON_CLOSE, "&Close"},
    {IDS_RIBBON_RECENT_DOCS, "Recent Documents"},
    {IDS_RIBBON_EXIT, "E&xit"},
    {IDS_RIBBON_HOME, "&Home"},
    {IDS_RIBBON_CLIPBOARD, "Edit\nd"},
    {IDS_RIBBON_PASTE, "Paste\nv"},
    {IDS_RIBBON_CUT, "Cut\nx"},
    {IDS_RIBBON_COPY, "Copy\nc"},
    {IDS_RIBBON_SEARCH, "Search"},
    {IDS_RIBBON_OUTPUTWINDOW, "Output Window"},
    {IDS_RIBBON_ABOUT, "About"},
    {IDS_RIBBON_HELP, "Help"},
    {IDS_RIBBON_WINDOW, "Window\nw"},
    {IDS_RIBBON_WINDOWS, "Windows\ni"},
    {IDS_RIBBON_STYLE, "Style"},
    {IDS_RIBBON_STYLE_TIP, "Modify Visual Style"},
    {IDS_RIBBON_STYLE_DESC, "Choose one of the Office 2007 themes"},
    {IDS_RIBBON_STATUSBAR, "Status Bar"},
    {IDS_RIBBON_VIEW, "View"},
    {IDS_RIBBON_ZRV, "ZRV\nc"},
    {IDS_BUILD_TAB, "Build"},
    {IDS_EDIT_MENU, "Edit"},
    {IDS_REPLACE, "Replace"},
    {ID_COMPILE, "Compile the script for previewing and export to AVI format\nCompile"},
    {ID_VIEW_OUTPUTWND, "Show or hide the output window\nToggle Output Window"},
    {ID_ONLINE_HELP, "Show online help on Quillaby's web site\nHelp"},
    {AFX_IDS_APP_TITLE, "Editor"},
    {IDS_PRINT_HEADER, "%1 - Printed on %2"},
    {IDS_PRINT_FOOTER, "Page %1"},
    {AFX_IDP_COMMAND_FAILURE, "Command failed."},
    {AFX_IDP_FAILED_TO_PRINT, "Failed to print the document."},
    // Prompts of the standard commands.
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_CLOSE, "Close the active document\nClose"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_PAGE_SETUP, "Change the printing options\nPage Setup"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_PRINT, "Print the active document\nPrint"},
    {ID_FILE_PRINT_DIRECT, "Print the active document using current options\nQuick Print"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
    {ID_EDIT_CLEAR, "Erase the selection\nErase"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_FIND, "Find the specified text\nFind"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_EDIT_REPEAT, "Repeat the last action\nRepeat"},
    {ID_EDIT_REPLACE, "Replace specific text with different text\nReplace"},
    {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
    {ID_WINDOW_NEW, "Open another window for the active document\nNew Window"},
    {ID_APP_ABOUT, "Display program information on Quillaby's web site\nAbout"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle Status Bar"},
    {ID_WINDOW_MANAGER, "Manage the open windows\nWindows"},
    {ID_VIEW_APPLOOK_WIN_2000, "Activate Windows 2000 look\nWindows 2000"},
    {ID_VIEW_APPLOOK_OFF_XP, "Activate Office XP look\nOffice XP"},
    {ID_VIEW_APPLOOK_WIN_XP, "Activate Windows XP look\nWindows XP"},
    {ID_VIEW_APPLOOK_OFF_2003, "Activate Office 2003 look\nOffice 2003"},
    {ID_VIEW_APPLOOK_VS_2005, "Activate Visual Studio 2005 look\nVisual Studio 2005"},
    {ID_VIEW_APPLOOK_OFF_2007_BLUE, "Activate Office 2007 look in blue\nOffice 2007 Blue"},
    {ID_VIEW_APPLOOK_OFF_2007_BLACK, "Activate Office 2007 look in black\nOffice 2007 Black"},
    {ID_VIEW_APPLOOK_OFF_2007_SILVER, "Activate Office 2007 look in silver\nOffice 2007 Silver"},
    {ID_VIEW_APPLOOK_OFF_2007_AQUA, "Activate Office 2007 look in aqua\nOffice 2007 Aqua"},
    {ID_INDICATOR_EXT, ""},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {AFX_IDS_SCSIZE, "Change the window size"},
    {AFX_IDS_SCMOVE, "Change the window position"},
    {AFX_IDS_SCMINIMIZE, "Reduce the window to an icon"},
    {AFX_IDS_SCMAXIMIZE, "Enlarge the window to full size"},
    {SC_CLOSE, "Close the active window and prompts to save the documents"},
};

}  // namespace

// The span views the static array itself, with nothing copied, and stays valid for the whole run.
// Its size follows the number of initialisers, so an added entry appears with no count to update.
std::span<const platform::app::StringEntry> StringTable()
{
    return kStrings;
}

}  // namespace editor::resources
