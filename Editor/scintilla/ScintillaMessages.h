// The Scintilla messages, notifications, constants and records that the
// editor uses, under Scintilla's public names (the component's own header is
// not installed with the wx build that embeds it).
#pragma once

#include <cstdint>

#include "platform/framework/core/WinTypes.h"

using sptr_t = std::intptr_t;
using uptr_t = std::uintptr_t;
// The component's direct-call function: (instance, message, wParam, lParam).
using SciFnDirect = sptr_t (*)(sptr_t ptr, unsigned int message, uptr_t wParam, sptr_t lParam);

// ---- messages ----------------------------------------------------------
constexpr UINT SCI_ADDTEXT = 2001;
// Each number here must equal the component's own identifier, because it goes unchanged through
// SciFnDirect or as a window message, and a wrong number sends a different request. The list is
// not in numeric order, so a new message is added by its component number, not by its position.
constexpr UINT SCI_CLEARALL = 2004;
constexpr UINT SCI_GETLENGTH = 2006;
constexpr UINT SCI_GETCHARAT = 2007;
constexpr UINT SCI_GETCURRENTPOS = 2008;
constexpr UINT SCI_GETANCHOR = 2009;
constexpr UINT SCI_GETSTYLEAT = 2010;
constexpr UINT SCI_REDO = 2011;
constexpr UINT SCI_SETUNDOCOLLECTION = 2012;
constexpr UINT SCI_SELECTALL = 2013;
constexpr UINT SCI_SETSAVEPOINT = 2014;
constexpr UINT SCI_CANREDO = 2016;
constexpr UINT SCI_GOTOLINE = 2024;
constexpr UINT SCI_GOTOPOS = 2025;
constexpr UINT SCI_SETANCHOR = 2026;
constexpr UINT SCI_GETEOLMODE = 2030;
constexpr UINT SCI_SETEOLMODE = 2031;
constexpr UINT SCI_SETTABWIDTH = 2036;
constexpr UINT SCI_SETCODEPAGE = 2037;
constexpr UINT SCI_MARKERDEFINE = 2040;
constexpr UINT SCI_MARKERSETFORE = 2041;
constexpr UINT SCI_MARKERSETBACK = 2042;
constexpr UINT SCI_MARKERGET = 2046;
constexpr UINT SCI_STYLECLEARALL = 2050;
constexpr UINT SCI_STYLESETFORE = 2051;
constexpr UINT SCI_STYLESETBACK = 2052;
constexpr UINT SCI_STYLESETSIZE = 2055;
constexpr UINT SCI_STYLESETFONT = 2056;
constexpr UINT SCI_BEGINUNDOACTION = 2078;
constexpr UINT SCI_ENDUNDOACTION = 2079;
constexpr UINT SCI_AUTOCSETSEPARATOR = 2106;
constexpr UINT SCI_AUTOCGETSEPARATOR = 2107;
constexpr UINT SCI_GETTABWIDTH = 2121;
constexpr UINT SCI_SETUSETABS = 2124;
constexpr UINT SCI_GETUSETABS = 2125;
constexpr UINT SCI_SETLINEINDENTATION = 2126;
constexpr UINT SCI_GETLINEINDENTATION = 2127;
constexpr UINT SCI_GETCODEPAGE = 2137;
constexpr UINT SCI_WORDSTARTPOSITION = 2266;
constexpr UINT SCI_WORDENDPOSITION = 2267;
// The document pointer lets views share one document; SCI_SETDOCPOINTER switches a view to another
// document, and 0 gives it a new empty one.
constexpr UINT SCI_GETDOCPOINTER = 2357;
constexpr UINT SCI_SETDOCPOINTER = 2358;
// Returns the text gathered into one contiguous, NUL-terminated buffer; the pointer holds only
// until the text next changes.
constexpr UINT SCI_GETCHARACTERPOINTER = 2520;
constexpr UINT SCI_GETREADONLY = 2140;
constexpr UINT SCI_SETCURRENTPOS = 2141;
constexpr UINT SCI_SETSELECTIONSTART = 2142;
constexpr UINT SCI_GETSELECTIONSTART = 2143;
constexpr UINT SCI_SETSELECTIONEND = 2144;
constexpr UINT SCI_GETSELECTIONEND = 2145;
// wParam takes SCFIND_ flags and lParam a Sci_TextToFind; the result is the match start or -1, and
// chrgText receives the match range.
constexpr UINT SCI_FINDTEXT = 2150;
constexpr UINT SCI_FORMATRANGE = 2151;
constexpr UINT SCI_GETLINE = 2153;
constexpr UINT SCI_GETLINECOUNT = 2154;
constexpr UINT SCI_GETMODIFY = 2159;
constexpr UINT SCI_SETSEL = 2160;
constexpr UINT SCI_GETSELTEXT = 2161;
constexpr UINT SCI_GETTEXTRANGE = 2162;
constexpr UINT SCI_HIDESELECTION = 2163;
constexpr UINT SCI_POINTXFROMPOSITION = 2164;
constexpr UINT SCI_POINTYFROMPOSITION = 2165;
constexpr UINT SCI_LINEFROMPOSITION = 2166;
constexpr UINT SCI_POSITIONFROMLINE = 2167;
constexpr UINT SCI_REPLACESEL = 2170;
constexpr UINT SCI_SETREADONLY = 2171;
constexpr UINT SCI_CANPASTE = 2173;
constexpr UINT SCI_CANUNDO = 2174;
constexpr UINT SCI_EMPTYUNDOBUFFER = 2175;
constexpr UINT SCI_UNDO = 2176;
constexpr UINT SCI_CUT = 2177;
constexpr UINT SCI_COPY = 2178;
constexpr UINT SCI_PASTE = 2179;
constexpr UINT SCI_CLEAR = 2180;
constexpr UINT SCI_SETTEXT = 2181;
constexpr UINT SCI_GETTEXT = 2182;
constexpr UINT SCI_GETTEXTLENGTH = 2183;
constexpr UINT SCI_GETDIRECTFUNCTION = 2184;
constexpr UINT SCI_GETDIRECTPOINTER = 2185;
// The target range is what SCI_SEARCHINTARGET searches and what SCI_REPLACETARGET and
// SCI_REPLACETARGETRE replace.
constexpr UINT SCI_GETTARGETSTART = 2191;
constexpr UINT SCI_GETTARGETEND = 2193;
constexpr UINT SCI_SETTARGETSTART = 2190;
constexpr UINT SCI_SETTARGETEND = 2192;
constexpr UINT SCI_REPLACETARGET = 2194;
constexpr UINT SCI_REPLACETARGETRE = 2195;
constexpr UINT SCI_SEARCHINTARGET = 2197;
constexpr UINT SCI_SETSEARCHFLAGS = 2198;
// A line's fold level packs a depth and flags; see SC_FOLDLEVELBASE below for how to read it.
constexpr UINT SCI_GETFOLDLEVEL = 2223;
constexpr UINT SCI_GETLINEVISIBLE = 2228;
constexpr UINT SCI_GETFOLDEXPANDED = 2230;
constexpr UINT SCI_TOGGLEFOLD = 2231;
constexpr UINT SCI_SETMARGINTYPEN = 2240;
constexpr UINT SCI_GETMARGINTYPEN = 2241;
constexpr UINT SCI_SETMARGINWIDTHN = 2242;
constexpr UINT SCI_GETMARGINWIDTHN = 2243;
constexpr UINT SCI_SETMARGINMASKN = 2244;
constexpr UINT SCI_GETMARGINMASKN = 2245;
constexpr UINT SCI_SETMARGINSENSITIVEN = 2246;
constexpr UINT SCI_GETMARGINSENSITIVEN = 2247;
constexpr UINT SCI_SETTABINDENTS = 2260;
constexpr UINT SCI_GETTABINDENTS = 2261;
constexpr UINT SCI_SETMOUSEDWELLTIME = 2264;
constexpr UINT SCI_GETMOUSEDWELLTIME = 2265;
constexpr UINT SCI_TEXTWIDTH = 2276;
constexpr UINT SCI_TEXTHEIGHT = 2279;
constexpr UINT SCI_TARGETFROMSELECTION = 2287;
constexpr UINT SCI_SETFOLDMARGINCOLOUR = 2290;
constexpr UINT SCI_SETFOLDMARGINHICOLOUR = 2291;
constexpr UINT SCI_DOCUMENTEND = 2318;
constexpr UINT SCI_CANCEL = 2325;
// A bit mask of SC_MOD_ kinds; SCN_MODIFIED is sent only for kinds in the mask.
constexpr UINT SCI_SETMODEVENTMASK = 2359;
constexpr UINT SCI_SETVSCROLLBAR = 2280;
constexpr UINT SCI_GETVSCROLLBAR = 2281;
constexpr UINT SCI_GETMODEVENTMASK = 2378;
constexpr UINT SCI_ALLOCATE = 2446;
constexpr UINT SCI_NEWLINE = 2329;
constexpr UINT SCI_POSITIONAFTER = 2418;
constexpr UINT SCI_SETSELECTIONMODE = 2422;
constexpr UINT SCI_GETSELECTIONMODE = 2423;
constexpr UINT SCI_MARKERSYMBOLDEFINED = 2529;
constexpr UINT SCI_STYLEGETFORE = 2481;
constexpr UINT SCI_STYLEGETBACK = 2482;
constexpr UINT SCI_STYLEGETSIZE = 2485;
constexpr UINT SCI_STYLEGETFONT = 2486;
constexpr UINT SCI_SETKEYSUNICODE = 2521;
constexpr UINT SCI_GETKEYSUNICODE = 2522;
constexpr UINT SCI_SETRECTANGULARSELECTIONCARET = 2588;
constexpr UINT SCI_SETRECTANGULARSELECTIONANCHOR = 2590;
// Numbers from 4000 up are handled by the lexer rather than the editor core.
constexpr UINT SCI_COLOURISE = 4003;
constexpr UINT SCI_SETLEXER = 4001;
constexpr UINT SCI_GETLEXER = 4002;
constexpr UINT SCI_SETPROPERTY = 4004;
constexpr UINT SCI_SETKEYWORDS = 4005;
constexpr UINT SCI_GETPROPERTY = 4008;

