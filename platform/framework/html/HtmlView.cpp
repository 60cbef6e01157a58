#include "platform/framework/html/HtmlView.h"

#include "platform/framework/html/BrowserModule.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uri.h>

#include <cctype>
#include <cstdio>

namespace {

// "scheme:" as RFC 3986 spells it, at least two letters so that a drive-like
// "c:" never counts; a path that begins with '/' is always a file.
bool HasUrlScheme(const std::string& address)
{
    if (address.empty() || address[0] == '/')
        return false;
    const auto colon = address.find(':');
    if (colon == std::string::npos || colon < 2)
        return false;
    if (!std::isalpha(static_cast<unsigned char>(address[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// Browsers whose windows went stay here, hidden, until the program ends. The
// toolkit's browser takes the connection of its page process some time after
// it is made and stores it into the browser object then, also when that
// object has been deleted meanwhile; a browser that lives on takes it safely.
class BrowserParking : public wxFrame {
public:
    BrowserParking() : wxFrame(nullptr, wxID_ANY, "Closed browsers")
    {
        // Closing every window (as a program's end does) only hides this one;
        // the toolkit's clean-up deletes it when no more events are dispatched.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Hide(); });
    }
    // Hidden browsers never keep the program running.
    bool ShouldPreventAppExit() const override { return false; }

    static wxWindow* Get()
    {
        static wxWeakRef<BrowserParking> parking;
        if (!parking)
            parking = new BrowserParking;
        return parking.get();
    }
};

wxString Comparable(const wxString& url)
{
    wxString unescaped = wxURI::Unescape(url);
    if (unescaped.EndsWith("/") && unescaped.length() > 8)
        unescaped.RemoveLast();
    return unescaped;
}

}  // namespace

CHtmlView::CHtmlView() = default;

// The browser child outlives this part of the object by a moment: its
// events must not reach handlers of a view that is being torn down.
CHtmlView::~CHtmlView()
{
    ReleaseBrowser();
}

std::string CHtmlView::AddressToUrl(const std::string& address)
{
    if (HasUrlScheme(address))
        return address;
    wxFileName name(wxString::FromUTF8(address));
    name.MakeAbsolute();
    return std::string(wxFileName::FileNameToURL(name).utf8_str());
}

bool CHtmlView::Create(wxWindow* parent, wxWindowID id, const wxRect& rect, long style)
{
    if (!wxPanel::Create(parent, id, rect.GetPosition(), rect.GetSize(), style | wxTAB_TRAVERSAL | wxNO_BORDER))
        return false;
    SetBackgroundColour(*wxWHITE);
    SetSizer(new wxBoxSizer(wxVERTICAL));
    // The browser's libraries and its page and network processes come when a
    // page is first asked for: loaded at start they cost a third of the start
    // and, loaded at rest, half again the memory of the program. Once the
    // first window has been painted (the event loop idles then) the module is
    // looked for, so that a broken installation shows at once.
    if (wxTheApp) {
        wxTheApp->Bind(wxEVT_IDLE, &CHtmlView::OnFirstIdle, this);
        m_waitingForIdle = true;
    }
    return true;
}

void CHtmlView::OnFirstIdle(wxIdleEvent& event)
{
    event.Skip();
    StopWaitingForIdle();
    if (m_browser || m_browserGone)
        return;
    const std::string missing = platform::html::FindBrowserModuleProblem();
    if (!missing.empty()) {
        m_browserGone = true;
        m_browserError = missing;
        ShowBrowserError();
    }
}

void CHtmlView::StopWaitingForIdle()
{
    if (!m_waitingForIdle)
        return;
    m_waitingForIdle = false;
    if (wxTheApp)
        wxTheApp->Unbind(wxEVT_IDLE, &CHtmlView::OnFirstIdle, this);
}

void CHtmlView::EnsureBrowser()
{
    StopWaitingForIdle();
    if (m_browser || m_browserGone || !GetHandle())
        return;
    const platform::html::BrowserModule& module = platform::html::LoadBrowserModule();
    platform::html::BrowserHandlers handlers;
    handlers.navigating = [this](const std::string& url, unsigned long action, const std::string& target) {
        return OnNavigating(url, action, target);
    };
    handlers.loaded = [this](const std::string& url) { OnLoaded(url); };
    std::string error = module.error;
    if (module.create)
        m_browser.reset(module.create(this, handlers, &error));
    if (!m_browser) {
        m_browserGone = true;
        m_browserError = error.empty() ? std::string("the browser could not be made") : error;
        ShowBrowserError();
        return;
    }
    GetSizer()->Add(m_browser->Window(), 1, wxEXPAND);
    Layout();
}

// A broken installation must not look like an empty result page.
void CHtmlView::ShowBrowserError()
{
    const std::string text = "The result page cannot be shown: " + m_browserError;
    std::fprintf(stderr, "%s\n", text.c_str());
    auto* label = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(text));
    GetSizer()->Add(label, 0, wxALL, 8);
    Layout();
}

wxWindow* CHtmlView::GetBrowser()
{
    EnsureBrowser();
    return m_browser ? m_browser->Window() : nullptr;
}

void CHtmlView::Navigate2(const std::string& address)
{
    EnsureBrowser();
    if (!m_browser)
        return;
    m_requestedUrl = AddressToUrl(address);
    m_state = READYSTATE_LOADING;
    m_requestArrived = false;
    m_browser->LoadURL(m_requestedUrl);
}

READYSTATE CHtmlView::GetReadyState() const
{
    if (!m_browser)
        return m_browserError.empty() ? READYSTATE_UNINITIALIZED : READYSTATE_COMPLETE;
    // The loaded event of an earlier navigation can arrive late, so the browser
    // must also be showing the address asked for.
    if (m_state == READYSTATE_LOADING && m_requestArrived && !m_browser->IsBusy() &&
        IsRequested(wxString::FromUTF8(m_browser->CurrentURL())))
        m_state = READYSTATE_COMPLETE;  // stays complete until the next Navigate2
    return m_state;
}

std::string CHtmlView::GetLocationURL() const
{
    return m_browser ? m_browser->CurrentURL() : std::string();
}

std::string CHtmlView::GetPageText() const
{
    return m_browser ? m_browser->PageText() : std::string();
}

void CHtmlView::OnBeforeNavigate2(const std::string&, unsigned long, const std::string&,
                                  const std::vector<unsigned char>&, const std::string&, bool*)
{
}

void CHtmlView::ReleaseBrowser()
{
    StopWaitingForIdle();
    m_browserGone = true;
    if (!m_browser)
        return;
    m_browser->DropHandlers();
    wxWindow* window = m_browser->Window();
    if (wxSizer* sizer = window->GetContainingSizer())
        sizer->Detach(window);
    window->Hide();
    window->Reparent(BrowserParking::Get());
    m_browser.reset();
    m_state = READYSTATE_UNINITIALIZED;
}

bool CHtmlView::IsRequested(const wxString& url) const
{
    return Comparable(url) == Comparable(wxString::FromUTF8(m_requestedUrl));
}

bool CHtmlView::OnNavigating(const std::string& url, unsigned long action, const std::string& target)
{
    bool cancel = false;
    OnBeforeNavigate2(url, action, target, {}, std::string(), &cancel);
    if (!cancel)
        return false;
    // A vetoed navigation to the address asked for leaves nothing to wait for.
    if (m_state == READYSTATE_LOADING && IsRequested(wxString::FromUTF8(url)))
        m_requestArrived = true;
    return true;
}

// A failed load ends with a loaded event too, once the browser's error page
// is in; a new navigation started before that would be lost.
void CHtmlView::OnLoaded(const std::string& url)
{
    if (m_state == READYSTATE_LOADING && IsRequested(wxString::FromUTF8(url)))
        m_requestArrived = true;
}
