// The Editor's application object: start-up in its fixed order, File Open
// in "Samples" until the first confirmed dialog, and the About page.
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/app/WinAppEx.h"

class CEditorApp : public CWinAppEx {
public:
    CEditorApp();

    bool InitInstance() override;
    void PreLoadState() override;
    // Later starts hand no files to an Editor that is ending; files that
    // reached it meanwhile keep it open.
    void BeginEnding() override;
    bool GoOnInsteadOfEnding(bool documentsClosed) override;
    void LoadCustomState() override;
    void SaveCustomState() override;

    void OnFileOpenCommand();
    bool PromptOpenInSamples(std::string& path);
    void OnAboutPage();

    // The address of the online about page (host from the settings).
    static std::string AboutPageAddress();
    // The web host of the help and about pages: "Settings" "WebHost" in the
    // program's settings, or the product's site.
    static std::string WebHost();

    std::int32_t m_applicationLook = 0;
    bool m_highColorIcons = true;

    // The one-shot flag of File Open (true until the Samples dialog is
    // confirmed once in the run).
    static bool IsFirstFileOpen();

private:
    void BindCommands();
};

extern CEditorApp theApp;
