// Find and replace of the editor view: the shared modeless dialog, searching
// from the selection without wrapping around, and replacing one match or all.
#include <string_view>

#include <wx/settings.h>
#include <wx/window.h>

#include "platform/framework/core/WaitCursor.h"
#include "platform/framework/findreplace/Beep.h"
#include "Editor/findreplace/ScintillaFindReplaceDlg.h"
#include "Editor/views/FindReplaceState.h"
#include "Editor/views/FoldedSearch.h"
#include "Editor/views/ScintillaView.h"

using editor::views::FindReplaceState;
using editor::views::FindTextInRange;
using editor::views::SearchesFolded;

namespace {

int SearchFlags(BOOL matchCase, BOOL wholeWord, BOOL regularExpression)
{
    int flags = 0;
    if (matchCase)
        flags |= SCFIND_MATCHCASE;
    if (regularExpression)
        flags |= SCFIND_REGEXP;
    if (wholeWord)
        flags |= SCFIND_WHOLEWORD;
    return flags;
}

bool HasLineBreak(const CString& text)
{
    return text.find_first_of("\r\n") != CString::npos;
}

// What every search keeps for the next dialog and the repeat command.
void StoreSearch(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord, BOOL regularExpression)
{
    FindReplaceState.findText = findText;
    FindReplaceState.searchDown = searchDown;
    FindReplaceState.matchCase = matchCase;
    FindReplaceState.wholeWord = wholeWord;
    FindReplaceState.regularExpression = regularExpression;
}

}  // namespace

void CScintillaView::ShowFindReplaceDialog(BOOL findOnly)
{
    if (FindReplaceState.dialog && FindReplaceState.findOnly == findOnly) {
        FindReplaceState.dialog->Raise();
        FindReplaceState.dialog->Show();
        return;
    }
    if (FindReplaceState.dialog) {
        // Closing reports FR_DIALOGTERM to the dialog's owner, which forgets it.
        FindReplaceState.dialog->Close(true);
        FindReplaceState.dialog = nullptr;
    }

    CString findText = m_scintilla.ReadSelectedText();
    if (findText.empty() || HasLineBreak(findText))
        findText = FindReplaceState.findText;
    const CString replaceText = FindReplaceState.replaceText;

    CScintillaFindReplaceDlg* dialog = NewFindReplaceDialog();
    FindReplaceState.dialog = dialog;
    DWORD flags = 0;
    if (FindReplaceState.searchDown)
        flags |= FR_DOWN;
    if (FindReplaceState.matchCase)
        flags |= FR_MATCHCASE;
    if (FindReplaceState.wholeWord)
        flags |= FR_WHOLEWORD;
    if (FindReplaceState.regularExpression)
        dialog->regularExpression = true;

    if (!dialog->Create(findOnly, findText.c_str(), replaceText.c_str(), flags, GetSafeHwnd())) {
        FindReplaceState.dialog = nullptr;
        // No window was made, so nothing will delete the object but us.
        delete dialog;
        return;
    }
    FindReplaceState.findOnly = findOnly;
    dialog->Show();
    dialog->Raise();
}

CScintillaFindReplaceDlg* CScintillaView::NewFindReplaceDialog()
{
    return new CScintillaFindReplaceDlg;
}

void CScintillaView::RetargetFindDialog()
{
    if (FindReplaceState.dialog)
        FindReplaceState.dialog->SetOwner(GetSafeHwnd());
}

void CScintillaView::CloseFindDialog()
{
    if (FindReplaceState.dialog)
        FindReplaceState.dialog->Close(true);
}

LRESULT CScintillaView::OnFindReplaceMessage(WPARAM, LPARAM lParam)
{
    auto* dialog =
        static_cast<CScintillaFindReplaceDlg*>(CFindReplaceDialog::GetNotifier(reinterpret_cast<const void*>(lParam)));
    if (!dialog)
        return 0;
    const unsigned long flags = dialog->m_fr.Flags;
    const BOOL searchDown = (flags & FR_DOWN) ? TRUE : FALSE;
    const BOOL matchCase = (flags & FR_MATCHCASE) ? TRUE : FALSE;
    const BOOL wholeWord = (flags & FR_WHOLEWORD) ? TRUE : FALSE;
    const BOOL regularExpression = dialog->regularExpression ? TRUE : FALSE;
    if (flags & FR_DIALOGTERM) {
        // A dialog that is already replaced by another must not clear it.
        if (FindReplaceState.dialog == dialog)
            FindReplaceState.dialog = nullptr;
    } else if (flags & FR_FINDNEXT) {
        HandleFindNext(dialog->GetFindString().c_str(), searchDown, matchCase, wholeWord, regularExpression);
    } else if (flags & FR_REPLACE) {
        HandleReplaceCurrent(dialog->GetFindString().c_str(), searchDown, matchCase, wholeWord, regularExpression,
                             dialog->GetReplaceString().c_str());
    } else if (flags & FR_REPLACEALL) {
        HandleReplaceAll(dialog->GetFindString().c_str(), dialog->GetReplaceString().c_str(), matchCase, wholeWord,
                         regularExpression);
    }
    return 0;
}

