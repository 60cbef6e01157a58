// The browser behind an HTML view, as the separately loaded browser module
// makes it. Only wx's window base crosses the module boundary, so the
// program links nothing of the browser library.
#pragma once

#include <functional>
#include <string>

class wxWindow;

namespace platform::html {

struct BrowserHandlers {
    // Before every navigation, programmatic or from the page: the address,
    // the navigation kind and the target frame; true vetoes it.
    std::function<bool(const std::string& url, unsigned long action, const std::string& target)> navigating;
    // A load of the address has finished (failed loads too).
    std::function<void(const std::string& url)> loaded;
};

// One type on both sides of the module boundary (its type information is
// not hidden in the module), so type checks across it agree.
class __attribute__((visibility("default"))) BrowserWidget {
public:
    virtual ~BrowserWidget() = default;
    // The browser's window, a child of the parent it was made for.
    virtual wxWindow* Window() const = 0;
    virtual void LoadURL(const std::string& url) = 0;
    virtual bool IsBusy() const = 0;
    virtual std::string CurrentURL() const = 0;
    virtual std::string PageText() const = 0;
    // Drops the handlers; no event reaches them afterwards. The window stays.
    virtual void DropHandlers() = 0;
};

// The module's one export: a browser inside parent, or null with *error set.
using CreateBrowserFunction = BrowserWidget* (*)(wxWindow* parent, const BrowserHandlers& handlers, std::string* error);
inline constexpr const char* kCreateBrowserSymbol = "QuillabyCreateBrowser";
inline constexpr const char* kBrowserModuleName = "libquillaby_browser.so";

}  // namespace platform::html
