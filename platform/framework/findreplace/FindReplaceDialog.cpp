/*
 * Runs the modeless find/replace dialog. Create stores the flags and owner in the FINDREPLACE
 * record, copies the start texts into fixed buffers, picks a template, builds the window and fills
 * its controls in OnInitDialog. Each Find Next, Replace or Replace All press reads the controls
 * back into the buffers and flags. Notify then sends the registered message to the owner's CWnd,
 * with the record as lParam. Closing reads the controls once more and sends FR_DIALOGTERM; the
 * record's text pointers point into this object, so the record lasts only as long as the dialog.
 */
#include "platform/framework/findreplace/FindReplaceDialog.h"

#include <cstring>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "platform/framework/findreplace/DialogTemplate.h"
#include "platform/framework/findreplace/FindReplaceDialogIds.h"
#include "platform/framework/findreplace/SystemFindReplaceTemplates.h"
#include "platform/framework/core/ExactText.h"
#include "platform/framework/core/RegisteredMessages.h"
#include "platform/framework/core/Wnd.h"

namespace {

// Copies text into a buffer of the dialog, cut so that it fits with its
// terminating zero and never in the middle of a UTF-8 character; bytes that
// form no character are kept as they are.
void CopyCut(char (&buffer)[CFindReplaceDialog::kTextBufferSize], const char* text)
{
    // A null text counts as length 0 and leaves an empty buffer. A 200-byte ASCII text keeps its
    // first 127 bytes.
    const std::size_t length = platform::core::CutLength(text, text ? std::strlen(text) : 0, sizeof buffer - 1);
    // Skipped at length 0, so a null text is never handed to memcpy.
    if (length)
        std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

void CopyCut(char (&buffer)[CFindReplaceDialog::kTextBufferSize], const std::string& text)
{
    CopyCut(buffer, text.c_str());
}

const platform::findreplace::DialogTemplate* ChooseTemplate(const FINDREPLACE& record, bool findOnly)
{
    // With FR_ENABLETEMPLATE the owner's module looks up lpTemplateName. If there is no module
    // there is no template, and Create fails.
    if (record.Flags & FR_ENABLETEMPLATE)
        return record.hInstance ? record.hInstance(record.lpTemplateName) : nullptr;
    return platform::findreplace::SystemFindReplaceTemplate(findOnly ? FINDDLGORD : REPLACEDLGORD);
}

}  // namespace

CFindReplaceDialog::CFindReplaceDialog()
{
    // The record points at this object's own buffers, and lCustData points back at this object,
    // which GetNotifier relies on.
    m_fr.lpstrFindWhat = m_szFindWhat;
    m_fr.lpstrReplaceWith = m_szReplaceWith;
    m_fr.wFindWhatLen = kTextBufferSize;
    m_fr.wReplaceWithLen = kTextBufferSize;
    m_fr.lCustData = this;
}

CFindReplaceDialog::~CFindReplaceDialog() = default;

bool CFindReplaceDialog::Create(bool findDialogOnly, const char* findWhat, const char* replaceWith, unsigned long flags,
                                wxWindow* parentWnd)
{
    m_findOnly = findDialogOnly;
    // The flags are OR-ed into whatever the record already holds; they do not replace it.
    m_fr.Flags |= flags;
    // hwndOwner is a weak reference, so it turns null when the owner window is destroyed, and
    // Notify then sends nothing.
    m_fr.hwndOwner = parentWnd;
    CopyCut(m_szFindWhat, findWhat);
    CopyCut(m_szReplaceWith, replaceWith);

    const platform::findreplace::DialogTemplate* dialogTemplate = ChooseTemplate(m_fr, findDialogOnly);
    if (!dialogTemplate)
        return false;
    // The dialog belongs to the owner's top-level window, not to the owner:
    // the owner is a view that may close while the dialog serves the others.
    wxWindow* topLevel = parentWnd ? wxGetTopLevelParent(parentWnd) : nullptr;
    // Made with no position or size; BuildDialogFromTemplate sets both from the template.
    if (!wxDialog::Create(topLevel, wxID_ANY, wxString::FromUTF8(dialogTemplate->caption), wxDefaultPosition,
                          wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX))
        return false;
    platform::findreplace::BuildDialogFromTemplate(*this, *dialogTemplate, parentWnd);
    // Escape acts as Cancel, and no button ends the dialog through wx's own OK handling. Every
    // button goes through OnButton instead.
    SetEscapeId(IDCANCEL);
    SetAffirmativeId(wxID_NONE);

    Bind(wxEVT_BUTTON, &CFindReplaceDialog::OnButton, this);
    Bind(wxEVT_CLOSE_WINDOW, &CFindReplaceDialog::OnClose, this);
    // The action buttons are enabled according to the find text as it is typed.
    if (auto* findBox = FindWindow(edt1))
        findBox->Bind(wxEVT_TEXT, &CFindReplaceDialog::OnFindTextChanged, this);

    // A derived OnInitDialog that returns false makes Create report failure, even though the
    // window exists.
    return OnInitDialog();
}

CFindReplaceDialog* CFindReplaceDialog::GetNotifier(const void* lParam)
{
    return lParam ? static_cast<const FINDREPLACE*>(lParam)->lCustData : nullptr;
}

bool CFindReplaceDialog::OnInitDialog()
{
    if (auto* findBox = dynamic_cast<wxTextCtrl*>(FindWindow(edt1))) {
        findBox->SetMaxLength(kTextBufferSize - 1);
        // ChangeValue sends no wxEVT_TEXT, so UpdateButtons is called explicitly below.
        findBox->ChangeValue(platform::core::TextFromBytes(m_szFindWhat));
        findBox->SetFocus();
        findBox->SelectAll();
    }
    if (auto* replaceBox = dynamic_cast<wxTextCtrl*>(FindWindow(edt2))) {
        replaceBox->SetMaxLength(kTextBufferSize - 1);
        replaceBox->ChangeValue(platform::core::TextFromBytes(m_szReplaceWith));
    }
    CheckDlgButton(chx1, (m_fr.Flags & FR_WHOLEWORD) != 0);
    CheckDlgButton(chx2, (m_fr.Flags & FR_MATCHCASE) != 0);
    // The replace template has no direction buttons, so nothing is set for it.
    if (auto* down = dynamic_cast<wxRadioButton*>(FindWindow(rad2)))
        down->SetValue((m_fr.Flags & FR_DOWN) != 0);
    if (auto* up = dynamic_cast<wxRadioButton*>(FindWindow(rad1)))
        up->SetValue((m_fr.Flags & FR_DOWN) == 0);
    if (auto* help = FindWindow(psh15))
        help->Show((m_fr.Flags & FR_SHOWHELP) != 0);
    UpdateButtons();
    return true;
}

bool CFindReplaceDialog::IsDlgButtonChecked(int id) const
{
    const wxWindow* control = FindWindow(id);
    // Controls that are missing or of another kind read as unchecked.
    if (auto* box = dynamic_cast<const wxCheckBox*>(control))
        return box->GetValue();
    if (auto* radio = dynamic_cast<const wxRadioButton*>(control))
        return radio->GetValue();
    return false;
}

void CFindReplaceDialog::CheckDlgButton(int id, bool checked)
{
    wxWindow* control = FindWindow(id);
    if (auto* box = dynamic_cast<wxCheckBox*>(control))
        box->SetValue(checked);
    else if (auto* radio = dynamic_cast<wxRadioButton*>(control))
        radio->SetValue(checked);
}

void CFindReplaceDialog::UpdateButtons()
{
    auto* findBox = dynamic_cast<wxTextCtrl*>(FindWindow(edt1));
    // A missing find box counts as no text, so the action buttons are disabled.
    const bool haveText = findBox && !findBox->IsEmpty();
    // Buttons the template lacks, such as Replace in the find layout, are skipped.
    for (int id : {IDOK, pshReplace, pshReplaceAll})
        if (auto* button = FindWindow(id))
            button->Enable(haveText);
}

void CFindReplaceDialog::OnFindTextChanged(wxCommandEvent& event)
{
    UpdateButtons();
    event.Skip();
}

void CFindReplaceDialog::ReadControls()
{
    if (auto* findBox = dynamic_cast<wxTextCtrl*>(FindWindow(edt1)))
        CopyCut(m_szFindWhat, platform::core::BytesFromText(findBox->GetValue()));
    if (auto* replaceBox = dynamic_cast<wxTextCtrl*>(FindWindow(edt2)))
        CopyCut(m_szReplaceWith, platform::core::BytesFromText(replaceBox->GetValue()));
    // Cleared first, so an unchecked box also clears its bit.
    m_fr.Flags &= ~(FR_WHOLEWORD | FR_MATCHCASE);
    if (IsDlgButtonChecked(chx1))
        m_fr.Flags |= FR_WHOLEWORD;
    if (IsDlgButtonChecked(chx2))
        m_fr.Flags |= FR_MATCHCASE;
    // The replace dialog has no direction: it always searches toward the end.
    if (!FindWindow(rad2) || IsDlgButtonChecked(rad2))
        m_fr.Flags |= FR_DOWN;
    else
        m_fr.Flags &= ~FR_DOWN;
}

void CFindReplaceDialog::Notify(unsigned long action)
{
    // Exactly one action bit is left set, which the owner reads through FindNext, ReplaceCurrent,
    // ReplaceAll or IsTerminating.
    m_fr.Flags &= ~(FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM);
    m_fr.Flags |= action;
    // An owner that has gone away, or has no wrapper to take messages,
    // hears nothing.
    CWnd* owner = CWnd::FromHandle(m_fr.hwndOwner.get());
    if (!owner)
        return;
    // Registered on the first notification; every dialog then sends the same message id.
    static const UINT message = RegisterWindowMessageA(FINDMSGSTRING);
    owner->SendMessage(message, 0, reinterpret_cast<LPARAM>(&m_fr));
}

void CFindReplaceDialog::OnButton(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == IDCANCEL) {
        // Goes through OnClose, so the owner still receives FR_DIALOGTERM.
        Close(true);
        return;
    }
    unsigned long action = 0;
    if (id == IDOK)
        action = FR_FINDNEXT;
    else if (id == pshReplace)
        action = FR_REPLACE;
    else if (id == pshReplaceAll)
        action = FR_REPLACEALL;
    if (!action) {
        // Other buttons, such as Help, are passed on to other handlers.
        event.Skip();
        return;
    }
    ReadControls();
    if (!*m_szFindWhat)
        return;  // nothing to search for; the buttons are disabled anyway
    Notify(action);
}

void CFindReplaceDialog::OnClose(wxCloseEvent&)
{
    // A repeated close event must not notify twice or destroy twice.
    if (m_terminated)
        return;
    m_terminated = true;
    ReadControls();
    Notify(FR_DIALOGTERM);
    // A destroyed top-level window is deleted by wx once idle, which ends
    // this object as well.
    Destroy();
}
