#pragma once
// The editor's find/replace dialog: the standard modeless dialog shown from
// the program's templates, with a "Regular expression" option.

#include "platform/framework/findreplace/FindReplaceDialog.h"

class CScintillaFindReplaceDlg : public CFindReplaceDialog {
public:
    CScintillaFindReplaceDlg();
    ~CScintillaFindReplaceDlg() override;

    bool Create(bool findDialogOnly, const char* findWhat, const char* replaceWith = nullptr,
                unsigned long flags = FR_DOWN, wxWindow* parentWnd = nullptr) override;

    bool regularExpression = false;

protected:
    bool OnInitDialog() override;
    void OnRegularExpressionClicked();

private:
    void OnRegularExpressionEvent(wxCommandEvent& event);
    wxDECLARE_EVENT_TABLE();
};
