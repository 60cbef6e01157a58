#pragma once
// The modeless find or replace dialog. It is built from a dialog template
// (its own, or the owner's when FR_ENABLETEMPLATE is set), reports every
// button to its owner window through the registered message FINDMSGSTRING
// (sent to the owner's CWnd, lParam the FINDREPLACE record), and
// deletes itself once its window has been destroyed.

#include <string>

#include <wx/dialog.h>

#include "platform/framework/findreplace/FindReplaceFlags.h"

class CFindReplaceDialog : public wxDialog {
public:
    // Size of the text buffers, terminating zero included.
    static constexpr int kTextBufferSize = 128;

    CFindReplaceDialog();
    ~CFindReplaceDialog() override;

    // Makes the window (not yet shown). The texts are copied, cut to 127
    // bytes; parentWnd becomes the owner that receives the notifications.
    // Returns false when no window could be made.
    virtual bool Create(bool findDialogOnly, const char* findWhat, const char* replaceWith = nullptr,
                        unsigned long flags = FR_DOWN, wxWindow* parentWnd = nullptr);

    // The dialog that sent a notification, from the notification's record.
    static CFindReplaceDialog* GetNotifier(const void* lParam);

    std::string GetFindString() const { return m_szFindWhat; }
    std::string GetReplaceString() const { return m_szReplaceWith; }
    bool SearchDown() const { return (m_fr.Flags & FR_DOWN) != 0; }
    bool FindNext() const { return (m_fr.Flags & FR_FINDNEXT) != 0; }
    bool MatchCase() const { return (m_fr.Flags & FR_MATCHCASE) != 0; }
    bool MatchWholeWord() const { return (m_fr.Flags & FR_WHOLEWORD) != 0; }
    bool ReplaceCurrent() const { return (m_fr.Flags & FR_REPLACE) != 0; }
    bool ReplaceAll() const { return (m_fr.Flags & FR_REPLACEALL) != 0; }
    bool IsTerminating() const { return (m_fr.Flags & FR_DIALOGTERM) != 0; }
    bool IsFindOnly() const { return m_findOnly; }

    // The window that receives the notifications from now on.
    void SetOwner(wxWindow* owner) { m_fr.hwndOwner = owner; }
    wxWindow* GetOwner() const { return m_fr.hwndOwner.get(); }

    FINDREPLACE m_fr;

protected:
    // Runs once the controls exist, before the dialog is shown: fills them
    // from the record.
    virtual bool OnInitDialog();

    bool IsDlgButtonChecked(int id) const;
    void CheckDlgButton(int id, bool checked);

private:
    void OnButton(wxCommandEvent& event);
    void OnFindTextChanged(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void ReadControls();
    void Notify(unsigned long action);
    void UpdateButtons();

    char m_szFindWhat[kTextBufferSize] = {};
    char m_szReplaceWith[kTextBufferSize] = {};
    bool m_findOnly = true;
    bool m_terminated = false;
};
