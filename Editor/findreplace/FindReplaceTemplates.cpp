/*
 * Builds the program's find and replace dialog layouts by copying the standard ones, giving them
 * the program's ids and adding a regular-expression check box. ProgramDialogTemplate hands them
 * out by id and returns null for any other id.
 */
#include "Editor/findreplace/FindReplaceTemplates.h"

#include <algorithm>

#include "platform/framework/findreplace/DialogTemplate.h"
#include "platform/framework/findreplace/FindReplaceDialogIds.h"
#include "platform/framework/findreplace/SystemFindReplaceTemplates.h"

namespace editor::findreplace {

using platform::findreplace::DialogControl;
using platform::findreplace::DialogControlKind;
using platform::findreplace::DialogTemplate;
using platform::findreplace::SystemFindReplaceTemplate;

namespace {

// The standard layout under the program's own id, with the regular
// expression box below "Match &case" (chx2).
DialogTemplate WithRegularExpressionBox(int systemId, int programId, int x, int y)
{
    // SystemFindReplaceTemplate must return a layout for systemId, because the result is
    // dereferenced without a check. The copy leaves the standard layout unchanged.
    DialogTemplate layout = *SystemFindReplaceTemplate(systemId);
    layout.id = programId;
    auto matchCase = std::find_if(layout.controls.begin(), layout.controls.end(),
                                  [](const DialogControl& control) { return control.id == chx2; });
    // The box goes into the control list straight after Match case. It is placed at x, y and is 83
    // wide and 12 high. Find uses 4, 58 and Replace uses 5, 77.
    layout.controls.insert(matchCase + 1, DialogControl{IDC_REGULAR_EXPRESSION, DialogControlKind::CheckBox,
                                                        "Regular &expression", x, y, 83, 12});
    return layout;
}

}  // namespace

const DialogTemplate* ProgramDialogTemplate(int templateId)
{
    // Built on first use: the standard layouts are other files' statics.
    static const DialogTemplate findTemplate = WithRegularExpressionBox(FINDDLGORD, IDD_FIND_TEMPLATE, 4, 58);
    static const DialogTemplate replaceTemplate = WithRegularExpressionBox(REPLACEDLGORD, IDD_REPLACE_TEMPLATE, 5, 77);
    if (templateId == IDD_FIND_TEMPLATE)
        return &findTemplate;
    if (templateId == IDD_REPLACE_TEMPLATE)
        return &replaceTemplate;
    return nullptr;
}

}  // namespace editor::findreplace
