#include "framework/html/HtmlView.h"

#include "framework/html/WebExtensionPrefix.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uri.h>
#include <wx/webview.h>

#include <cctype>

namespace {

// "scheme:" as RFC 3986 spells it, at least two letters so that a drive-like
// "c:" never counts; a path that begins with '/' is always a file.
bool HasUrlScheme(const std::string& address) {
  if (address.empty() || address[0] == '/') return false;
  const auto colon = address.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  if (!std::isalpha(static_cast<unsigned char>(address[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(address[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// Browsers whose windows went stay here, hidden, until the program ends. The
// toolkit's browser takes the connection of its page process some time after
// it is made and stores it into the browser object then, also when that
// object has been deleted meanwhile; a browser that lives on takes it safely.
class BrowserParking : public wxFrame {
 public:
  BrowserParking() : wxFrame(nullptr, wxID_ANY, "Closed browsers") {
    // Closing every window (as a program's end does) only hides this one;
    // the toolkit's clean-up deletes it when no more events are dispatched.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Hide(); });
  }
  // Hidden browsers never keep the program running.
  bool ShouldPreventAppExit() const override { return false; }

  static wxWindow* Get() {
    static wxWeakRef<BrowserParking> parking;
    if (!parking) parking = new BrowserParking;
    return parking.get();
  }
};

wxString Comparable(const wxString& url) {
  wxString unescaped = wxURI::Unescape(url);
  if (unescaped.EndsWith("/") && unescaped.length() > 8) unescaped.RemoveLast();
  return unescaped;
}

}  // namespace

CHtmlView::CHtmlView() = default;

// The browser child outlives this part of the object by a moment: its
// events must not reach handlers of a view that is being torn down.
CHtmlView::~CHtmlView() { ReleaseBrowser(); }

std::string CHtmlView::AddressToUrl(const std::string& address) {
  if (HasUrlScheme(address)) return address;
  wxFileName name(wxString::FromUTF8(address));
  name.MakeAbsolute();
  return std::string(wxFileName::FileNameToURL(name).utf8_str());
}

bool CHtmlView::Create(wxWindow* parent, wxWindowID id, const wxRect& rect, long style) {
  if (!wxPanel::Create(parent, id, rect.GetPosition(), rect.GetSize(), style | wxTAB_TRAVERSAL | wxNO_BORDER))
    return false;
  quillaby::html::EnsureWebExtensionPrefix();
  if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault)) return false;
  m_browser = wxWebView::New(this, wxID_ANY, wxString(), wxDefaultPosition, GetClientSize());
  if (!m_browser) return false;

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_browser, 1, wxEXPAND);
  SetSizer(sizer);

  m_browser->Bind(wxEVT_WEBVIEW_NAVIGATING, &CHtmlView::OnNavigating, this);
  m_browser->Bind(wxEVT_WEBVIEW_LOADED, &CHtmlView::OnLoaded, this);
  return true;
}

void CHtmlView::Navigate2(const std::string& address) {
  if (!m_browser) return;
  m_requestedUrl = AddressToUrl(address);
  m_state = READYSTATE_LOADING;
  m_requestArrived = false;
  m_browser->LoadURL(wxString::FromUTF8(m_requestedUrl));
}

READYSTATE CHtmlView::GetReadyState() const {
  if (!m_browser) return READYSTATE_UNINITIALIZED;
  // The loaded event of an earlier navigation can arrive late, so the browser
  // must also be showing the address asked for.
  if (m_state == READYSTATE_LOADING && m_requestArrived && !m_browser->IsBusy() &&
      IsRequested(m_browser->GetCurrentURL()))
    m_state = READYSTATE_COMPLETE;  // stays complete until the next Navigate2
  return m_state;
}

std::string CHtmlView::GetLocationURL() const {
  return m_browser ? std::string(m_browser->GetCurrentURL().utf8_str()) : std::string();
}

std::string CHtmlView::GetPageText() const {
  return m_browser ? std::string(m_browser->GetPageText().utf8_str()) : std::string();
}

void CHtmlView::OnBeforeNavigate2(const std::string&, unsigned long, const std::string&,
                                  const std::vector<unsigned char>&, const std::string&,
                                  bool*) {}

void CHtmlView::ReleaseBrowser() {
  if (!m_browser) return;
  m_browser->Unbind(wxEVT_WEBVIEW_NAVIGATING, &CHtmlView::OnNavigating, this);
  m_browser->Unbind(wxEVT_WEBVIEW_LOADED, &CHtmlView::OnLoaded, this);
  if (wxSizer* sizer = m_browser->GetContainingSizer()) sizer->Detach(m_browser);
  m_browser->Hide();
  m_browser->Reparent(BrowserParking::Get());
  m_browser = nullptr;
  m_state = READYSTATE_UNINITIALIZED;
}

bool CHtmlView::IsRequested(const wxString& url) const {
  return Comparable(url) == Comparable(wxString::FromUTF8(m_requestedUrl));
}

void CHtmlView::OnNavigating(wxWebViewEvent& event) {
  bool cancel = false;
  OnBeforeNavigate2(std::string(event.GetURL().utf8_str()),
                    static_cast<unsigned long>(event.GetNavigationAction()),
                    std::string(event.GetTarget().utf8_str()), {}, std::string(), &cancel);
  if (!cancel) return;
  event.Veto();
  // A vetoed navigation to the address asked for leaves nothing to wait for.
  if (m_state == READYSTATE_LOADING && IsRequested(event.GetURL())) m_requestArrived = true;
}

// A failed load ends with a loaded event too, once the browser's error page
// is in; a new navigation started before that would be lost.
void CHtmlView::OnLoaded(wxWebViewEvent& event) {
  if (m_state == READYSTATE_LOADING && IsRequested(event.GetURL())) m_requestArrived = true;
  event.Skip();
}