// Edit-control message that the component also understands.
constexpr UINT EM_GETTEXTRANGE = 1099;

// ---- notifications -----------------------------------------------------
// Kinds of modification (SCN_MODIFIED's modificationType, SCI_SETMODEVENTMASK).
constexpr int SC_MOD_INSERTTEXT = 0x1;
// The SC_MOD_ values are single bits, OR-ed together in one modificationType.
constexpr int SC_MOD_DELETETEXT = 0x2;

// SCN_ numbers overlap SCI_ numbers (2001 is both SCI_ADDTEXT and SCN_CHARADDED); they are told
// apart because notifications arrive in SCNotification.nmhdr.code, never as messages.
constexpr UINT SCN_STYLENEEDED = 2000;
constexpr UINT SCN_CHARADDED = 2001;
constexpr UINT SCN_SAVEPOINTREACHED = 2002;
constexpr UINT SCN_SAVEPOINTLEFT = 2003;
constexpr UINT SCN_MODIFYATTEMPTRO = 2004;
constexpr UINT SCN_KEY = 2005;
constexpr UINT SCN_DOUBLECLICK = 2006;
constexpr UINT SCN_UPDATEUI = 2007;
constexpr UINT SCN_MODIFIED = 2008;
constexpr UINT SCN_MACRORECORD = 2009;
constexpr UINT SCN_MARGINCLICK = 2010;
constexpr UINT SCN_NEEDSHOWN = 2011;
constexpr UINT SCN_PAINTED = 2013;
constexpr UINT SCN_USERLISTSELECTION = 2014;
constexpr UINT SCN_URIDROPPED = 2015;
constexpr UINT SCN_DWELLSTART = 2016;
constexpr UINT SCN_DWELLEND = 2017;
constexpr UINT SCN_ZOOM = 2018;
constexpr UINT SCN_HOTSPOTCLICK = 2019;
constexpr UINT SCN_HOTSPOTDOUBLECLICK = 2020;
constexpr UINT SCN_CALLTIPCLICK = 2021;
constexpr UINT SCN_AUTOCSELECTION = 2022;
constexpr UINT SCN_INDICATORCLICK = 2023;
constexpr UINT SCN_INDICATORRELEASE = 2024;
constexpr UINT SCN_AUTOCCANCELLED = 2025;
constexpr UINT SCN_AUTOCCHARDELETED = 2026;
constexpr UINT SCN_HOTSPOTRELEASECLICK = 2027;

