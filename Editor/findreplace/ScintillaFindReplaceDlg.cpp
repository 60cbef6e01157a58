/*
 * A find or replace dialog built from the program's own templates. It keeps the regular-expression
 * check box in step with the regularExpression member. The box is set from the member when the
 * dialog opens, and each click reads the box back into the member.
 */
#include "Editor/findreplace/ScintillaFindReplaceDlg.h"

#include <wx/checkbox.h>

#include "Editor/findreplace/FindReplaceTemplates.h"

wxBEGIN_EVENT_TABLE(CScintillaFindReplaceDlg, CFindReplaceDialog)
    EVT_CHECKBOX(IDC_REGULAR_EXPRESSION, CScintillaFindReplaceDlg::OnRegularExpressionEvent)
wxEND_EVENT_TABLE()

CScintillaFindReplaceDlg::CScintillaFindReplaceDlg() = default;

CScintillaFindReplaceDlg::~CScintillaFindReplaceDlg() = default;

bool CScintillaFindReplaceDlg::Create(bool findDialogOnly, const char* findWhat, const char* replaceWith,
                                      unsigned long flags, wxWindow* parentWnd)
{
    // hInstance carries ProgramDialogTemplate. FR_ENABLETEMPLATE and lpTemplateName then pick the
    // find or replace layout from it.
    m_fr.hInstance = &editor::findreplace::ProgramDialogTemplate;
    m_fr.Flags |= FR_ENABLETEMPLATE;
    m_fr.lpTemplateName = findDialogOnly ? IDD_FIND_TEMPLATE : IDD_REPLACE_TEMPLATE;
    return CFindReplaceDialog::Create(findDialogOnly, findWhat, replaceWith, flags, parentWnd);
}

bool CScintillaFindReplaceDlg::OnInitDialog()
{
    const bool result = CFindReplaceDialog::OnInitDialog();
    // Set after the base initialisation, when the check box exists, so a reopened dialog shows the
    // last choice.
    CheckDlgButton(IDC_REGULAR_EXPRESSION, regularExpression);
    return result;
}

void CScintillaFindReplaceDlg::OnRegularExpressionClicked()
{
    regularExpression = IsDlgButtonChecked(IDC_REGULAR_EXPRESSION);
}

void CScintillaFindReplaceDlg::OnRegularExpressionEvent(wxCommandEvent&)
{
    OnRegularExpressionClicked();
}
