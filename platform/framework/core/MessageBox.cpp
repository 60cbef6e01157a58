/*
 * A single process-wide handler, kept in a function-local static, decides whether each box goes to
 * a test hook or to RunMessageBox, and AfxMessageBox supplies the application's display name as
 * caption.
 */
#include "platform/framework/core/MessageBox.h"

#include <wx/app.h>

#include "platform/framework/core/MessageBoxDialog.h"

namespace platform::core {

namespace {

MessageBoxHandler& CurrentHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    // The old handler is moved out before the new one is stored, so the caller can hand it back
    // later.
    MessageBoxHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

int ShowMessageBox(const std::string& text, const std::string& caption, UINT type)
{
    if (CurrentHandler())
        return CurrentHandler()(text, caption, type);
    return RunMessageBox(text, caption, type);
}

}  // namespace platform::core

int AfxMessageBox(const std::string& text, UINT type)
{
    std::string caption = wxTheApp ? wxTheApp->GetAppDisplayName().utf8_string() : std::string();
    return platform::core::ShowMessageBox(text, caption, type);
}
