// Document tabs in automatic colours (the class library's tab option): each
// tab keeps a colour of its own from a fixed round of pastel colours, drawn
// by the current look's tab art.
#pragma once

#include <map>
#include <memory>

#include <wx/aui/tabart.h>

// Wraps another tab art and forwards every call to it. DrawTab is the one exception: it first sets
// the page's colours. Clone copies both the wrapped art and the colour map.
class CAutoColourTabArt : public wxAuiTabArt {
public:
    // Takes ownership of the look's art.
    explicit CAutoColourTabArt(wxAuiTabArt* lookArt);

    // The colour of the tab showing `page` (given in the order tabs are first drawn).
    wxColour ColourOf(const wxWindow* page);
    // The wrapped art stays owned by this object and lives only as long as it does.
    wxAuiTabArt* GetLookArt() const { return m_art.get(); }

    // Returns a new object for the caller to own, holding a clone of the wrapped art.
    wxAuiTabArt* Clone() override;
    void SetFlags(unsigned int flags) override { m_art->SetFlags(flags); }
    void SetSizingInfo(const wxSize& tabCtrlSize, size_t tabCount, wxWindow* wnd = nullptr) override
    {
        m_art->SetSizingInfo(tabCtrlSize, tabCount, wnd);
    }
    void SetNormalFont(const wxFont& font) override { m_art->SetNormalFont(font); }
    void SetSelectedFont(const wxFont& font) override { m_art->SetSelectedFont(font); }
    void SetMeasuringFont(const wxFont& font) override { m_art->SetMeasuringFont(font); }
    // Colours set through this call or SetActiveColour last only until DrawTab sets the next tab's
    // colours on the wrapped art.
    void SetColour(const wxColour& colour) override { m_art->SetColour(colour); }
    void SetActiveColour(const wxColour& colour) override { m_art->SetActiveColour(colour); }
    void DrawBorder(wxDC& dc, wxWindow* wnd, const wxRect& rect) override { m_art->DrawBorder(dc, wnd, rect); }
    void DrawBackground(wxDC& dc, wxWindow* wnd, const wxRect& rect) override { m_art->DrawBackground(dc, wnd, rect); }
    void DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& inRect, int closeButtonState,
                 wxRect* outTabRect, wxRect* outButtonRect, int* xExtent) override;
    void DrawButton(wxDC& dc, wxWindow* wnd, const wxRect& inRect, int bitmapId, int buttonState, int orientation,
                    wxRect* outRect) override
    {
        m_art->DrawButton(dc, wnd, inRect, bitmapId, buttonState, orientation, outRect);
    }
    // Sizes come unchanged from the wrapped art, so colouring never changes the tab layout.
    wxSize GetTabSize(wxDC& dc, wxWindow* wnd, const wxString& caption, const wxBitmapBundle& bitmap, bool active,
                      int closeButtonState, int* xExtent) override
    {
        return m_art->GetTabSize(dc, wnd, caption, bitmap, active, closeButtonState, xExtent);
    }
    int ShowDropDown(wxWindow* wnd, const wxAuiNotebookPageArray& items, int activeIdx) override
    {
        return m_art->ShowDropDown(wnd, items, activeIdx);
    }
    int GetIndentSize() override { return m_art->GetIndentSize(); }
    int GetBorderWidth(wxWindow* wnd) override { return m_art->GetBorderWidth(wnd); }
    int GetAdditionalBorderSpace(wxWindow* wnd) override { return m_art->GetAdditionalBorderSpace(wnd); }
    int GetBestTabCtrlSize(wxWindow* wnd, const wxAuiNotebookPageArray& pages, const wxSize& requiredBmpSize) override
    {
        return m_art->GetBestTabCtrlSize(wnd, pages, requiredBmpSize);
    }
    void UpdateColoursFromSystem() override { m_art->UpdateColoursFromSystem(); }

private:
    // Every call dereferences this art, so the constructor must receive a non-null one; it is
    // deleted with this object.
    std::unique_ptr<wxAuiTabArt> m_art;
    // Maps each page to its place in the colour round. The pointers serve only as keys and are
    // never dereferenced. Entries are only ever added, so a page keeps its colour.
    std::map<const wxWindow*, size_t> m_colourIndex;
};
