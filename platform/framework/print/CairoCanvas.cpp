/*
 * Provides a wxDC that prints onto a cairo context through wx's Cairo graphics renderer.
 * CanvasImpl extends wxGCDCImpl. Before passing each drawing call on, it records in a PageInk the
 * page area the call may cover: a box for rectangles, lines and polygons, and everywhere for the
 * other shapes. Solid white fills that would land only on blank paper can then be skipped. Plain
 * single-line text with a Pango font description is measured and drawn directly with pango_text on
 * the cairo context, and cairo paints its background. Other text goes through the graphics
 * context, whose font is refreshed only when needed. CanvasOverCairo builds the graphics context,
 * gives it a size and wraps it in a Canvas.
 */
#include "platform/framework/print/CairoCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <cairo.h>

#include <wx/dcgraph.h>
#include <wx/fontutil.h>

#include "platform/framework/print/PageInk.h"
#include "platform/framework/print/PangoText.h"

namespace platform::print {

namespace {

// Derives from wxGraphicsContext only to form pointers to its protected m_width and m_height.
// Applied through a base reference, they set the size of any context.
struct SizedGraphicsContext : wxGraphicsContext {
    static void SetSize(wxGraphicsContext& context, wxSize size)
    {
        context.*(&SizedGraphicsContext::m_width) = size.x;
        context.*(&SizedGraphicsContext::m_height) = size.y;
    }
};

class CanvasImpl : public wxGCDCImpl {
public:
    // m_pango is read once; when it is false, TextFont always returns null and every text call
    // uses the wxGCDCImpl path.
    CanvasImpl(wxDC* owner, wxGraphicsContext* context, cairo_t* cairo)
        : wxGCDCImpl(owner, context), m_cairo(cairo), m_pango(pango_text::Available())
    {
    }

    // The graphics context is given the font only for what it draws itself:
    // making its font object for every run of text was a tenth of a page.
    void SetFont(const wxFont& font) override
    {
        m_font = font;
        m_contextFontStale = true;
    }
    void SetTextForeground(const wxColour& colour) override
    {
        m_textForegroundColour = colour;
        // Font and colour both mark the context's font stale because the graphics context's
        // SetFont takes the two together.
        m_contextFontStale = true;
    }

    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        // Rotated text always goes through the graphics context and counts as ink everywhere.
        UpdateContextFont();
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawRotatedText(text, x, y, angle);
    }

    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        // A white solid fill with no visible pen, whose box rounded inwards meets no ink, changes
        // nothing on blank paper, so it is skipped and adds no ink.
        if (IsWhiteFill() && m_ink.Blank(PageBox(x, y, x + width, y + height, Rounding::Inwards)))
            return;
        InkWithPen(x, y, width, height);
        wxGCDCImpl::DoDrawRectangle(x, y, width, height);
    }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override
    {
        // A line's box spans its two ends: (10,5) to (4,20) gives x 4, y 5, width 6 and height 15
        // before the pen is added.
        InkWithPen(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
        wxGCDCImpl::DoDrawLine(x1, y1, x2, y2);
    }
    void DoDrawLines(int n, const wxPoint points[], wxCoord dx, wxCoord dy) override
    {
        InkOfPoints(n, points, dx, dy);
        wxGCDCImpl::DoDrawLines(n, points, dx, dy);
    }
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy, wxPolygonFillMode fill) override
    {
        InkOfPoints(n, points, dx, dy);
        wxGCDCImpl::DoDrawPolygon(n, points, dx, dy, fill);
    }

    // What else draws is taken to draw anywhere.
    void Clear() override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::Clear();
    }
    bool DoFloodFill(wxCoord x, wxCoord y, const wxColour& colour, wxFloodFillStyle style) override
    {
        m_ink.AddEverywhere();
        return wxGCDCImpl::DoFloodFill(x, y, colour, style);
    }
    void DoGradientFillLinear(const wxRect& rect, const wxColour& from, const wxColour& to, wxDirection way) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoGradientFillLinear(rect, from, to, way);
    }
    void DoGradientFillConcentric(const wxRect& rect, const wxColour& from, const wxColour& to,
                                  const wxPoint& centre) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoGradientFillConcentric(rect, from, to, centre);
    }
    void DoDrawPoint(wxCoord x, wxCoord y) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawPoint(x, y);
    }
#if wxUSE_SPLINES
    void DoDrawSpline(const wxPointList* points) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawSpline(points);
    }
