// The standard command, window and string identifiers of the class
// library's applications, the one home of these numbers. The program's own
// identifiers (Compile, visual styles, its strings) live in the editor's
// resources (Editor/resources/resource.h).
#pragma once

// File
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_CLOSE = 57602;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PAGE_SETUP = 57605;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_DIRECT = 57608;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_FILE_MRU_FILE1 = 57616;  // File1 .. File16 follow in order
constexpr int ID_FILE_MRU_FIRST = ID_FILE_MRU_FILE1;
constexpr int ID_FILE_MRU_LAST = 57631;

// Edit
constexpr int ID_EDIT_CLEAR = 57632;
constexpr int ID_EDIT_CLEAR_ALL = 57633;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_FIND = 57636;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_REPEAT = 57640;
constexpr int ID_EDIT_REPLACE = 57641;
constexpr int ID_EDIT_SELECT_ALL = 57642;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;

// Window
constexpr int ID_WINDOW_NEW = 57648;
constexpr int ID_WINDOW_ARRANGE = 57649;
constexpr int ID_WINDOW_CASCADE = 57650;
constexpr int ID_WINDOW_TILE_HORZ = 57651;
constexpr int ID_WINDOW_TILE_VERT = 57652;
constexpr int ID_WINDOW_SPLIT = 57653;

// Application and help
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_INDEX = 57666;
constexpr int ID_HELP_FINDER = 57667;
constexpr int ID_HELP_USING = 57668;
constexpr int ID_CONTEXT_HELP = 57669;
constexpr int ID_HELP = 57670;
constexpr int ID_DEFAULT_HELP = 57671;

// Panes and views
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Control bars of the main frame; a bar's window id is also the command that shows or hides it.
constexpr int AFX_IDW_STATUS_BAR = ID_VIEW_STATUS_BAR;
constexpr int AFX_IDW_RIBBON_BAR = 59398;

// Status-bar indicators
constexpr int ID_INDICATOR_EXT = 59136;
constexpr int ID_INDICATOR_CAPS = 59137;
constexpr int ID_INDICATOR_NUM = 59138;
constexpr int ID_INDICATOR_SCRL = 59139;

// The print preview's own buttons
constexpr int AFX_ID_PREVIEW_CLOSE = 58112;
constexpr int AFX_ID_PREVIEW_PRINT = 58116;

// Strings of the class library
constexpr int AFX_IDS_APP_TITLE = 57344;        // the application name
constexpr int AFX_IDP_COMMAND_FAILURE = 61705;  // "Command failed."
constexpr int AFX_IDP_FAILED_TO_PRINT = 61714;   // "Failed to print the document."

// Prompts of the window's system commands
constexpr int AFX_IDS_SCSIZE = 61184;
constexpr int AFX_IDS_SCMOVE = 61185;
constexpr int AFX_IDS_SCMINIMIZE = 61186;
constexpr int AFX_IDS_SCMAXIMIZE = 61187;
constexpr int SC_CLOSE = 61536;
