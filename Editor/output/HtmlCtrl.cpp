#include "Editor/output/HtmlCtrl.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include "platform/framework/core/MessageBox.h"
#include "platform/framework/findreplace/Beep.h"

namespace {

const char kAppPrefix[] = "app:";
constexpr size_t kAppPrefixLength = 4;

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

CHtmlCtrl::CHtmlCtrl()
{
    Bind(wxEVT_DESTROY, &CHtmlCtrl::OnDestroy, this);
}

// The base destructors announce the window's end to handlers of this class,
// whose part is gone by then: let go of them while the object is whole.
CHtmlCtrl::~CHtmlCtrl()
{
    Unbind(wxEVT_DESTROY, &CHtmlCtrl::OnDestroy, this);
    ReleaseBrowser();
}

bool CHtmlCtrl::IsAppCommand(const std::string& address, std::string* command)
{
    // Byte by byte, stopping early at the end of a shorter address.
    if (address.size() < kAppPrefixLength)
        return false;
    for (size_t i = 0; i < kAppPrefixLength; ++i) {
        if (AsciiLower(address[i]) != kAppPrefix[i])
            return false;
    }
    if (command)
        *command = address.substr(kAppPrefixLength);
    return true;
}

void CHtmlCtrl::OnBeforeNavigate2(const std::string& url, unsigned long, const std::string&,
                                  const std::vector<unsigned char>&, const std::string&, bool* cancel)
{
    std::string command;
    if (!IsAppCommand(url, &command))
        return;
    RunAppCommand(command);
    if (cancel)
        *cancel = true;
}

void CHtmlCtrl::RunAppCommand(const std::string& command)
{
    if (command == "Minimise") {
        if (auto* main = dynamic_cast<wxTopLevelWindow*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr))
            main->Iconize(true);
    } else if (command == "Beep") {
        MessageBeep(MB_ICONINFORMATION);
    } else {
        platform::core::ShowMessageBox(command, "Unexpected Command", MB_ICONQUESTION | MB_OK);
    }
}

// The browser goes with the window; the control object itself stays, since
// it is a member of the output pane.
void CHtmlCtrl::OnDestroy(wxWindowDestroyEvent& event)
{
    if (event.GetEventObject() == this)
        ReleaseBrowser();
    event.Skip();
}