// Command notifications (high word of WM_COMMAND's wParam).
constexpr WORD SCEN_CHANGE = 768;
// Compared with HIWORD(wParam) of WM_COMMAND; SCEN_CHANGE reports a text change without the detail
// SCN_MODIFIED carries.
constexpr WORD SCEN_SETFOCUS = 512;
constexpr WORD SCEN_KILLFOCUS = 256;

// ---- constants ---------------------------------------------------------
constexpr int STYLE_DEFAULT = 32;
// Styles 32 and up are the component's predefined styles; STYLE_LINENUMBER draws the line-number
// margin.
constexpr int STYLE_LINENUMBER = 33;
// Passed to SCI_SETLEXER to choose the C and C++ lexer that writes the SCE_C_ styles.
constexpr int SCLEX_CPP = 3;

// The style bytes the C++ lexer writes into the text; numbers absent here (8, 12 to 14, 16) are
// styles this header does not name.
constexpr int SCE_C_DEFAULT = 0;
constexpr int SCE_C_COMMENT = 1;
constexpr int SCE_C_COMMENTLINE = 2;
constexpr int SCE_C_COMMENTDOC = 3;
constexpr int SCE_C_NUMBER = 4;
constexpr int SCE_C_WORD = 5;
constexpr int SCE_C_STRING = 6;
constexpr int SCE_C_CHARACTER = 7;
constexpr int SCE_C_PREPROCESSOR = 9;
constexpr int SCE_C_OPERATOR = 10;
constexpr int SCE_C_IDENTIFIER = 11;
constexpr int SCE_C_COMMENTLINEDOC = 15;
constexpr int SCE_C_COMMENTDOCKEYWORD = 17;
constexpr int SCE_C_COMMENTDOCKEYWORDERROR = 18;

