// CScintillaCtrl: the wrapper of one Scintilla window (a wxStyledTextCtrl).
// After Create, every message goes through the component's direct-call
// function (Call); SendMessage goes through the window for the few messages
// that must take that road.
//
// The typed calls below are named after their messages and send exactly that
// one message: the casts of texts and records to lParam and the sign
// conversions of positions to wParam happen here and nowhere else.
#pragma once

#include <string_view>

#include "platform/framework/core/Wnd.h"
#include "Editor/scintilla/ScintillaMessages.h"

class wxStyledTextCtrl;

class CScintillaCtrl : public CWnd {
public:
    // A byte offset into the text, and a line number.
    using Position = sptr_t;
    using Line = sptr_t;
    // The longest text the component holds: it counts positions in 32 bits
    // and needs one byte beyond the text when its room is made at once
    // (2 147 483 646 bytes load in one allocation; one more do not fit).
    static constexpr Position kLongestText = 0x7FFFFFFF - 1;

    CScintillaCtrl();
    // Destroys the window, then the object.
    ~CScintillaCtrl() override;

    // Creates the "scintilla" child window and caches the direct function
    // and pointer. FALSE (nothing cached) when the window cannot be made.
    BOOL Create(CWnd* parent, const CRect& rect);
    BOOL Create(HWND parent, const CRect& rect);

    // A message through the direct-call function.
    sptr_t Call(UINT message, uptr_t wParam = 0, sptr_t lParam = 0) const
    {
        return m_directFunction(m_directPointer, message, wParam, lParam);
    }
    // A message through the window.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) override;

    // The text of the current selection, up to its first NUL byte.
    CString ReadSelectedText();
    // The first length - 1 bytes of the text, up to the first NUL byte;
    // pass SCI_GETTEXTLENGTH + 1 for all of it. Throws std::invalid_argument
    // for a negative length.
    CString ReadAllText(int length);

    wxStyledTextCtrl* GetStyledTextCtrl() const;

    // ---- text ----
    void AddText(std::string_view text) { Call(SCI_ADDTEXT, text.size(), Pointer(text.data())); }
    void ClearAll() { Call(SCI_CLEARALL); }
    // Room for bytes of text, so that adding it copies nothing.
    void Allocate(Position bytes) { Call(SCI_ALLOCATE, Unsigned(bytes)); }
    Position GetLength() const { return Call(SCI_GETLENGTH); }
    Position GetTextLength() const { return Call(SCI_GETTEXTLENGTH); }
    // Copies length - 1 bytes and a NUL into text; the bytes copied.
    Position GetText(Position length, char* text) const { return Call(SCI_GETTEXT, Unsigned(length), Pointer(text)); }
    // Fills range.lpstrText with range.chrg and a NUL; the bytes copied.
    Position GetTextRange(Sci_TextRange& range) const { return Call(SCI_GETTEXTRANGE, 0, Pointer(&range)); }
    // The component's own bytes, valid until the text changes.
    const char* GetCharacterPointer() const { return reinterpret_cast<const char*>(Call(SCI_GETCHARACTERPOINTER)); }
    void ReplaceSel(const char* text) { Call(SCI_REPLACESEL, 0, Pointer(text)); }
    bool GetReadOnly() const { return Call(SCI_GETREADONLY) != 0; }
    void SetReadOnly(bool readOnly) { Call(SCI_SETREADONLY, readOnly ? 1 : 0); }
    void SetEOLMode(int eolMode) { Call(SCI_SETEOLMODE, Unsigned(eolMode)); }
    int GetCodePage() const { return static_cast<int>(Call(SCI_GETCODEPAGE)); }
    // Ends any modal operation such as an auto-completion list.
    void Cancel() { Call(SCI_CANCEL); }

