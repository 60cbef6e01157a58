#pragma once
// The find and replace dialog layouts that the dialog uses when its owner
// enables no template of its own.

#include "platform/framework/findreplace/DialogTemplate.h"

namespace platform::findreplace {

const DialogTemplate* SystemFindReplaceTemplate(int templateId);

}  // namespace platform::findreplace
