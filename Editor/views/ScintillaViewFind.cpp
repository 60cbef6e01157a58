// Find and replace of the editor view.
#include <wx/utils.h>

#include "core/WaitCursor.h"
#include "views/FindReplaceState.h"
#include "views/ScintillaView.h"

void CScintillaView::HandleFindNext(LPCTSTR, BOOL, BOOL, BOOL, BOOL) {}

void CScintillaView::ReportNotFound(LPCTSTR, BOOL, BOOL, BOOL, BOOL, BOOL)
{
    wxBell();
}

BOOL CScintillaView::SearchWithWaitCursor(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord,
                                          BOOL regularExpression)
{
    CWaitCursor wait;
    return SearchAndSelect(findText, searchDown, matchCase, wholeWord, regularExpression);
}

void CScintillaView::ShowFindReplaceDialog(BOOL) {}

BOOL CScintillaView::SearchAndSelect(LPCTSTR, BOOL, BOOL, BOOL, BOOL)
{
    return FALSE;
}

void CScintillaView::HandleReplaceCurrent(LPCTSTR, BOOL, BOOL, BOOL, BOOL, LPCTSTR) {}

void CScintillaView::HandleReplaceAll(LPCTSTR, LPCTSTR, BOOL, BOOL, BOOL) {}

BOOL CScintillaView::SelectionMatches(LPCTSTR, BOOL, BOOL, BOOL)
{
    return FALSE;
}

long CScintillaView::FindRangeAndSelect(int, Sci_TextToFind&)
{
    return -1;
}

void CScintillaView::MoveFindDialogClear() {}

CScintillaFindReplaceDlg* CScintillaView::NewFindReplaceDialog()
{
    return nullptr;
}

LRESULT CScintillaView::OnFindReplaceMessage(WPARAM, LPARAM)
{
    return 0;
}

void CScintillaView::RetargetFindDialog() {}

void CScintillaView::CloseFindDialog() {}
