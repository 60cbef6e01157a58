#include "views/EditorView.h"

#include <string>

#include <wx/event.h>

#include "core/CommandIds.h"
#include "views/CppKeywords.h"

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

struct StyleColour
{
    int style;
    COLORREF foreground;
};

// In the order they are defined.
constexpr StyleColour kTextStyles[] = {
    {SCE_C_DEFAULT, kBlack},       {SCE_C_COMMENT, kGreen},           {SCE_C_COMMENTLINE, kGreen},
    {SCE_C_COMMENTDOC, kGreen},    {SCE_C_COMMENTLINEDOC, kGreen},    {SCE_C_COMMENTDOCKEYWORD, kGreen},
    {SCE_C_COMMENTDOCKEYWORDERROR, kGreen}, {SCE_C_NUMBER, kTeal},    {SCE_C_WORD, kNavy},
    {SCE_C_STRING, kPurple},       {SCE_C_IDENTIFIER, kBlack},        {SCE_C_PREPROCESSOR, kMaroon},
    {SCE_C_OPERATOR, kOlive},
};

struct FoldMarker
{
    int number;
    int symbol;
    COLORREF foreground;
    COLORREF background;
};

constexpr FoldMarker kFoldMarkers[] = {
    {SC_MARKNUM_FOLDEROPEN, SC_MARK_MINUS, kWhite, kBlue},
    {SC_MARKNUM_FOLDER, SC_MARK_PLUS, kWhite, kBlack},
    {SC_MARKNUM_FOLDERSUB, SC_MARK_EMPTY, kWhite, kBlack},
    {SC_MARKNUM_FOLDERTAIL, SC_MARK_EMPTY, kWhite, kBlack},
    {SC_MARKNUM_FOLDEREND, SC_MARK_EMPTY, kWhite, kBlack},
    {SC_MARKNUM_FOLDEROPENMID, SC_MARK_EMPTY, kWhite, kBlack},
    {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_EMPTY, kWhite, kBlack},
};

constexpr int kFoldMargin = 2;

sptr_t Text(const char* text)
{
    return reinterpret_cast<sptr_t>(text);
}

} // namespace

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
    m_scintilla.Call(SCI_STYLESETFORE, style, foreground);
    m_scintilla.Call(SCI_STYLESETBACK, style, kWhite);
    m_scintilla.Call(SCI_STYLESETSIZE, style, 10);
    if (face)
        m_scintilla.Call(SCI_STYLESETFONT, style, Text(face));
    m_scintilla.SendMessage(SCI_SETKEYSUNICODE, 1, 0);
}

void CEditorView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    m_scintilla.Call(SCI_SETLEXER, SCLEX_CPP);
    m_scintilla.Call(SCI_SETKEYWORDS, 0, Text(CppKeywords));
    DefineStyle(STYLE_DEFAULT, kBlack, "Verdana");
    m_scintilla.Call(SCI_STYLECLEARALL);

    // Room for four digits, fixed however many lines follow.
    const sptr_t digitWidth = m_scintilla.Call(SCI_TEXTWIDTH, STYLE_LINENUMBER, Text("9"));
    m_scintilla.Call(SCI_SETMARGINWIDTHN, 0, 4 * digitWidth);

    m_scintilla.Call(SCI_SETUSETABS, 1);
    m_scintilla.Call(SCI_SETTABINDENTS, 1);
    m_scintilla.Call(SCI_SETTABWIDTH, 4);
    // New lines get CR LF, the scripts' line end; this build's component
    // would give LF and mix the two in a script edited here.
    m_scintilla.Call(SCI_SETEOLMODE, SC_EOL_CRLF);

    for (const StyleColour& entry : kTextStyles)
        DefineStyle(entry.style, entry.foreground);

    m_scintilla.Call(SCI_SETMARGINWIDTHN, kFoldMargin, 16);
    m_scintilla.Call(SCI_SETMARGINSENSITIVEN, kFoldMargin, 1);
    m_scintilla.Call(SCI_SETMARGINTYPEN, kFoldMargin, SC_MARGIN_SYMBOL);
    m_scintilla.Call(SCI_SETMARGINMASKN, kFoldMargin, static_cast<sptr_t>(SC_MASK_FOLDERS));
    m_scintilla.Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>("fold"), Text("1"));

    for (const FoldMarker& marker : kFoldMarkers) {
        m_scintilla.Call(SCI_MARKERDEFINE, marker.number, marker.symbol);
        m_scintilla.Call(SCI_MARKERSETFORE, marker.number, marker.foreground);
        m_scintilla.Call(SCI_MARKERSETBACK, marker.number, marker.background);
    }

    m_scintilla.Call(SCI_AUTOCSETSEPARATOR, 10);
    m_scintilla.Call(SCI_SETMOUSEDWELLTIME, 1000);
}

void CEditorView::NotifyCharAdded(SCNotification* notification)
{
    if (notification->ch != '\n')
        return;
    const sptr_t position = m_scintilla.Call(SCI_GETCURRENTPOS);
    const sptr_t line = m_scintilla.Call(SCI_LINEFROMPOSITION, static_cast<uptr_t>(position));
    if (line <= 0)
        return;
    const sptr_t indent = m_scintilla.Call(SCI_GETLINEINDENTATION, static_cast<uptr_t>(line - 1));
    const sptr_t tabWidth = m_scintilla.Call(SCI_GETTABWIDTH);
    // A tab width of 0 cannot be set through the component; guard anyway.
    const sptr_t tabs = tabWidth > 0 ? indent / tabWidth : 0;
    const sptr_t spaces = indent - tabs * tabWidth;
    for (sptr_t i = 0; i < tabs; ++i)
        m_scintilla.Call(SCI_REPLACESEL, 0, Text("\t"));
    for (sptr_t i = 0; i < spaces; ++i)
        m_scintilla.Call(SCI_REPLACESEL, 0, Text(" "));
}