// A margin shows either markers (symbol) or line numbers, set per margin through
// SCI_SETMARGINTYPEN.
constexpr int SC_MARGIN_SYMBOL = 0;
constexpr int SC_MARGIN_NUMBER = 1;
// Bits 25 through 31, exactly the seven SC_MARKNUM_FOLDER values below: 1<<25 is 0x02000000, and
// OR-ing bits 25 to 31 gives 0xFE000000.
constexpr unsigned int SC_MASK_FOLDERS = 0xFE000000;

// Marker numbers 25 to 31 are the ones folding uses, so other markers must stay below 25.
constexpr int SC_MARKNUM_FOLDEREND = 25;
constexpr int SC_MARKNUM_FOLDEROPENMID = 26;
constexpr int SC_MARKNUM_FOLDERMIDTAIL = 27;
constexpr int SC_MARKNUM_FOLDERTAIL = 28;
constexpr int SC_MARKNUM_FOLDERSUB = 29;
constexpr int SC_MARKNUM_FOLDER = 30;
constexpr int SC_MARKNUM_FOLDEROPEN = 31;

// Symbol kinds for SCI_MARKERDEFINE; SC_MARK_EMPTY draws nothing.
constexpr int SC_MARK_EMPTY = 5;
constexpr int SC_MARK_MINUS = 7;
constexpr int SC_MARK_PLUS = 8;

