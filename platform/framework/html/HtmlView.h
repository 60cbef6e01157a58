// Browser view over wxWebView (WebKit2GTK), shaped like the class library's
// HTML view: Navigate2, a ready state, and a veto hook before every navigation.
#pragma once

#include <wx/panel.h>

#include <string>
#include <vector>

class wxWebView;
class wxWebViewEvent;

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

  // Creates the panel and the browser inside it; false when either fails.
  bool Create(wxWindow* parent, wxWindowID id, const wxRect& rect = wxRect(),
              long style = 0);

  // Starts a navigation and returns at once. An address without a URL scheme
  // is a file path (absolute, or relative to the current folder).
  void Navigate2(const std::string& address);

  // Complete once the loaded event for the address last asked for has
  // arrived, the browser shows that address and is no longer busy.
  READYSTATE GetReadyState() const;

  std::string GetLocationURL() const;
  // The page's plain text (empty while nothing is loaded).
  std::string GetPageText() const;

  bool HasBrowser() const { return m_browser != nullptr; }
  wxWebView* GetBrowser() const { return m_browser; }

  // The file: URL that Navigate2 uses for a file path.
  static std::string AddressToUrl(const std::string& address);

protected:
  // Called before every navigation the browser starts, programmatic or from
  // the page; setting *cancel to true vetoes it. Only the address and the
  // cancel flag carry information on this platform.
  virtual void OnBeforeNavigate2(const std::string& url, unsigned long flags,
                                 const std::string& targetFrameName,
                                 const std::vector<unsigned char>& postedData,
                                 const std::string& headers, bool* cancel);

  // Drops the browser; the view stays a plain, empty panel afterwards.
  void ReleaseBrowser();

private:
  void OnNavigating(wxWebViewEvent& event);
  void OnLoaded(wxWebViewEvent& event);
  bool IsRequested(const wxString& url) const;

  wxWebView* m_browser = nullptr;
  std::string m_requestedUrl;
  mutable READYSTATE m_state = READYSTATE_UNINITIALIZED;
  bool m_requestArrived = false;
};