#endif
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawArc(x1, y1, x2, y2, xc, yc);
    }
    void DoDrawCheckMark(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawCheckMark(x, y, width, height);
    }
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double from, double to) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawEllipticArc(x, y, w, h, from, to);
    }
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height, double radius) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawRoundedRectangle(x, y, width, height, radius);
    }
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawEllipse(x, y, width, height);
    }
    void DoCrossHair(wxCoord x, wxCoord y) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoCrossHair(x, y);
    }
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawIcon(icon, x, y);
    }
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawBitmap(bitmap, x, y, useMask);
    }
    bool DoBlit(wxCoord x, wxCoord y, wxCoord width, wxCoord height, wxDC* source, wxCoord xSource, wxCoord ySource,
                wxRasterOperationMode mode, bool useMask, wxCoord xMask, wxCoord yMask) override
    {
        m_ink.AddEverywhere();
        return wxGCDCImpl::DoBlit(x, y, width, height, source, xSource, ySource, mode, useMask, xMask, yMask);
    }
    bool DoStretchBlit(wxCoord x, wxCoord y, wxCoord width, wxCoord height, wxDC* source, wxCoord xSource,
                       wxCoord ySource, wxCoord sourceWidth, wxCoord sourceHeight, wxRasterOperationMode mode,
                       bool useMask, wxCoord xMask, wxCoord yMask) override
    {
        m_ink.AddEverywhere();
        return wxGCDCImpl::DoStretchBlit(x, y, width, height, source, xSource, ySource, sourceWidth, sourceHeight, mode,
                                         useMask, xMask, yMask);
    }
    void DoDrawPolyPolygon(int n, const int count[], const wxPoint points[], wxCoord dx, wxCoord dy,
                           wxPolygonFillMode fill) override
    {
        m_ink.AddEverywhere();
        wxGCDCImpl::DoDrawPolyPolygon(n, count, points, dx, dy, fill);
    }

    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        const _PangoFontDescription* font = TextFont();
        // Text with a line break, or with no usable Pango font, falls back to the graphics context
        // and counts as ink everywhere.
        if (!font || text.find('\n') != wxString::npos) {
            UpdateContextFont();
            m_ink.AddEverywhere();
            wxGCDCImpl::DoDrawText(text, x, y);
            return;
        }
        const std::string utf8 = text.utf8_string();
        // Nothing is drawn for empty text, or when the graphics context cannot do the current
        // logical function.
        if (utf8.empty() || !m_logicalFunctionSupported)
            return;
        const pango_text::Extent extent = pango_text::Measure(m_cairo, font, utf8);
        // An opaque background is painted over the full measured box unless it is opaque white and
        // its inward box is blank. When painted, that box is inked outwards.
        if (m_backgroundMode != wxBRUSHSTYLE_TRANSPARENT) {
            if (m_textBackgroundColour != wxColour(255, 255, 255, 255) ||
                !m_ink.Blank(PageBox(x, y, x + extent.width, y + extent.height, Rounding::Inwards))) {
                m_ink.Add(PageBox(x, y, x + extent.width, y + extent.height, Rounding::Outwards));
                SetSource(m_textBackgroundColour);
                cairo_new_path(m_cairo);
                cairo_rectangle(m_cairo, x, y, extent.width, extent.height);
                cairo_fill(m_cairo);
            }
        }
        // The foreground inks only the glyphs' own ink rectangle, offset from the drawing origin,
        // not the whole line box.
        m_ink.Add(PageBox(x + extent.inkLeft, y + extent.inkTop, x + extent.inkRight, y + extent.inkBottom,
                          Rounding::Outwards));
        SetSource(m_textForegroundColour);
        pango_text::Draw(m_cairo, font, utf8, x, y);
    }

    void DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* theFont) const override
    {
        // An explicit font is measured without changing the current one. On the Pango path the
        // external leading is always 0.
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
        // Each width is the running maximum of the character end offsets, and characters beyond
        // the reported ends repeat the last value: ends {7,14} for three characters give 7, 14,
        // 14.
        for (std::size_t i = 0; i < text.length(); ++i) {
            if (i < ends.size())
                reached = std::max(reached, ends[i]);
            widths.push_back(reached);
        }
        return true;
    }

