/*
 * Sets the script view's Scintilla control up at initial update and keeps new lines indented. The
 * order matters: the default style is defined first, StyleClearAll copies it to every style, and
 * only then do the line-number colours, the per-kind colours and the fold margin override it. The
 * line-number margin gets a fixed width, tabs are four columns wide, and new lines end in CR LF.
 * Each '\n' the user types copies the previous line's indentation as tabs then spaces. Print and
 * direct print go to the base view, while preview goes to OnFilePrintPreviewEx.
 */
#include "Editor/views/EditorView.h"

#include <string>

#include <wx/event.h>

#include "platform/framework/core/CommandIds.h"
#include "Editor/views/CppKeywords.h"

wxIMPLEMENT_DYNAMIC_CLASS(CEditorView, CScintillaView);

// clang-format off
wxBEGIN_EVENT_TABLE(CEditorView, CScintillaView)
    EVT_MENU(ID_FILE_PRINT, CView::OnFilePrint)
    EVT_MENU(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    EVT_MENU(ID_FILE_PRINT_PREVIEW, CEditorView::OnFilePrintPreviewEx)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kPurple = RGB(128, 0, 128);
constexpr COLORREF kMaroon = RGB(128, 0, 0);
constexpr COLORREF kOlive = RGB(128, 128, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct StyleColour {
    int style;
    COLORREF foreground;
};

// In the order they are defined.
constexpr StyleColour kTextStyles[] = {
    {SCE_C_DEFAULT, kBlack},
    {SCE_C_COMMENT, kGreen},
    {SCE_C_COMMENTLINE, kGreen},
    {SCE_C_COMMENTDOC, kGreen},
    {SCE_C_COMMENTLINEDOC, kGreen},
    {SCE_C_COMMENTDOCKEYWORD, kGreen},
    {SCE_C_COMMENTDOCKEYWORDERROR, kGreen},
    {SCE_C_NUMBER, kTeal},
    {SCE_C_WORD, kNavy},
    {SCE_C_STRING, kPurple},
    {SCE_C_IDENTIFIER, kBlack},
    {SCE_C_PREPROCESSOR, kMaroon},
    {SCE_C_OPERATOR, kOlive},
};

struct FoldMarker {
    int number;
    int symbol;
    COLORREF foreground;
    COLORREF background;
};

// Only the open and closed fold headers draw symbols (minus on blue, plus on black); the other
// five folder markers are defined empty, so bodies and ends show nothing.
constexpr FoldMarker kFoldMarkers[] = {
    {SC_MARKNUM_FOLDEROPEN, SC_MARK_MINUS, kWhite, kBlue},
    {SC_MARKNUM_FOLDER, SC_MARK_PLUS, kWhite, kBlack},
    {SC_MARKNUM_FOLDERSUB, SC_MARK_EMPTY, kWhite, kBlack},
    {SC_MARKNUM_FOLDERTAIL, SC_MARK_EMPTY, kWhite, kBlack},
    {SC_MARKNUM_FOLDEREND, SC_MARK_EMPTY, kWhite, kBlack},
    {SC_MARKNUM_FOLDEROPENMID, SC_MARK_EMPTY, kWhite, kBlack},
    {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_EMPTY, kWhite, kBlack},
};

// Margin index 2 holds the fold markers; margin 0 holds the line numbers.
constexpr int kFoldMargin = 2;

}  // namespace

CEditorView::CEditorView() = default;

CEditorView::~CEditorView()
{
    DestroyWindow();
}

BOOL CEditorView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs) ? TRUE : FALSE;
}

void CEditorView::DefineStyle(int style, COLORREF foreground, LPCTSTR face)
{
    m_scintilla.StyleSetFore(style, foreground);
    m_scintilla.StyleSetBack(style, kWhite);
    m_scintilla.StyleSetSize(style, 10);
    if (face)
        m_scintilla.StyleSetFont(style, face);
    m_scintilla.SetKeysUnicode(true);
}

void CEditorView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    m_scintilla.SetLexer(SCLEX_CPP);
    m_scintilla.SetKeyWords(0, editor::views::CppKeywords);
    // Must come before StyleClearAll, which copies STYLE_DEFAULT into every style; set later, it
    // would change only the default style itself.
    DefineStyle(STYLE_DEFAULT, kBlack, "Verdana");
    m_scintilla.StyleClearAll();
    // The clearing gives the line numbers the desktop theme's face colour
    // behind the default style's black digits; like every style they stand
    // on white.
    m_scintilla.StyleSetFore(STYLE_LINENUMBER, kBlack);
    m_scintilla.StyleSetBack(STYLE_LINENUMBER, kWhite);

    // Room for four digits, fixed however many lines follow.
    const int digitWidth = m_scintilla.TextWidth(STYLE_LINENUMBER, "9");
    m_scintilla.SetMarginWidthN(0, 4 * digitWidth);

    m_scintilla.SetUseTabs(true);
    m_scintilla.SetTabIndents(true);
    m_scintilla.SetTabWidth(4);
    // New lines get CR LF, the scripts' line end; this build's component
    // would give LF and mix the two in a script edited here.
    m_scintilla.SetEOLMode(SC_EOL_CRLF);

    for (const StyleColour& entry : kTextStyles)
        DefineStyle(entry.style, entry.foreground);

    m_scintilla.SetMarginWidthN(kFoldMargin, 16);
    m_scintilla.SetMarginSensitiveN(kFoldMargin, true);
    m_scintilla.SetMarginTypeN(kFoldMargin, SC_MARGIN_SYMBOL);
    // Only the folder marker bits show in this margin, so other markers never appear in it.
    m_scintilla.SetMarginMaskN(kFoldMargin, SC_MASK_FOLDERS);
    m_scintilla.SetFoldMarginColour(true, kWhite);
    m_scintilla.SetFoldMarginHiColour(true, kWhite);
    // Without this property the lexer sets no fold levels, so no fold markers appear.
    m_scintilla.SetProperty("fold", "1");

    for (const FoldMarker& marker : kFoldMarkers) {
        m_scintilla.MarkerDefine(marker.number, marker.symbol);
        m_scintilla.MarkerSetFore(marker.number, marker.foreground);
        m_scintilla.MarkerSetBack(marker.number, marker.background);
    }

    // List items passed for autocompletion are separated by a new-line character instead of the
    // default blank.
    m_scintilla.AutoCSetSeparator(10);
    // SCN_DWELLSTART is sent once the pointer has rested for 1000 milliseconds.
    m_scintilla.SetMouseDwellTime(1000);
}

void CEditorView::NotifyCharAdded(SCNotification* notification)
{
    // Only a '\n' triggers the indentation; every other added character returns at once.
    if (notification->ch != '\n')
        return;
    const CScintillaCtrl::Line line = m_scintilla.LineFromPosition(m_scintilla.GetCurrentPos());
    if (line <= 0)
        return;
    const int indent = m_scintilla.GetLineIndentation(line - 1);
    const int tabWidth = m_scintilla.GetTabWidth();
    // A tab width of 0 cannot be set through the component; guard anyway.
    const int tabs = tabWidth > 0 ? indent / tabWidth : 0;
    const int spaces = indent - tabs * tabWidth;
    for (int i = 0; i < tabs; ++i)
        m_scintilla.ReplaceSel("\t");
    for (int i = 0; i < spaces; ++i)
        m_scintilla.ReplaceSel(" ");
}
