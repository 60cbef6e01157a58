#include "platform/framework/ribbon/RibbonThemeAttributes.h"

#include <optional>

namespace platform::ribbon {

namespace {

std::optional<wxVisualAttributes>& Remembered()
{
    static std::optional<wxVisualAttributes> attributes;
    return attributes;
}

}  // namespace

const wxVisualAttributes& RibbonThemeAttributes(const wxControl& control)
{
    std::optional<wxVisualAttributes>& attributes = Remembered();
    // Every ribbon window is the same kind of control to the theme.
    if (!attributes)
        attributes = control.wxControl::GetDefaultAttributes();
    return *attributes;
}

void ForgetRibbonThemeAttributes()
{
    Remembered().reset();
}

}  // namespace platform::ribbon
