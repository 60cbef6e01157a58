/*
 * Builds a wx dialog from a DialogTemplate. The caption and font come first, because
 * ConvertDialogToPixels measures dialog units in the dialog's current font. Each control is then
 * made at its converted position and size as a child of the dialog. The client size and position
 * are set last.
 */
#include "platform/framework/findreplace/DialogTemplate.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace platform::findreplace {

namespace {

wxFont TemplateFont(const DialogTemplate& dialogTemplate)
{
    // The Windows shell dialog face does not exist here; the family keeps the
    // look of a plain sans-serif dialog font at the template's size.
    wxFontInfo info(dialogTemplate.fontPoints);
    info.Family(wxFONTFAMILY_SWISS);
    return wxFont(info);
}

wxWindow* MakeControl(wxDialog& dialog, const DialogControl& control, wxPoint position, wxSize size)
{
    // Negative ids such as -1 become wxID_ANY, so controls nobody addresses get a free id.
    const int id = control.id < 0 ? wxID_ANY : control.id;
    // A null text gives an empty label.
    const wxString text = wxString::FromUTF8(control.text ? control.text : "");
    switch (control.kind) {
    case DialogControlKind::StaticLabel:
        return new wxStaticText(&dialog, id, text, position, size);
    case DialogControlKind::EditBox:
        return new wxTextCtrl(&dialog, id, text, position, size);
    case DialogControlKind::CheckBox:
        return new wxCheckBox(&dialog, id, text, position, size);
    case DialogControlKind::GroupBox:
        return new wxStaticBox(&dialog, id, text, position, size);
    case DialogControlKind::RadioButton:
        // wxRB_GROUP begins a new radio group; the radio buttons after it join that group.
        return new wxRadioButton(&dialog, id, text, position, size, control.startsGroup ? wxRB_GROUP : 0);
    case DialogControlKind::DefaultPushButton: {
        auto* button = new wxButton(&dialog, id, text, position, size);
        button->SetDefault();
        return button;
    }
    case DialogControlKind::PushButton:
        return new wxButton(&dialog, id, text, position, size);
    }
    // Reached only for a kind outside the enum; no control is made, and the caller ignores the
    // result.
    return nullptr;
}

}  // namespace

void BuildDialogFromTemplate(wxDialog& dialog, const DialogTemplate& dialogTemplate, const wxWindow* positionRelativeTo)
{
    dialog.SetTitle(wxString::FromUTF8(dialogTemplate.caption));
    // Set before any conversion so that every dialog unit below is measured at the template's
    // point size.
    dialog.SetFont(TemplateFont(dialogTemplate));
    for (const DialogControl& control : dialogTemplate.controls) {
        const wxPoint position = dialog.ConvertDialogToPixels(wxPoint(control.x, control.y));
        const wxSize size = dialog.ConvertDialogToPixels(wxSize(control.width, control.height));
        MakeControl(dialog, control, position, size);
    }
    dialog.SetClientSize(dialog.ConvertDialogToPixels(wxSize(dialogTemplate.width, dialogTemplate.height)));
    wxPoint origin = dialog.ConvertDialogToPixels(wxPoint(dialogTemplate.x, dialogTemplate.y));
    // Without a reference window, the template's x and y are used as screen coordinates.
    if (positionRelativeTo)
        origin = positionRelativeTo->ClientToScreen(origin);
    dialog.Move(origin);
}

}  // namespace platform::findreplace