// Depth is (level & SC_FOLDLEVELNUMBERMASK) - SC_FOLDLEVELBASE, and the flags sit above the mask:
// 0x2401 has the header flag set and 0x401 - 0x400 = depth 1.
constexpr int SC_FOLDLEVELBASE = 0x400;
constexpr int SC_FOLDLEVELHEADERFLAG = 0x2000;
constexpr int SC_FOLDLEVELNUMBERMASK = 0x0FFF;

// Values for SCI_SETSELECTIONMODE: a plain stream of text, or a rectangle of columns.
constexpr int SC_SEL_STREAM = 0;
constexpr int SC_SEL_RECTANGLE = 1;

// Code page 65001 makes the component treat the text as UTF-8; the folded search runs only in this
// code page.
constexpr int SC_CP_UTF8 = 65001;
// New-line modes for SCI_SETEOLMODE: CR LF, CR alone, or LF alone.
constexpr int SC_EOL_CRLF = 0;
constexpr int SC_EOL_CR = 1;
constexpr int SC_EOL_LF = 2;

// Bits OR-ed into a search-flags value; SCFIND_POSIX changes regular-expression syntax only when
// SCFIND_REGEXP is also set.
constexpr int SCFIND_WHOLEWORD = 0x2;
constexpr int SCFIND_MATCHCASE = 0x4;
constexpr int SCFIND_WORDSTART = 0x00100000;
constexpr int SCFIND_REGEXP = 0x00200000;
constexpr int SCFIND_POSIX = 0x00400000;

// ---- records -----------------------------------------------------------
struct Sci_CharacterRange {
    // Byte positions; for SCI_FINDTEXT a cpMin above cpMax means searching backwards from cpMin
    // down to cpMax.
    long cpMin;
    long cpMax;
};

// For SCI_GETTEXTRANGE the buffer must hold cpMax - cpMin + 1 bytes, since a terminating NUL is
// written after the text.
struct Sci_TextRange {
    Sci_CharacterRange chrg;
    char* lpstrText;
};

// chrg is the range searched and lpstrText the NUL-terminated text sought; chrgText is written
// with the match's range.
struct Sci_TextToFind {
    Sci_CharacterRange chrg;
    const char* lpstrText;
    Sci_CharacterRange chrgText;
};

using Sci_SurfaceID = void*;

// Edges in device units: right and bottom are the far edges, not a width and height.
struct Sci_Rectangle {
    int left;
    int top;
    int right;
    int bottom;
};

// hdc and hdcTarget are wxDC pointers in the wx build.
struct Sci_RangeToFormat {
    // The target is measured against and hdc drawn on; rc is the printable area and rcPage the
    // whole page.
    Sci_SurfaceID hdc;
    Sci_SurfaceID hdcTarget;
    Sci_Rectangle rc;
    Sci_Rectangle rcPage;
    Sci_CharacterRange chrg;
};

// The record that every notification carries, filled from the wx event.
struct SCNotification {
    // nmhdr.code holds the SCN_ number; each field below means something only for the
    // notifications that fill it, and all start at zero so the others read as 0.
    NMHDR nmhdr;
    sptr_t position = 0;
    int ch = 0;
    int modifiers = 0;
    // For SCN_MODIFIED, SC_MOD_ bits with position, length, text and linesAdded describing the
    // change.
    int modificationType = 0;
    // Not NUL-terminated; length gives its byte count.
    const char* text = nullptr;
    sptr_t length = 0;
    sptr_t linesAdded = 0;
    int message = 0;
    uptr_t wParam = 0;
    sptr_t lParam = 0;
    sptr_t line = 0;
    int foldLevelNow = 0;
    int foldLevelPrev = 0;
    int margin = 0;
    int listType = 0;
    int x = 0;
    int y = 0;
    int token = 0;
    sptr_t annotationLinesAdded = 0;
    // For SCN_UPDATEUI, bits telling what changed.
    int updated = 0;
};
