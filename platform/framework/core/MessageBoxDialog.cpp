/*
 * Builds the box from the type flags: the low four bits choose the buttons and the next four the
 * icon, so MB_YESNO | MB_ICONQUESTION (0x24) gives Yes and No with a question icon. The
 * constructor lays out the icon and text above a centred row of buttons, widens the window for its
 * caption, and sets up Escape, the default button and the letter keys. RunMessageBox chooses a
 * parent, shows the box modally, maps the button id to an ID constant and gives the keyboard back
 * to the window that had it.
 */
#include "platform/framework/core/MessageBoxDialog.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "platform/framework/core/ExactText.h"
#include "platform/framework/core/MessageBox.h"

namespace platform::core {

namespace {

struct ButtonSpec {
    int id;
    const char* label;
};

std::vector<ButtonSpec> ButtonsFor(UINT type)
{
    // Any value not listed, MB_OK included, gives OK alone.
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        return {{wxID_OK, "OK"}, {wxID_CANCEL, "Cancel"}};
    case MB_YESNOCANCEL:
        return {{wxID_YES, "&Yes"}, {wxID_NO, "&No"}, {wxID_CANCEL, "Cancel"}};
    case MB_YESNO:
        return {{wxID_YES, "&Yes"}, {wxID_NO, "&No"}};
    default:
        return {{wxID_OK, "OK"}};
    }
}

wxArtID IconFor(UINT type)
{
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return wxART_ERROR;
    case MB_ICONQUESTION:
        return wxART_QUESTION;
    case MB_ICONEXCLAMATION:
        return wxART_WARNING;
    case MB_ICONINFORMATION:
        return wxART_INFORMATION;
    default:
        // An empty id means no icon; the constructor then adds no bitmap.
        return {};
    }
}

// Room beside the caption's text for the window's own buttons and borders.
constexpr int kCaptionRoom = 96;

}  // namespace

// Caption and text are shown through DisplayTextFromBytes, so bytes that are not valid UTF-8
// appear as U+FFFD.
MessageBoxDialog::MessageBoxDialog(wxWindow* parent, const std::string& text, const std::string& caption, UINT type)
    : wxDialog(parent, wxID_ANY, DisplayTextFromBytes(caption), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    if (const wxArtID icon = IconFor(type); !icon.empty())
        body->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(icon, wxART_MESSAGE_BOX)), 0,
                  wxALL | wxALIGN_TOP, 12);
    body->Add(new wxStaticText(this, wxID_ANY, DisplayTextFromBytes(text)), 1, wxALL | wxALIGN_CENTER_VERTICAL, 12);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    for (const ButtonSpec& spec : ButtonsFor(type)) {
        auto* button = new wxButton(this, spec.id, spec.label);
        // Each button ends the modal loop with its own window id, which AnswerOf then maps.
        button->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { EndModal(event.GetId()); });
        row->Add(button, 0, wxLEFT, 8);
        m_buttons.push_back(button);
    }
    row->AddStretchSpacer();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(body, 1, wxEXPAND);
    sizer->Add(row, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);

    wxClientDC dc(this);
    dc.SetFont(GetFont().Bold());
    // The title is measured in the bold form of the dialog's font, plus room for the frame; the
    // box is only ever widened, never narrowed.
    const int captionWidth = dc.GetTextExtent(GetTitle()).x + kCaptionRoom;
    if (GetSize().x < captionWidth)
        SetSize(captionWidth, GetSize().y);

    // Escape and the close box answer Cancel where there is one, OK for a box
    // of OK alone; a Yes/No question must be answered.
    const bool hasCancel = std::any_of(m_buttons.begin(), m_buttons.end(),
                                       [](const wxButton* button) { return button->GetId() == wxID_CANCEL; });
    // Example: MB_YESNOCANCEL gives wxID_CANCEL, MB_OK gives wxID_OK, and MB_YESNO gives
    // wxID_NONE.
    SetEscapeId(hasCancel ? wxID_CANCEL : (m_buttons.front()->GetId() == wxID_OK ? wxID_OK : wxID_NONE));
    SetAffirmativeId(m_buttons.front()->GetId());
    // A button's underlined letter answers without Alt, as in the platform's box.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // Only a plain ASCII key with no modifier is matched, without regard to case, against the
        // letter after '&'. "OK" and "Cancel" have no '&', so no letter answers them, and any
        // unmatched key goes on to the usual handling.
        if (!event.HasAnyModifiers() && key > 0 && key < 128)
            for (const wxButton* button : m_buttons) {
                const wxString label = button->GetLabel();
                const int amp = label.Find('&');
                if (amp != wxNOT_FOUND && static_cast<size_t>(amp + 1) < label.size() &&
                    wxToupper(label[static_cast<size_t>(amp + 1)]) == wxToupper(key)) {
                    EndModal(button->GetId());
                    return;
                }
            }
        event.Skip();
    });
    // The first button is the default and has the focus, so Enter answers it.
    m_buttons.front()->SetDefault();
    m_buttons.front()->SetFocus();
    CentreOnParent();
}

int MessageBoxDialog::AnswerOf(int buttonId)
{
    switch (buttonId) {
    case wxID_YES:
        return IDYES;
    case wxID_NO:
        return IDNO;
    case wxID_CANCEL:
        return IDCANCEL;
    default:
        // wxID_OK and any other id map to IDOK.
        return IDOK;
    }
}

int RunMessageBox(const std::string& text, const std::string& caption, UINT type)
{
    // A weak reference, because the focused window may be destroyed while the box is open.
    wxWeakRef<wxWindow> focus = wxWindow::FindFocus();
    // Over the window in use: the main window, or a dialog of its own.
    wxWindow* parent = focus ? wxGetTopLevelParent(focus) : nullptr;
    // A popup window is never used as the parent; the application's top window is used in its
    // place.
    if (!parent || dynamic_cast<wxPopupWindow*>(parent))
        parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    int answer = IDOK;
    {
        // A parent that is hidden is not used. The box is destroyed at the end of this scope,
        // before the focus is restored.
        MessageBoxDialog box(parent && parent->IsShown() ? parent : nullptr, text, caption, type);
        answer = MessageBoxDialog::AnswerOf(box.ShowModal());
    }
    if (focus)
        focus->SetFocus();
    return answer;
}

}  // namespace platform::core