    // ---- caret and selection ----
    Position GetCurrentPos() const { return Call(SCI_GETCURRENTPOS); }
    void GotoPos(Position caret) { Call(SCI_GOTOPOS, Unsigned(caret)); }
    Position GetSelectionStart() const { return Call(SCI_GETSELECTIONSTART); }
    Position GetSelectionEnd() const { return Call(SCI_GETSELECTIONEND); }
    int GetSelectionMode() const { return static_cast<int>(Call(SCI_GETSELECTIONMODE)); }
    void SetSel(Position anchor, Position caret) { Call(SCI_SETSEL, Unsigned(anchor), caret); }
    void SelectAll() { Call(SCI_SELECTALL); }
    // With no buffer, the bytes it would copy including the NUL.
    Position GetSelText(char* text) const { return Call(SCI_GETSELTEXT, 0, Pointer(text)); }
    // Through the window, as Replace All has always sent it.
    void HideSelection(bool hide) { SendMessage(SCI_HIDESELECTION, hide ? 1 : 0); }

    // ---- positions and lines ----
    Position PositionAfter(Position position) const { return Call(SCI_POSITIONAFTER, Unsigned(position)); }
    Line LineFromPosition(Position position) const { return Call(SCI_LINEFROMPOSITION, Unsigned(position)); }
    Position WordStartPosition(Position position, bool onlyWordCharacters) const
    {
        return Call(SCI_WORDSTARTPOSITION, Unsigned(position), onlyWordCharacters ? 1 : 0);
    }
    Position WordEndPosition(Position position, bool onlyWordCharacters) const
    {
        return Call(SCI_WORDENDPOSITION, Unsigned(position), onlyWordCharacters ? 1 : 0);
    }
    // Client coordinates of a position.
    int PointXFromPosition(Position position) const
    {
        return static_cast<int>(Call(SCI_POINTXFROMPOSITION, 0, position));
    }
    int PointYFromPosition(Position position) const
    {
        return static_cast<int>(Call(SCI_POINTYFROMPOSITION, 0, position));
    }

    // ---- clipboard, undo and the save point ----
    void Cut() { Call(SCI_CUT); }
    void Copy() { Call(SCI_COPY); }
    void Paste() { Call(SCI_PASTE); }
    void Clear() { Call(SCI_CLEAR); }
    bool CanPaste() const { return Call(SCI_CANPASTE) != 0; }
    bool CanUndo() const { return Call(SCI_CANUNDO) != 0; }
    bool CanRedo() const { return Call(SCI_CANREDO) != 0; }
    void Undo() { Call(SCI_UNDO); }
    void Redo() { Call(SCI_REDO); }
    void EmptyUndoBuffer() { Call(SCI_EMPTYUNDOBUFFER); }
    void SetUndoCollection(bool collect) { Call(SCI_SETUNDOCOLLECTION, collect ? 1 : 0); }
    void BeginUndoAction() { Call(SCI_BEGINUNDOACTION); }
    void EndUndoAction() { Call(SCI_ENDUNDOACTION); }
    void SetSavePoint() { Call(SCI_SETSAVEPOINT); }
    bool GetModify() const { return Call(SCI_GETMODIFY) != 0; }
    // The component document that holds the text (with its undo history,
    // save point and read-only state); controls can share one.
    void* GetDocPointer() const { return reinterpret_cast<void*>(Call(SCI_GETDOCPOINTER)); }
    // Shows `document` from now on: the component counts a reference for
    // this control and drops the one on the document shown before.
    void SetDocPointer(void* document) { Call(SCI_SETDOCPOINTER, 0, Pointer(document)); }

    // The edits made while one lives are undone and redone as one step;
    // the group ends however the scope is left.
    class UndoGroup {
    public:
        explicit UndoGroup(CScintillaCtrl& control) : m_control(control) { m_control.BeginUndoAction(); }
        ~UndoGroup() { m_control.EndUndoAction(); }
        UndoGroup(const UndoGroup&) = delete;
        UndoGroup& operator=(const UndoGroup&) = delete;

    private:
        CScintillaCtrl& m_control;
    };

