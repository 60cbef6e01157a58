#include "platform/framework/print/CairoCanvas.h"

#include <algorithm>

#include <cairo.h>

#include <wx/dcgraph.h>
#include <wx/fontutil.h>

#include "platform/framework/print/PangoText.h"

namespace platform::print {

namespace {

struct SizedGraphicsContext : wxGraphicsContext {
    static void SetSize(wxGraphicsContext& context, wxSize size)
    {
        context.*(&SizedGraphicsContext::m_width) = size.x;
        context.*(&SizedGraphicsContext::m_height) = size.y;
    }
};

class CanvasImpl : public wxGCDCImpl {
public:
    CanvasImpl(wxDC* owner, wxGraphicsContext* context, cairo_t* cairo)
        : wxGCDCImpl(owner, context), m_cairo(cairo), m_pango(pango_text::Available())
    {
    }

    // The graphics context is given the font only for what it draws itself:
    // making its font object for every run of text was a fifth of a page.
    void SetFont(const wxFont& font) override
    {
        m_font = font;
        m_contextFontStale = true;
    }
    void SetTextForeground(const wxColour& colour) override
    {
        m_textForegroundColour = colour;
        m_contextFontStale = true;
    }

    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        UpdateContextFont();
        wxGCDCImpl::DoDrawRotatedText(text, x, y, angle);
    }

    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        const _PangoFontDescription* font = TextFont();
        if (!font || text.find('\n') != wxString::npos) {
            UpdateContextFont();
            wxGCDCImpl::DoDrawText(text, x, y);
            return;
        }
        const std::string utf8 = text.utf8_string();
        if (utf8.empty())
            return;
        if (m_backgroundMode != wxBRUSHSTYLE_TRANSPARENT) {
            const pango_text::Extent extent = pango_text::Measure(m_cairo, font, utf8);
            SetSource(m_textBackgroundColour);
            cairo_new_path(m_cairo);
            cairo_rectangle(m_cairo, x, y, extent.width, extent.height);
            cairo_fill(m_cairo);
        }
        SetSource(m_textForegroundColour);
        pango_text::Draw(m_cairo, font, utf8, x, y);
    }

    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* theFont) const override
    {
        const _PangoFontDescription* font = TextFont(theFont ? *theFont : m_font);
        if (!font) {
            UpdateContextFont();
            wxGCDCImpl::DoGetTextExtent(text, width, height, descent, externalLeading, theFont);
            return;
        }
        const pango_text::Extent extent = pango_text::Measure(m_cairo, font, text.utf8_string());
        if (width)
            *width = extent.width;
        if (height)
            *height = extent.height;
        if (descent)
            *descent = extent.descent;
        if (externalLeading)
            *externalLeading = 0;
    }

    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override
    {
        const _PangoFontDescription* font = TextFont();
        if (!font) {
            UpdateContextFont();
            return wxGCDCImpl::DoGetPartialTextExtents(text, widths);
        }
        const std::vector<int> ends = pango_text::CharacterEnds(m_cairo, font, text.utf8_string());
        widths.clear();
        int reached = 0;
        for (std::size_t i = 0; i < text.length(); ++i) {
            if (i < ends.size())
                reached = std::max(reached, ends[i]);
            widths.push_back(reached);
        }
        return true;
    }

private:
    const _PangoFontDescription* TextFont() const { return TextFont(m_font); }
    // The font's own description; none for what the toolkit decorates
    // itself (underlined or struck-through text), which it then draws.
    const _PangoFontDescription* TextFont(const wxFont& font) const
    {
        if (!m_pango || !font.IsOk() || font.GetUnderlined() || font.GetStrikethrough())
            return nullptr;
        const wxNativeFontInfo* info = font.GetNativeFontInfo();
        return info ? reinterpret_cast<const _PangoFontDescription*>(info->description) : nullptr;
    }

    void SetSource(const wxColour& colour)
    {
        cairo_set_source_rgba(m_cairo, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                              colour.Alpha() / 255.0);
    }

    void UpdateContextFont() const
    {
        if (m_contextFontStale && m_graphicContext && m_font.IsOk())
            m_graphicContext->SetFont(m_font, m_textForegroundColour);
        m_contextFontStale = false;
    }

    cairo_t* m_cairo;
    bool m_pango;
    mutable bool m_contextFontStale = true;
};

class Canvas : public wxDC {
public:
    Canvas(wxGraphicsContext* context, cairo_t* cairo) : wxDC(new CanvasImpl(this, context, cairo)) {}
};

}  // namespace

std::unique_ptr<wxDC> CanvasOverCairo(void* cairo, wxSize deviceSize)
{
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
    if (!cairo || !renderer)
        return nullptr;
    wxGraphicsContext* context = renderer->CreateContextFromNativeContext(cairo);
    if (!context)
        return nullptr;
    SizedGraphicsContext::SetSize(*context, deviceSize);
    return std::make_unique<Canvas>(context, static_cast<cairo_t*>(cairo));
}

}  // namespace platform::print
