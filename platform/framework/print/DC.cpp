/*
 * Draws through wxWidgets for the print code: drawing goes to the output context and measuring to
 * the attribute context. The clip is one rectangle that IntersectClipRect narrows and ApplyClip
 * pushes to the output. While that rectangle is empty, GetOutputDC sends drawing to a hidden
 * scratch context. SaveDC and RestoreDC keep a stack of states, and restoring one applies its clip
 * again.
 */
#include "platform/framework/print/DC.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

namespace {

wxColour ToColour(COLORREF colour)
{
    return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

}  // namespace

// With no measuring context the output context also measures, so m_hAttribDC is set whenever
// output is.
CDC::CDC(wxDC* output, wxDC* measuring, const platform::print::DeviceCaps& caps)
    : m_hDC(output), m_hAttribDC(measuring ? measuring : output), m_caps(caps)
{
}

CDC::~CDC() = default;

int CDC::GetDeviceCaps(int index) const
{
    switch (index) {
    case HORZRES:
        return m_caps.horzRes;
    case VERTRES:
        return m_caps.vertRes;
    case LOGPIXELSX:
        return m_caps.logPixelsX;
    case LOGPIXELSY:
        return m_caps.logPixelsY;
    default:
        return 0;
    }
}

wxDC* CDC::Scratch() const
{
    // Made on first use and kept; a 1 x 1 bitmap is enough because nothing drawn here is ever
    // shown.
    if (!m_scratch) {
        m_scratch = std::make_unique<wxMemoryDC>();
        wxBitmap nowhere(1, 1);
        m_scratch->SelectObject(nowhere);
    }
    // Same scale as the real output, so that anything that measures on the
    // context it draws on gets the same answers.
    double scaleX = 1, scaleY = 1;
    m_hDC->GetUserScale(&scaleX, &scaleY);
    m_scratch->SetUserScale(scaleX, scaleY);
    return m_scratch.get();
}

wxDC* CDC::GetOutputDC() const
{
    // ApplyClip sets no region for an empty clip, so drawing goes to the scratch context instead,
    // which keeps it invisible.
    return m_clippedAway ? Scratch() : m_hDC;
}

int CDC::SaveDC()
{
    m_saved.push_back({m_textColor, m_textAlign, m_clippedAway, m_clipped, m_clip, m_position});
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int savedLevel)
{
    const int count = static_cast<int>(m_saved.size());
    // Negative levels count from the top: with 3 saves, -1 gives 3 and -3 gives 1. Both 0 and -4
    // fall outside 1..3 and fail.
    const int level = savedLevel < 0 ? count + 1 + savedLevel : savedLevel;
    if (level < 1 || level > count)
        return FALSE;
    const State state = m_saved[level - 1];
    // Restoring a level removes it and every level saved after it.
    m_saved.resize(level - 1);
    m_textColor = state.textColor;
    m_textAlign = state.textAlign;
    m_clippedAway = state.clippedAway;
    m_clipped = state.clipped;
    m_clip = state.clip;
    m_position = state.position;
    ApplyClip();
    return TRUE;
}

void CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    CRect wanted(left, top, right, bottom);
    // Each call narrows the current clip: (0,0,100,100) followed by (50,50,200,200) gives
    // (50,50,100,100).
    if (m_clipped) {
        wanted.left = std::max(wanted.left, m_clip.left);
        wanted.top = std::max(wanted.top, m_clip.top);
        wanted.right = std::min(wanted.right, m_clip.right);
        wanted.bottom = std::min(wanted.bottom, m_clip.bottom);
    }
    m_clipped = true;
    m_clip = wanted;
    m_clippedAway = wanted.IsRectEmpty();
    ApplyClip();
}

int CDC::GetClipBox(CRect* rect) const
{
    if (rect)
        *rect = m_clipped ? m_clip : CRect(0, 0, m_caps.horzRes, m_caps.vertRes);
    return m_clippedAway ? NULLREGION : SIMPLEREGION;
}

void CDC::ApplyClip()
{
    // wxWidgets intersects a new clipping region with the one already set, so the old region is
    // cleared first and m_clip, which is already intersected, becomes the whole region.
    m_hDC->DestroyClippingRegion();
    if (m_clipped && !m_clippedAway)
        m_hDC->SetClippingRegion(m_clip.left, m_clip.top, m_clip.Width(), m_clip.Height());
}

COLORREF CDC::SetTextColor(COLORREF colour)
{
    const COLORREF previous = m_textColor;
    m_textColor = colour;
    return previous;
}

UINT CDC::SetTextAlign(UINT flags)
{
    const UINT previous = m_textAlign;
    m_textAlign = flags;
    return previous;
}

CSize CDC::GetTextExtent(const std::string& text) const
{
    wxCoord width = 0, height = 0;
    m_hAttribDC->GetTextExtent(wxString::FromUTF8(text), &width, &height);
    return {width, height};
}

BOOL CDC::TextOut(int x, int y, const std::string& text)
{
    wxDC* dc = GetOutputDC();
    // The colour and the transparent background are set on every call, because the target can
    // switch between the real context and the scratch one.
    dc->SetTextForeground(ToColour(m_textColor));
    dc->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc->DrawText(wxString::FromUTF8(text), x, y);
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_position;
    m_position = {x, y};
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    GetOutputDC()->DrawLine(m_position.x, m_position.y, x, y);
    m_position = {x, y};
    return TRUE;
}