    // While one lives the component reports no modifications (the mask it
    // had comes back however the scope is left). For bulk edits whose
    // changes nobody follows one by one: the toolkit would build an event
    // with a wide copy of each changed text. When it ends, a control that
    // reported text changes before is sent one word that its text changed
    // (platform::core::EVT_TEXT_CHANGED_UNREPORTED), so that what follows
    // the text (a print preview) misses no change.
    class ModificationEventsOff {
    public:
        explicit ModificationEventsOff(CScintillaCtrl& control) : m_control(control), m_mask(control.GetModEventMask())
        {
            m_control.SetModEventMask(0);
        }
        ~ModificationEventsOff();
        ModificationEventsOff(const ModificationEventsOff&) = delete;
        ModificationEventsOff& operator=(const ModificationEventsOff&) = delete;

    private:
        CScintillaCtrl& m_control;
        const int m_mask;
    };

    // ---- target, search and replace ----
    void SetTargetStart(Position start) { Call(SCI_SETTARGETSTART, Unsigned(start)); }
    void SetTargetEnd(Position end) { Call(SCI_SETTARGETEND, Unsigned(end)); }
    Position GetTargetStart() const { return Call(SCI_GETTARGETSTART); }
    Position GetTargetEnd() const { return Call(SCI_GETTARGETEND); }
    void TargetFromSelection() { Call(SCI_TARGETFROMSELECTION); }
    void SetSearchFlags(int searchFlags) { Call(SCI_SETSEARCHFLAGS, Unsigned(searchFlags)); }
    // The match's start (the target is set to it), or -1.
    Position SearchInTarget(std::string_view text)
    {
        return Call(SCI_SEARCHINTARGET, text.size(), Pointer(text.data()));
    }
    // The length of the text that replaced the target.
    Position ReplaceTarget(std::string_view text) { return Call(SCI_REPLACETARGET, text.size(), Pointer(text.data())); }
    // As ReplaceTarget, with \1..\9 standing for the last search's groups.
    Position ReplaceTargetRE(std::string_view text)
    {
        return Call(SCI_REPLACETARGETRE, text.size(), Pointer(text.data()));
    }
    // Searches find.chrg (backwards when cpMin > cpMax) and fills
    // find.chrgText; the match's start, or -1.
    Position FindText(int searchFlags, Sci_TextToFind& find) const
    {
        return Call(SCI_FINDTEXT, Unsigned(searchFlags), Pointer(&find));
    }