private:
    const _PangoFontDescription* TextFont() const
    {
        return TextFont(m_font);
    }
    // The font's own description; none for what the toolkit decorates
    // itself (underlined or struck-through text), which it then draws.
    const _PangoFontDescription* TextFont(const wxFont& font) const
    {
        if (!m_pango || !font.IsOk() || font.GetUnderlined() || font.GetStrikethrough())
            return nullptr;
        // The description is borrowed from the font's native info, not copied or freed here.
        const wxNativeFontInfo* info = font.GetNativeFontInfo();
        return info ? reinterpret_cast<const _PangoFontDescription*>(info->description) : nullptr;
    }

    void SetSource(const wxColour& colour)
    {
        // wx channels of 0 to 255 are scaled to cairo's 0 to 1, so 128 becomes about 0.502.
        cairo_set_source_rgba(m_cairo, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                              colour.Alpha() / 255.0);
    }

    bool IsWhiteFill() const
    {
        // Only an opaque white solid brush under a plain copy counts. A visible pen would draw an
        // outline, which is ink.
        return m_logicalFunction == wxCOPY && m_brush.IsOk() && m_brush.GetStyle() == wxBRUSHSTYLE_SOLID &&
               m_brush.GetColour() == wxColour(255, 255, 255, 255) &&
               (!m_pen.IsOk() || m_pen.GetStyle() == wxPENSTYLE_TRANSPARENT);
    }
    // A box of the page in 1/64 of the surface's units (the transformation
    // maps the context's units there): rounded outwards for ink, inwards for
    // a fill, so that a fill that only meets ink at its edge still counts as
    // falling on blank paper.
    enum class Rounding { Outwards, Inwards };
    wxRect PageBox(double left, double top, double right, double bottom, Rounding rounding) const
    {
        // Example at scale 1: edges 1.01 and 2.0 become 64.64 and 128. Outwards this gives 64 to
        // 128, width 64; inwards 65 to 128, width 63.
        const wxGraphicsMatrix transform = m_graphicContext->GetTransform();
        transform.TransformPoint(&left, &top);
        transform.TransformPoint(&right, &bottom);
        constexpr double kSteps = 64;
        const bool out = rounding == Rounding::Outwards;
        // Both lambdas take the min and max of the pair, so a transform that flips an axis still
        // yields an ordered box.
        const auto low = [&](double a, double b) {
            return static_cast<int>(out ? std::floor(std::min(a, b) * kSteps) : std::ceil(std::min(a, b) * kSteps));
        };
        const auto high = [&](double a, double b) {
            return static_cast<int>(out ? std::ceil(std::max(a, b) * kSteps) : std::floor(std::max(a, b) * kSteps));
        };
        const int x0 = low(left, right), y0 = low(top, bottom), x1 = high(left, right), y1 = high(top, bottom);
        // The clamp keeps an inward box from going negative: edges 1.001 and 1.002 give 65 and 64,
        // so the width is 0.
        return wxRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }
    void InkWithPen(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
    {
        // A visible pen is taken as at least 1 wide and grows the box by that on every side; a
        // 10,10 box of width 20 and height 5 becomes 9,9 to 31,16.
        const int pen = m_pen.IsOk() && m_pen.GetStyle() != wxPENSTYLE_TRANSPARENT ? std::max(1, m_pen.GetWidth()) : 0;
        m_ink.Add(PageBox(x - pen, y - pen, x + width + pen, y + height + pen, Rounding::Outwards));
    }
    void InkOfPoints(int n, const wxPoint points[], wxCoord dx, wxCoord dy)
    {
        if (n <= 0)
            return;
        // Each point counts as a 1×1 cell, so points (0,0) and (3,2) give a box of width 4 and
        // height 3. The offset is added after the union.
        wxRect box(points[0], wxSize(1, 1));
        for (int i = 1; i < n; ++i)
            box.Union(wxRect(points[i], wxSize(1, 1)));
        InkWithPen(box.x + dx, box.y + dy, box.width, box.height);
    }

    // This is const so the const extent methods can call it, which is why the flag is mutable.
    void UpdateContextFont() const
    {
        if (m_contextFontStale && m_graphicContext && m_font.IsOk())
            m_graphicContext->SetFont(m_font, m_textForegroundColour);
        // The flag is cleared even when the font is not Ok, so only a later SetFont or
        // SetTextForeground triggers another try.
        m_contextFontStale = false;
    }

    // Cairo context the graphics context was made from; Pango text and its background are drawn
    // into it directly.
    cairo_t* m_cairo;
    bool m_pango;
    // Page area inked so far, in the 1/64 units that PageBox produces.
    PageInk m_ink;
    mutable bool m_contextFontStale = true;
};

class Canvas : public wxDC {
public:
    Canvas(wxGraphicsContext* context, cairo_t* cairo) : wxDC(new CanvasImpl(this, context, cairo)) {}
};

}  // namespace

std::unique_ptr<wxDC> CanvasOverCairo(void* cairo, wxSize deviceSize)
{
    // The result is null when cairo is null, when no Cairo renderer is available, or when making
    // the context fails.
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetCairoRenderer();
    if (!cairo || !renderer)
        return nullptr;
    wxGraphicsContext* context = renderer->CreateContextFromNativeContext(cairo);
    if (!context)
        return nullptr;
    // deviceSize is written into the context's own width and height.
    SizedGraphicsContext::SetSize(*context, deviceSize);
    return std::make_unique<Canvas>(context, static_cast<cairo_t*>(cairo));
}

}  // namespace platform::print
