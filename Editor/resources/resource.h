// Identifiers of the Editor's resources and commands: strings, menus,
// bitmaps, icons, accelerator tables and the program's own commands.
// The class library's standard ones (New 57600 and so on) are declared once,
// in core/CommandIds.h, which comes with this header.
#pragma once

#include "platform/framework/core/CommandIds.h"

// ---- strings: messages ----
#define IDP_OLE_INIT_FAILED 100

// ---- strings: the frame, its panes and the status bar ----
#define IDS_STATUS_PANE1 122
#define IDS_WINDOWS_MANAGER 132
#define IDS_OUTPUT_WND 157
#define IDS_BUILD_TAB 300  // the output pane's tab
#define IDS_EDIT_MENU 306  // the context menu of IDR_POPUP_EDIT, by this name

// ---- strings: labels of the ribbon's categories, panels and buttons ----
#define IDS_COMPILE 101  // button "Compile" of panel "ZRV"
#define IDS_FIND 102     // button "Find" of panel "Search"
#define IDS_RIBBON_FILE 260
#define IDS_RIBBON_NEW 262
#define IDS_RIBBON_OPEN 263
#define IDS_RIBBON_SAVE 264
#define IDS_RIBBON_SAVEAS 265
#define IDS_RIBBON_PRINT 266
#define IDS_RIBBON_PRINT_LABEL 267
#define IDS_RIBBON_PRINT_QUICK 268
#define IDS_RIBBON_PRINT_PREVIEW 269
#define IDS_RIBBON_PRINT_SETUP 270
#define IDS_RIBBON_CLOSE 271
#define IDS_RIBBON_RECENT_DOCS 272
#define IDS_RIBBON_EXIT 273
#define IDS_RIBBON_HOME 274
#define IDS_RIBBON_CLIPBOARD 275
#define IDS_RIBBON_PASTE 276
#define IDS_RIBBON_CUT 277
#define IDS_RIBBON_COPY 278
#define IDS_RIBBON_SEARCH 280
#define IDS_RIBBON_OUTPUTWINDOW 281
#define IDS_RIBBON_ABOUT 282
#define IDS_RIBBON_HELP 283
#define IDS_RIBBON_WINDOW 284
#define IDS_RIBBON_WINDOWS 285
#define IDS_RIBBON_STYLE 286
#define IDS_RIBBON_STYLE_TIP 287
#define IDS_RIBBON_STYLE_DESC 288
#define IDS_RIBBON_STATUSBAR 289
#define IDS_RIBBON_VIEW 290
#define IDS_RIBBON_ZRV 291
#define IDS_REPLACE 315  // button "Replace" of panel "Search"

// ---- strings: the printed page's header and footer ----
#define IDS_PRINT_HEADER 32774  // "%1 - Printed on %2": the title, the date and time
#define IDS_PRINT_FOOTER 32776  // "Page %1": the page number

// ---- resource sets, menus, bitmaps, icons ----
#define IDB_SMALL_HOME 110  // category "&Home", 16x16 strip
#define IDB_LARGE_HOME 111  // category "&Home", 32x32 strip
#define IDB_MAIN 112        // the application button
#define IDB_LARGE_FILE 114  // application menu, 32x32 strip
#define IDB_SMALL_FILE 115  // application menu, 16x16 strip
#define IDR_POPUP_EDIT 119
#define IDR_MAINFRAME 128   // title, menu, accelerators, icon of the main frame
#define IDR_EDITORTYPE 130  // document template string, menu, icon of the child frames
#define IDR_WINDOWS_MENU 152
#define IDI_OUTPUT_WND 165     // output pane icon, 4 bits per pixel
#define IDI_OUTPUT_WND_HC 166  // output pane icon, 8 bits per pixel
#define IDR_THEME_MENU 200

// ---- the program's commands (string resources of the same numbers hold their prompts) ----
#define ID_STATUSBAR_PANE1 120
#define ID_WINDOW_MANAGER 131
#define ID_VIEW_APPLOOK_WIN_2000 210
#define ID_VIEW_APPLOOK_OFF_XP 211
#define ID_VIEW_APPLOOK_WIN_XP 212
#define ID_VIEW_APPLOOK_OFF_2003 213
#define ID_VIEW_APPLOOK_VS_2005 214
#define ID_VIEW_APPLOOK_OFF_2007_BLUE 215
#define ID_VIEW_APPLOOK_OFF_2007_BLACK 216
#define ID_VIEW_APPLOOK_OFF_2007_SILVER 217
#define ID_VIEW_APPLOOK_OFF_2007_AQUA 218
#define ID_COMPILE 32771
#define ID_VIEW_OUTPUTWND 32773
#define ID_ONLINE_HELP 32775
