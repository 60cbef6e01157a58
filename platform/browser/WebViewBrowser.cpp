// The browser module: wxWebView (WebKit2GTK) behind the view's browser
// interface. Loaded when the first browser is needed, so that WebKit, its
// JavaScript engine and the GL stack stay out of the program's start.
#include <wx/webview.h>

#include "platform/framework/html/BrowserWidget.h"

namespace {

using platform::html::BrowserHandlers;

// Wraps one wxWebView and forwards its navigation and load events to the caller's handlers until
// DropHandlers unbinds them.
class WebViewBrowser final : public platform::html::BrowserWidget {
public:
    WebViewBrowser(wxWebView* view, const BrowserHandlers& handlers) : m_view(view), m_handlers(handlers)
    {
        m_view->Bind(wxEVT_WEBVIEW_NAVIGATING, &WebViewBrowser::OnNavigating, this);
        m_view->Bind(wxEVT_WEBVIEW_LOADED, &WebViewBrowser::OnLoaded, this);
    }
    // Unbinding here stops the view from calling into this object after it is gone; m_bound turns
    // a repeated DropHandlers into a no-op.
    ~WebViewBrowser() override { DropHandlers(); }

    wxWindow* Window() const override { return m_view; }
    void LoadURL(const std::string& url) override { m_view->LoadURL(wxString::FromUTF8(url)); }
    bool IsBusy() const override { return m_view->IsBusy(); }
    std::string CurrentURL() const override { return std::string(m_view->GetCurrentURL().utf8_str()); }
    std::string PageText() const override { return std::string(m_view->GetPageText().utf8_str()); }

    void DropHandlers() override
    {
        if (!m_bound)
            return;
        m_view->Unbind(wxEVT_WEBVIEW_NAVIGATING, &WebViewBrowser::OnNavigating, this);
        m_view->Unbind(wxEVT_WEBVIEW_LOADED, &WebViewBrowser::OnLoaded, this);
        m_bound = false;
    }

private:
    // When the navigating handler returns true, the navigation is vetoed; with no handler set,
    // every navigation goes ahead.
    void OnNavigating(wxWebViewEvent& event)
    {
        if (m_handlers.navigating && m_handlers.navigating(std::string(event.GetURL().utf8_str()),
                                                           static_cast<unsigned long>(event.GetNavigationAction()),
                                                           std::string(event.GetTarget().utf8_str())))
            event.Veto();
    }
    void OnLoaded(wxWebViewEvent& event)
    {
        if (m_handlers.loaded)
            m_handlers.loaded(std::string(event.GetURL().utf8_str()));
        // Skip lets any other handlers bound to the load event run as well.
        event.Skip();
    }

    wxWebView* m_view;
    BrowserHandlers m_handlers;
    // Starts true because the constructor binds both events.
    bool m_bound = true;
};

}  // namespace

// Exported with C linkage and default visibility so it can be looked up by name in the loaded
// module. On failure it returns null and, when error is given, stores the reason there.
extern "C" __attribute__((visibility("default"))) platform::html::BrowserWidget*
QuillabyCreateBrowser(wxWindow* parent, const BrowserHandlers& handlers, std::string* error)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) {
        if (error)
            *error = "the WebKit browser back end is not available";
        return nullptr;
    }
    // The view is sized to the parent's current client area, and on success it is wrapped in a
    // newly allocated browser object.
    wxWebView* view = wxWebView::New(parent, wxID_ANY, wxString(), wxDefaultPosition, parent->GetClientSize());
    if (!view) {
        if (error)
            *error = "the browser window could not be made";
        return nullptr;
    }
    return new WebViewBrowser(view, handlers);
}
