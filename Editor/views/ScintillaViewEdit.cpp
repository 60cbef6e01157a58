// The edit commands and their enable rules. A command whose rule disables it
// does nothing, whichever way it arrives.
#include <wx/event.h>

#include "Editor/views/FindReplaceState.h"
#include "Editor/views/ScintillaView.h"

namespace {

// An empty selection has equal start and end, so a bare caret counts as no selection.
bool HasSelection(const CScintillaCtrl& control)
{
    return control.GetSelectionStart() != control.GetSelectionEnd();
}

bool CanPaste(const CScintillaCtrl& control)
{
    return control.CanPaste();
}

// False on empty text, and when the selection starts at the end of the text. For example, with
// length 10 and the caret at 10 there is nothing after the caret to delete. A selection starting
// at 4 enables the command.
bool CanClear(const CScintillaCtrl& control)
{
    const CScintillaCtrl::Position length = control.GetTextLength();
    return length != 0 && control.GetSelectionStart() != length;
}

bool HasText(const CScintillaCtrl& control)
{
    return control.GetTextLength() != 0;
}

// Needs text to search and a find text stored by an earlier search through the dialog.
bool CanRepeat(const CScintillaCtrl& control)
{
    return control.GetLength() != 0 && !editor::views::FindReplaceState.findText.empty();
}

}  // namespace

// Each update handler uses the same predicate that guards its command handler, so a menu item is
// enabled exactly when its command would act.
void CScintillaView::OnUpdateNeedSel(wxUpdateUIEvent& event)
{
    event.Enable(HasSelection(m_scintilla));
}

void CScintillaView::OnUpdateNeedPaste(wxUpdateUIEvent& event)
{
    event.Enable(CanPaste(m_scintilla));
}

void CScintillaView::OnUpdateNeedClear(wxUpdateUIEvent& event)
{
    event.Enable(CanClear(m_scintilla));
}

void CScintillaView::OnUpdateEditUndo(wxUpdateUIEvent& event)
{
    event.Enable(m_scintilla.CanUndo());
}

void CScintillaView::OnUpdateEditRedo(wxUpdateUIEvent& event)
{
    event.Enable(m_scintilla.CanRedo());
}

void CScintillaView::OnUpdateNeedText(wxUpdateUIEvent& event)
{
    event.Enable(HasText(m_scintilla));
}

void CScintillaView::OnUpdateNeedFind(wxUpdateUIEvent& event)
{
    event.Enable(CanRepeat(m_scintilla));
}

void CScintillaView::OnEditCut(wxCommandEvent&)
{
    if (HasSelection(m_scintilla))
        m_scintilla.Cut();
}

void CScintillaView::OnEditCopy(wxCommandEvent&)
{
    if (HasSelection(m_scintilla))
        m_scintilla.Copy();
}

void CScintillaView::OnEditPaste(wxCommandEvent&)
{
    if (CanPaste(m_scintilla))
        m_scintilla.Paste();
}

void CScintillaView::OnEditClear(wxCommandEvent&)
{
    if (CanClear(m_scintilla))
        m_scintilla.Clear();
}

void CScintillaView::OnEditUndo(wxCommandEvent&)
{
    if (m_scintilla.CanUndo())
        m_scintilla.Undo();
}

void CScintillaView::OnEditRedo(wxCommandEvent&)
{
    if (m_scintilla.CanRedo())
        m_scintilla.Redo();
}

void CScintillaView::OnEditSelectAll(wxCommandEvent&)
{
    if (HasText(m_scintilla))
        m_scintilla.SelectAll();
}

void CScintillaView::OnEditFind(wxCommandEvent&)
{
    if (HasText(m_scintilla))
        ShowFindReplaceDialog(TRUE);
}

void CScintillaView::OnEditReplace(wxCommandEvent&)
{
    if (HasText(m_scintilla))
        ShowFindReplaceDialog(FALSE);
}

// Repeats the last search with the stored direction and options. It passes replacing as FALSE,
// even if the last action was a replace.
void CScintillaView::OnEditRepeat(wxCommandEvent&)
{
    if (!CanRepeat(m_scintilla))
        return;
    // A copy: the search may store new texts in the shared state.
    const editor::views::FindReplaceStateRecord state = editor::views::FindReplaceState;
    // On success the dialog is not moved out of the way, unlike in HandleFindNext. On failure only
    // ReportNotFound runs.
    if (!SearchWithWaitCursor(state.findText.c_str(), state.searchDown, state.matchCase, state.wholeWord,
                              state.regularExpression)) {
        ReportNotFound(state.findText.c_str(), state.searchDown, state.matchCase, state.wholeWord,
                       state.regularExpression, FALSE);
    }
}
