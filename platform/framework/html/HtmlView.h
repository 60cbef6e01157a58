// Browser view over wxWebView (WebKit2GTK), shaped like the class library's
// HTML view: Navigate2, a ready state, and a veto hook before every navigation.
// The browser itself comes from the browser module, loaded (and the browser,
// with WebKit's processes, made) when a page or the browser is first asked
// for; the module is looked for when the event loop first idles. Until then
// the view is an empty white panel, as a blank page looks.
#pragma once

#include <wx/panel.h>

#include <memory>
#include <string>
#include <vector>

class wxIdleEvent;

namespace platform::html {
class BrowserWidget;
}

// The browser's ready states; only "complete" is ever waited for.
enum READYSTATE {
    READYSTATE_UNINITIALIZED = 0,
    READYSTATE_LOADING = 1,
    READYSTATE_LOADED = 2,
    READYSTATE_INTERACTIVE = 3,
    READYSTATE_COMPLETE = 4,
};

class CHtmlView : public wxPanel {
public:
    CHtmlView();
    ~CHtmlView() override;
    CHtmlView(const CHtmlView&) = delete;
    CHtmlView& operator=(const CHtmlView&) = delete;

    // Creates the panel; false when that fails. The browser follows later.
    bool Create(wxWindow* parent, wxWindowID id, const wxRect& rect = wxRect(), long style = 0);

    // Starts a navigation and returns at once. An address without a URL scheme
    // is a file path (absolute, or relative to the current folder).
    void Navigate2(const std::string& address);

    // Complete once the loaded event for the address last asked for has
    // arrived, the browser shows that address and is no longer busy. A view
    // whose browser cannot be made (its module is missing) loads nothing and
    // reads complete, so that nobody waits for it.
    READYSTATE GetReadyState() const;

    std::string GetLocationURL() const;
    // The page's plain text (empty while nothing is loaded).
    std::string GetPageText() const;

    // Whether the browser has been made (it may still be made later).
    bool HasBrowser() const { return m_browser != nullptr; }
    // The browser's window (a wxWebView), made now if need be; null when it
    // cannot be made.
    wxWindow* GetBrowser();
    // Makes the browser unless it exists, failed or was released.
    void EnsureBrowser();
    // Why the browser could not be made ("" while nothing failed).
    const std::string& BrowserError() const { return m_browserError; }

    // The file: URL that Navigate2 uses for a file path.
    static std::string AddressToUrl(const std::string& address);

protected:
    // Called before every navigation the browser starts, programmatic or from
    // the page; setting *cancel to true vetoes it. Only the address and the
    // cancel flag carry information on this platform.
    virtual void OnBeforeNavigate2(const std::string& url, unsigned long flags, const std::string& targetFrameName,
                                   const std::vector<unsigned char>& postedData, const std::string& headers,
                                   bool* cancel);

    // Drops the browser; the view stays a plain, empty panel afterwards.
    void ReleaseBrowser();

private:
    bool OnNavigating(const std::string& url, unsigned long action, const std::string& target);
    void OnLoaded(const std::string& url);
    void OnFirstIdle(wxIdleEvent& event);
    void StopWaitingForIdle();
    void ShowBrowserError();
    bool IsRequested(const wxString& url) const;

    std::unique_ptr<platform::html::BrowserWidget> m_browser;
    bool m_waitingForIdle = false;
    bool m_browserGone = false;  // failed or released: never made again
    std::string m_browserError;
    std::string m_requestedUrl;
    mutable READYSTATE m_state = READYSTATE_UNINITIALIZED;
    bool m_requestArrived = false;
};
