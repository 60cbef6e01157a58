// Debian's wxWidgets looks for its WebKit extension under
// <install prefix>/lib/wx/3.2 while the package installs it below the
// multiarch library folder. Without it page text and some browser calls fail.
// This points WXPREFIX at a private folder whose lib/wx/3.2 links to the real
// one, before the first browser is made. The user never has to set anything.
#pragma once

#include <string>

namespace platform::html {

// Idempotent; leaves a WXPREFIX that is already set alone. Returns the prefix
// in use ("" when the default one already works or no extension was found).
std::string EnsureWebExtensionPrefix();

// The folder of the extension beside the loaded wx webview library, or "".
std::string FindWebExtensionFolder();

}  // namespace platform::html