    // ---- lexer and styles ----
    void SetLexer(int lexer) { Call(SCI_SETLEXER, Unsigned(lexer)); }
    void SetKeyWords(int keyWordSet, const char* keyWords)
    {
        Call(SCI_SETKEYWORDS, Unsigned(keyWordSet), Pointer(keyWords));
    }
    void SetProperty(const char* key, const char* value)
    {
        Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>(key), Pointer(value));
    }
    void StyleSetFore(int style, COLORREF colour) { Call(SCI_STYLESETFORE, Unsigned(style), colour); }
    void StyleSetBack(int style, COLORREF colour) { Call(SCI_STYLESETBACK, Unsigned(style), colour); }
    void StyleSetSize(int style, int points) { Call(SCI_STYLESETSIZE, Unsigned(style), points); }
    void StyleSetFont(int style, const char* face) { Call(SCI_STYLESETFONT, Unsigned(style), Pointer(face)); }
    void StyleClearAll() { Call(SCI_STYLECLEARALL); }
    // Through the window, as the design sends it after each style.
    void SetKeysUnicode(bool keysUnicode) { SendMessage(SCI_SETKEYSUNICODE, keysUnicode ? 1 : 0, 0); }
    // Pixels that text takes in a style.
    int TextWidth(int style, const char* text) const
    {
        return static_cast<int>(Call(SCI_TEXTWIDTH, Unsigned(style), Pointer(text)));
    }

    // ---- indentation ----
    void SetUseTabs(bool useTabs) { Call(SCI_SETUSETABS, useTabs ? 1 : 0); }
    void SetTabIndents(bool tabIndents) { Call(SCI_SETTABINDENTS, tabIndents ? 1 : 0); }
    void SetTabWidth(int columns) { Call(SCI_SETTABWIDTH, Unsigned(columns)); }
    int GetTabWidth() const { return static_cast<int>(Call(SCI_GETTABWIDTH)); }
    // In columns.
    int GetLineIndentation(Line line) const { return static_cast<int>(Call(SCI_GETLINEINDENTATION, Unsigned(line))); }

    // ---- margins and markers ----
    void SetMarginTypeN(int margin, int marginType) { Call(SCI_SETMARGINTYPEN, Unsigned(margin), marginType); }
    void SetMarginWidthN(int margin, int pixels) { Call(SCI_SETMARGINWIDTHN, Unsigned(margin), pixels); }
    void SetMarginMaskN(int margin, unsigned int mask) { Call(SCI_SETMARGINMASKN, Unsigned(margin), mask); }
    // The component hands the mask back sign-extended.
    unsigned int GetMarginMaskN(int margin) const
    {
        return static_cast<unsigned int>(Call(SCI_GETMARGINMASKN, Unsigned(margin)));
    }
    void SetMarginSensitiveN(int margin, bool sensitive)
    {
        Call(SCI_SETMARGINSENSITIVEN, Unsigned(margin), sensitive ? 1 : 0);
    }
    void MarkerDefine(int markerNumber, int markerSymbol)
    {
        Call(SCI_MARKERDEFINE, Unsigned(markerNumber), markerSymbol);
    }
    void MarkerSetFore(int markerNumber, COLORREF colour) { Call(SCI_MARKERSETFORE, Unsigned(markerNumber), colour); }
    void MarkerSetBack(int markerNumber, COLORREF colour) { Call(SCI_MARKERSETBACK, Unsigned(markerNumber), colour); }
    // The fold margin's checkered background, its two colours; without
    // them the component takes both from the desktop theme.
    void SetFoldMarginColour(bool useSetting, COLORREF colour)
    {
        Call(SCI_SETFOLDMARGINCOLOUR, useSetting ? 1 : 0, colour);
    }
    void SetFoldMarginHiColour(bool useSetting, COLORREF colour)
    {
        Call(SCI_SETFOLDMARGINHICOLOUR, useSetting ? 1 : 0, colour);
    }

    // ---- folding ----
    void ToggleFold(Line line) { Call(SCI_TOGGLEFOLD, Unsigned(line)); }

    // ---- notifications and scrolling ----
    // The SC_MOD_* and SC_PERFORMED_* flags whose changes are notified.
    int GetModEventMask() const { return static_cast<int>(Call(SCI_GETMODEVENTMASK)); }
    void SetModEventMask(int eventMask) { Call(SCI_SETMODEVENTMASK, Unsigned(eventMask)); }
    bool GetVScrollBar() const { return Call(SCI_GETVSCROLLBAR) != 0; }
    void SetVScrollBar(bool visible) { Call(SCI_SETVSCROLLBAR, visible ? 1 : 0); }

    // ---- lists, dwelling and printing ----
    void AutoCSetSeparator(int separatorCharacter) { Call(SCI_AUTOCSETSEPARATOR, Unsigned(separatorCharacter)); }
    void SetMouseDwellTime(int milliseconds) { Call(SCI_SETMOUSEDWELLTIME, Unsigned(milliseconds)); }
    // Lays out (and when draw, draws) page.chrg into page.rc; the position
    // after the last character that fitted.
    Position FormatRange(bool draw, Sci_RangeToFormat& page)
    {
        return Call(SCI_FORMATRANGE, draw ? 1 : 0, Pointer(&page));
    }

    SciFnDirect m_directFunction = nullptr;
    sptr_t m_directPointer = 0;

private:
    // wParam is unsigned; a negative value keeps its bits, as the component
    // reads it back into a signed type.
    static uptr_t Unsigned(sptr_t value) { return static_cast<uptr_t>(value); }
    static sptr_t Pointer(const void* address) { return reinterpret_cast<sptr_t>(address); }

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CScintillaCtrl);
};
