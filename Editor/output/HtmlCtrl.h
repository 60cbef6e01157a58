// The result-page control: a browser view used as a plain child window of
// the output pane. Links whose address begins with "app:" are not followed;
// the text after the prefix is run as a command of the editor.
#pragma once

#include <string>
#include <vector>

#include "platform/framework/html/HtmlView.h"

class wxWindowDestroyEvent;

class CHtmlCtrl : public CHtmlView {
public:
    CHtmlCtrl();
    ~CHtmlCtrl() override;

    // True when the address begins with "app:" in any letter case; command
    // then receives everything after those four bytes, as it stands.
    static bool IsAppCommand(const std::string& address, std::string* command);

    // Vetoes "app:" addresses and runs their command; others go ahead.
    void OnBeforeNavigate2(const std::string& url, unsigned long flags, const std::string& targetFrameName,
                           const std::vector<unsigned char>& postedData, const std::string& headers,
                           bool* cancel) override;

    // "Minimise" minimises the main window, "Beep" gives the information
    // beep; any other text is shown in a box captioned "Unexpected Command".
    virtual void RunAppCommand(const std::string& command);

private:
    void OnDestroy(wxWindowDestroyEvent& event);
};
