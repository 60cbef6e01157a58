// Message boxes in the class library's form. Tests install a handler so that
// nothing modal stops them; the handler sees every box that would be shown.
#pragma once

#include <functional>
#include <string>

#include "platform/framework/core/WinTypes.h"

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONINFORMATION = 0x0040;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows text with the application's name as caption; returns the button chosen.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);

namespace platform::core {

// Same with an explicit caption.
int ShowMessageBox(const std::string& text, const std::string& caption, UINT type = MB_OK);

using MessageBoxHandler = std::function<int(const std::string& text, const std::string& caption, UINT type)>;
// Replaces the modal box (empty handler restores it); returns the previous handler.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

}  // namespace platform::core