void CScintillaView::HandleFindNext(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord,
                                    BOOL regularExpression)
{
    StoreSearch(findText, searchDown, matchCase, wholeWord, regularExpression);
    // A copy: the search may end up changing the record (a nested command).
    const CString text = FindReplaceState.findText;
    if (SearchWithWaitCursor(text.c_str(), searchDown, matchCase, wholeWord, regularExpression))
        MoveFindDialogClear();
    else
        ReportNotFound(text.c_str(), searchDown, matchCase, wholeWord, regularExpression, FALSE);
}

void CScintillaView::ReportNotFound(LPCTSTR, BOOL, BOOL, BOOL, BOOL, BOOL)
{
    MessageBeep(MB_ICONHAND);
}

BOOL CScintillaView::SearchWithWaitCursor(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord,
                                          BOOL regularExpression)
{
    CWaitCursor wait;
    return SearchAndSelect(findText, searchDown, matchCase, wholeWord, regularExpression);
}

BOOL CScintillaView::SearchAndSelect(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord,
                                     BOOL regularExpression)
{
    const long start = static_cast<long>(m_scintilla.GetSelectionStart());
    const long end = static_cast<long>(m_scintilla.GetSelectionEnd());
    Sci_TextToFind find{};
    find.lpstrText = findText;
    if (searchDown) {
        // With a selection the search starts one character after its start,
        // so overlapping matches are found. A character is a whole UTF-8
        // sequence here, never half of one.
        find.chrg.cpMin = start == end ? start : static_cast<long>(m_scintilla.PositionAfter(start));
        find.chrg.cpMax = static_cast<long>(m_scintilla.GetLength());
    } else {
        // Backwards from the selection's start: a match that ends where the
        // selection begins is the previous one and is found.
        find.chrg.cpMin = start;
        find.chrg.cpMax = 0;
    }
    return FindRangeAndSelect(SearchFlags(matchCase, wholeWord, regularExpression), find) != -1 ? TRUE : FALSE;
}

long CScintillaView::FindRangeAndSelect(int searchFlags, Sci_TextToFind& find)
{
    const long found = FindTextInRange(m_scintilla, searchFlags, find);
    if (found != -1)
        m_scintilla.SetSel(find.chrgText.cpMin, find.chrgText.cpMax);
    return found;
}

BOOL CScintillaView::SelectionMatches(LPCTSTR findText, BOOL matchCase, BOOL wholeWord, BOOL regularExpression)
{
    const CScintillaCtrl::Position start = m_scintilla.GetSelectionStart();
    const CScintillaCtrl::Position end = m_scintilla.GetSelectionEnd();
    const std::string_view text = findText;
    const int flags = SearchFlags(matchCase, wholeWord, regularExpression);
    if (SearchesFolded(m_scintilla, flags, findText)) {
        // Letters of other cases may differ in their byte lengths.
        Sci_TextToFind find{};
        find.chrg.cpMin = static_cast<long>(start);
        find.chrg.cpMax = static_cast<long>(end);
        find.lpstrText = findText;
        return FindTextInRange(m_scintilla, flags, find) == start && find.chrgText.cpMax == end ? TRUE : FALSE;
    }
    if (!regularExpression && static_cast<std::size_t>(end - start) != text.size())
        return FALSE;
    m_scintilla.SetSearchFlags(flags);
    m_scintilla.TargetFromSelection();
    const CScintillaCtrl::Position found = m_scintilla.SearchInTarget(text);
    return found >= 0 && m_scintilla.GetTargetStart() == start && m_scintilla.GetTargetEnd() == end ? TRUE : FALSE;
}

namespace {

// Replaces the selected match: with a regular expression through the target
// (tagged groups substituted, caret left at the start of the inserted
// text), otherwise as the selection (caret after the inserted text).
void ReplaceSelectedMatch(CScintillaCtrl& control, LPCTSTR replaceText, BOOL regularExpression)
{
    if (regularExpression) {
        control.TargetFromSelection();
        control.ReplaceTargetRE(replaceText);
        const CScintillaCtrl::Position insertedStart = control.GetTargetStart();
        control.SetSel(insertedStart, insertedStart);
    } else {
        control.ReplaceSel(replaceText);
    }
}

}  // namespace

void CScintillaView::HandleReplaceCurrent(LPCTSTR findText, BOOL searchDown, BOOL matchCase, BOOL wholeWord,
                                          BOOL regularExpression, LPCTSTR replaceText)
{
    StoreSearch(findText, searchDown, matchCase, wholeWord, regularExpression);
    FindReplaceState.replaceText = replaceText;
    const CString text = FindReplaceState.findText;
    const CString replacement = FindReplaceState.replaceText;
    if (RefuseReadOnlyReplace())
        return;
    if (SelectionMatches(text.c_str(), matchCase, wholeWord, regularExpression))
        ReplaceSelectedMatch(m_scintilla, replacement.c_str(), regularExpression);
    if (SearchWithWaitCursor(text.c_str(), searchDown, matchCase, wholeWord, regularExpression))
        MoveFindDialogClear();
    else
        ReportNotFound(text.c_str(), searchDown, matchCase, wholeWord, regularExpression, TRUE);
}

