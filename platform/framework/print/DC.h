#pragma once
// A device context as the print code sees one: an output context that is
// drawn on and an attribute context that measures (the same one when
// printing), with the device capabilities, text colour and alignment, the
// current position for lines and a stack of saved states.

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/core/Rect.h"
#include "platform/framework/core/WinTypes.h"

class wxDC;
class wxMemoryDC;

// Indexes of GetDeviceCaps.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Kinds of clipping region (GetClipBox).
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// Text alignment flags.
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

struct CSize {
    int cx = 0;
    int cy = 0;
};

struct CPoint {
    int x = 0;
    int y = 0;
};

namespace platform::print {

// Size and resolution of the page in the units the print code draws in.
struct DeviceCaps {
    int horzRes = 0;     // printable width
    int vertRes = 0;     // printable height
    int logPixelsX = 0;  // units per inch
    int logPixelsY = 0;
};

}  // namespace platform::print

class CDC {
public:
    CDC(wxDC* output, wxDC* measuring, const platform::print::DeviceCaps& caps);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    int GetDeviceCaps(int index) const;
    const platform::print::DeviceCaps& GetCaps() const { return m_caps; }

    // The context drawn on at this moment; while the output is clipped to an
    // empty rectangle, a scratch context that nobody sees.
    wxDC* GetOutputDC() const;
    wxDC* GetMeasuringDC() const { return m_hAttribDC; }

    // Saves colour, alignment, clipping and position; returns the level.
    int SaveDC();
    // Restores the state saved at level (a negative level counts back from
    // the last save, -1 being the last). FALSE when there is no such level.
    BOOL RestoreDC(int savedLevel);
    // Limits drawing to the rectangle; an empty one makes all drawing invisible.
    void IntersectClipRect(int left, int top, int right, int bottom);
    // The clipping rectangle; NULLREGION while nothing drawn is visible.
    int GetClipBox(CRect* rect) const;

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColor; }
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const { return m_textAlign; }

    // Extent of the text on the measuring context.
    CSize GetTextExtent(const std::string& text) const;
    // Draws the text with its top-left corner at x, y (the alignment this
    // code uses), no background, no clipping rectangle.
    BOOL TextOut(int x, int y, const std::string& text);
    CPoint MoveTo(int x, int y);
    // A line from the current position with the context's pen.
    BOOL LineTo(int x, int y);

    BOOL IsPrinting() const { return TRUE; }

    wxDC* m_hDC;
    wxDC* m_hAttribDC;

private:
    struct State {
        COLORREF textColor;
        UINT textAlign;
        bool clippedAway;
        bool clipped;
        CRect clip;
        CPoint position;
    };
    void ApplyClip();
    wxDC* Scratch() const;

    platform::print::DeviceCaps m_caps;
    COLORREF m_textColor = 0;
    UINT m_textAlign = TA_LEFT | TA_TOP;
    bool m_clippedAway = false;
    bool m_clipped = false;
    CRect m_clip;
    CPoint m_position;
    std::vector<State> m_saved;
    mutable std::unique_ptr<wxMemoryDC> m_scratch;
};
