// CScintillaCtrl: the wrapper of one Scintilla window (a wxStyledTextCtrl).
// After Create, every message goes through the component's direct-call
// function (Call); SendMessage goes through the window for the few messages
// that must take that road.
#pragma once

#include "core/Wnd.h"
#include "scintilla/ScintillaMessages.h"

class wxStyledTextCtrl;

class CScintillaCtrl : public CWnd
{
public:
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

    SciFnDirect m_directFunction = nullptr;
    sptr_t m_directPointer = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CScintillaCtrl);
};
