#pragma once
// A dialog described as data in dialog units, the way resource templates
// describe dialogs, and the builder that turns it into wx controls.

#include <string>
#include <vector>

class wxDialog;
class wxWindow;

namespace platform::findreplace {

enum class DialogControlKind {
    StaticLabel,
    EditBox,
    CheckBox,
    GroupBox,
    RadioButton,
    DefaultPushButton,
    PushButton,
};

struct DialogControl {
    int id;  // -1 for controls nobody addresses
    DialogControlKind kind;
    const char* text;
    int x, y, width, height;  // dialog units
    bool startsGroup = false;
};

struct DialogTemplate {
    int id;
    const char* caption;
    int x, y, width, height;  // dialog units; position relative to the owner's client area
    const char* fontFace;
    int fontPoints;
    std::vector<DialogControl> controls;
};

// Creates the controls of the template inside an already created dialog,
// sets the dialog's font, client size and position (relative to the client
// area of positionRelativeTo when given). Dialog units are measured in the
// template's font.
void BuildDialogFromTemplate(wxDialog& dialog, const DialogTemplate& dialogTemplate,
                             const wxWindow* positionRelativeTo);

}  // namespace platform::findreplace
