#include "platform/framework/core/MessageBox.h"

#include "platform/framework/core/ExactText.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace platform::core {

namespace {

MessageBoxHandler& CurrentHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

long WxStyleFor(UINT type)
{
    long style = 0;
    switch (type & 0x0F) {
    case MB_OKCANCEL:
        style |= wxOK | wxCANCEL;
        break;
    case MB_YESNOCANCEL:
        style |= wxYES_NO | wxCANCEL;
        break;
    case MB_YESNO:
        style |= wxYES_NO;
        break;
    default:
        style |= wxOK;
        break;
    }
    switch (type & 0xF0) {
    case MB_ICONERROR:
        style |= wxICON_ERROR;
        break;
    case MB_ICONQUESTION:
        style |= wxICON_QUESTION;
        break;
    case MB_ICONEXCLAMATION:
        style |= wxICON_EXCLAMATION;
        break;
    case MB_ICONINFORMATION:
        style |= wxICON_INFORMATION;
        break;
    default:
        break;
    }
    return style;
}

int ResultFromWx(int answer)
{
    switch (answer) {
    case wxYES:
        return IDYES;
    case wxNO:
        return IDNO;
    case wxCANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

int ShowMessageBox(const std::string& text, const std::string& caption, UINT type)
{
    if (CurrentHandler())
        return CurrentHandler()(text, caption, type);
    // A message may name a file whose name is no UTF-8.
    return ResultFromWx(wxMessageBox(DisplayTextFromBytes(text), DisplayTextFromBytes(caption), WxStyleFor(type)));
}

}  // namespace platform::core

int AfxMessageBox(const std::string& text, UINT type)
{
    std::string caption = wxTheApp ? wxTheApp->GetAppDisplayName().utf8_string() : std::string();
    return platform::core::ShowMessageBox(text, caption, type);
}
