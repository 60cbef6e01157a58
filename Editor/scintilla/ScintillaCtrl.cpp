/*
 * Creating the window caches the direct function and pointer that every typed call relies on, so
 * no typed call may run before Create succeeds. The reading helpers size CString buffers from the
 * component's own length reports and trim them at the first NUL.
 */
#include "Editor/scintilla/ScintillaCtrl.h"

#include <stdexcept>

#include <wx/stc/stc.h>

#include "Editor/scintilla/ScintillaWindowClass.h"
#include "platform/framework/core/UnreportedTextChange.h"

wxIMPLEMENT_DYNAMIC_CLASS(CScintillaCtrl, CWnd);

CScintillaCtrl::CScintillaCtrl() = default;

CScintillaCtrl::~CScintillaCtrl()
{
    DestroyWindow();
}

BOOL CScintillaCtrl::Create(CWnd* parent, const CRect& rect)
{
    return Create(parent ? parent->GetSafeHwnd() : nullptr, rect);
}

BOOL CScintillaCtrl::Create(HWND parent, const CRect& rect)
{
    if (!CreateEx(0, editor::scintilla::kScintillaWindowClass, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect,
                  parent, 0, nullptr))
        return FALSE;
    // These two go through the window, since the direct function is not cached yet.
    m_directFunction = reinterpret_cast<SciFnDirect>(SendMessage(SCI_GETDIRECTFUNCTION, 0, 0));
    m_directPointer = static_cast<sptr_t>(SendMessage(SCI_GETDIRECTPOINTER, 0, 0));
    return TRUE;
}

LRESULT CScintillaCtrl::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    wxStyledTextCtrl* control = GetStyledTextCtrl();
    // Gives 0 when the window is not a wxStyledTextCtrl, as before creation or after destruction.
    return control ? control->SendMsg(static_cast<int>(message), wParam, lParam) : 0;
}

CScintillaCtrl::ModificationEventsOff::~ModificationEventsOff()
{
    // The old mask comes back first; only if it reported insertions or deletions is the change
    // word sent, so a mask that was 0 sends nothing.
    m_control.SetModEventMask(m_mask);
    if ((m_mask & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) != 0)
        platform::core::SendUnreportedTextChange(m_control.GetStyledTextCtrl());
}

wxStyledTextCtrl* CScintillaCtrl::GetStyledTextCtrl() const
{
    return dynamic_cast<wxStyledTextCtrl*>(m_hWnd);
}

CString CScintillaCtrl::ReadSelectedText()
{
    const Position end = GetSelectionEnd();
    const Position start = GetSelectionStart();
    CString text;
    // An empty stream selection returns at once, while a rectangular one goes on, as it can hold
    // text even when end is at or before start.
    if (end <= start && GetSelectionMode() == SC_SEL_STREAM)
        return text;
    // Asked without a buffer, the component reports the length it would
    // write including the NUL; a rectangular selection adds line ends.
    const Position needed = GetSelText(nullptr);
    const Position plain = end - start + 1;
    // Takes the larger length plus one byte of slack. For a stream selection 10..15, plain is 6
    // and needed is 6, so the buffer holds 7 zeroed bytes.
    text.resize(static_cast<std::size_t>(needed > plain ? needed : plain) + 1, '\0');
    GetSelText(text.data());
    text.resize(text.find('\0'));
    return text;
}

CString CScintillaCtrl::ReadAllText(int length)
{
    if (length < 0)
        throw std::invalid_argument("ReadAllText: negative length");
    // length + 1 zeroed bytes while GetText writes at most length, so find always meets a NUL.
    // With length 0 the result is empty.
    CString text(static_cast<std::size_t>(length) + 1, '\0');
    GetText(length, text.data());
    text.resize(text.find('\0'));
    return text;
}