void CScintillaView::HandleReplaceAll(LPCTSTR findText, LPCTSTR replaceText, BOOL matchCase, BOOL wholeWord,
                                      BOOL regularExpression)
{
    // Replace All always works toward the end, whatever direction was set.
    StoreSearch(findText, TRUE, matchCase, wholeWord, regularExpression);
    FindReplaceState.replaceText = replaceText;
    const CString text = FindReplaceState.findText;
    const CString replacement = FindReplaceState.replaceText;
    if (RefuseReadOnlyReplace())
        return;

    CWaitCursor wait;
    m_scintilla.SetSel(0, 0);
    m_scintilla.HideSelection(true);

    // The matches are found and replaced through the target, not the
    // selection: every selected range would be offered as the desktop's
    // primary selection and every replaced selection would scroll the view,
    // which costs far more than the replacing itself. The ranges searched,
    // the text produced and the one undo step per replacement are those of
    // selecting each match and replacing the selection.
    const int flags = SearchFlags(matchCase, wholeWord, regularExpression);
    const std::string_view replacementText = replacement.c_str();
    // End of the text inserted by the last replacement, -1 before the first.
    // An empty match right there is not taken: the search steps one
    // character on, so that an expression that matches empty text (^, x*)
    // replaces once per place and the loop ends.
    CScintillaCtrl::Position lastEnd = -1;
    CScintillaCtrl::Position searchFrom = 0;
    bool anyFound = false;
    // Nothing follows the replacements one by one.
    const CScintillaCtrl::ModificationEventsOff quiet(m_scintilla);
    for (;;) {
        Sci_TextToFind find{};
        find.lpstrText = text.c_str();
        find.chrg.cpMin = static_cast<long>(searchFrom);
        find.chrg.cpMax = static_cast<long>(m_scintilla.GetLength());
        if (FindTextInRange(m_scintilla, flags, find) == -1)
            break;
        anyFound = true;
        const CScintillaCtrl::Position matchStart = find.chrgText.cpMin;
        const CScintillaCtrl::Position matchEnd = find.chrgText.cpMax;
        if (matchStart == matchEnd && matchStart == lastEnd) {
            if (matchStart >= m_scintilla.GetLength())
                break;
            searchFrom = m_scintilla.PositionAfter(matchStart);
            lastEnd = -1;
            continue;
        }
        m_scintilla.SetTargetStart(matchStart);
        m_scintilla.SetTargetEnd(matchEnd);
        const CScintillaCtrl::Position lengthBefore = m_scintilla.GetLength();
        // A regular expression's replacement substitutes the groups of the
        // search just made.
        const CScintillaCtrl::Position inserted = regularExpression ? m_scintilla.ReplaceTargetRE(replacementText)
                                                                    : m_scintilla.ReplaceTarget(replacementText);
        // A replacement the component refused (a text made read-only
        // meanwhile) leaves the match in place, and it would be found again
        // for ever: stop at the first one that did not take.
        if (m_scintilla.GetLength() != lengthBefore - (matchEnd - matchStart) + inserted ||
            m_scintilla.GetTargetEnd() - m_scintilla.GetTargetStart() != inserted) {
            searchFrom = matchStart;
            break;
        }
        lastEnd = m_scintilla.GetTargetEnd();
        searchFrom = lastEnd;
    }
    // The caret ends after the last inserted text, nothing selected.
    if (anyFound)
        m_scintilla.SetSel(searchFrom, searchFrom);

    m_scintilla.HideSelection(false);
    if (!anyFound)
        ReportNotFound(text.c_str(), TRUE, matchCase, wholeWord, regularExpression, TRUE);
}

bool CScintillaView::RefuseReadOnlyReplace()
{
    // The component refuses every change to a read-only text: nothing to
    // replace, and Replace All would find the same match again and again.
    if (!m_scintilla.GetReadOnly())
        return false;
    MessageBeep(MB_ICONHAND);
    return true;
}

void CScintillaView::MoveFindDialogClear()
{
    CScintillaFindReplaceDlg* dialog = FindReplaceState.dialog;
    HWND viewWindow = GetSafeHwnd();
    if (!dialog || !viewWindow)
        return;
    const CScintillaCtrl::Position position = m_scintilla.GetSelectionStart();
    const int x = m_scintilla.PointXFromPosition(position);
    const int y = m_scintilla.PointYFromPosition(position);
    const wxPoint point = viewWindow->ClientToScreen(wxPoint(x, y));

    wxRect rect = dialog->GetScreenRect();
    if (!rect.Contains(point))
        return;
    const int screenHeight = wxSystemSettings::GetMetric(wxSYS_SCREEN_Y);
    const int bottom = rect.GetY() + rect.GetHeight();
    if (point.y > rect.GetHeight())
        rect.Offset(0, point.y - bottom - 20);
    else if (rect.GetHeight() + point.y < screenHeight)
        rect.Offset(0, point.y - rect.GetY() + 40);
    dialog->SetSize(rect);
    dialog->Refresh();
}
