/*
 * Binds the Pango functions it needs by name from the running program, once. It keeps 64 layouts
 * keyed by text and font, so a text shaped for measuring is reused when drawing. Measure,
 * CharacterEnds and Draw each get a layout through LayoutFor. That path updates Pango's context
 * only when the cairo matrix's linear part or the merged font options change. Glyph-position
 * rounding is turned off on each new layout. Empty text, or a layout that could not be created,
 * yields a default Extent, no ends, or no drawing. The bound pointers are called without a test,
 * so Available() is the check to make first.
 */
#include "platform/framework/print/PangoText.h"

#include <array>

#include <cairo.h>

#include "platform/os/LibrarySymbols.h"

namespace platform::print::pango_text {

namespace {

// Same layout as PangoRectangle (four ints), so Pango can write into it.
struct PangoRect {
    int x, y, width, height;
};

// The Pango functions used, found in the running program (the toolkit
// links Pango; its development headers are not needed).
struct Pango {
    void* (*createLayout)(cairo_t*) = nullptr;
    void (*updateLayout)(cairo_t*, void*) = nullptr;
    void (*showLayout)(cairo_t*, void*) = nullptr;
    void* (*layoutContext)(void*) = nullptr;
    void (*setRoundGlyphPositions)(void*, int) = nullptr;
    void (*contextChanged)(void*) = nullptr;
    void (*setFont)(void*, const _PangoFontDescription*) = nullptr;
    const _PangoFontDescription* (*getFont)(void*) = nullptr;
    int (*fontsEqual)(const _PangoFontDescription*, const _PangoFontDescription*) = nullptr;
    void (*setText)(void*, const char*, int) = nullptr;
    void (*pixelSize)(void*, int*, int*) = nullptr;
    void (*extents)(void*, PangoRect*, PangoRect*) = nullptr;
    int (*baseline)(void*) = nullptr;
    void (*indexToPos)(void*, int, PangoRect*) = nullptr;
    // True only when every symbol was bound; the && chain stops at the first missing one and
    // leaves the pointers after it null.
    bool complete = false;
};

const Pango& Functions()
{
    // Built on the first call; as a function-local static its initialisation runs once, even with
    // several threads.
    static const Pango pango = [] {
        Pango p;
        p.complete = os::BindLoadedSymbol("pango_cairo_create_layout", p.createLayout) &&
                     os::BindLoadedSymbol("pango_cairo_update_layout", p.updateLayout) &&
                     os::BindLoadedSymbol("pango_cairo_show_layout", p.showLayout) &&
                     os::BindLoadedSymbol("pango_layout_get_context", p.layoutContext) &&
                     os::BindLoadedSymbol("pango_context_set_round_glyph_positions", p.setRoundGlyphPositions) &&
                     os::BindLoadedSymbol("pango_layout_context_changed", p.contextChanged) &&
                     os::BindLoadedSymbol("pango_layout_set_font_description", p.setFont) &&
                     os::BindLoadedSymbol("pango_layout_get_font_description", p.getFont) &&
                     os::BindLoadedSymbol("pango_font_description_equal", p.fontsEqual) &&
                     os::BindLoadedSymbol("pango_layout_set_text", p.setText) &&
                     os::BindLoadedSymbol("pango_layout_get_pixel_size", p.pixelSize) &&
                     os::BindLoadedSymbol("pango_layout_get_extents", p.extents) &&
                     os::BindLoadedSymbol("pango_layout_get_baseline", p.baseline) &&
                     os::BindLoadedSymbol("pango_layout_index_to_pos", p.indexToPos);
        return p;
    }();
    return pango;
}

constexpr int kPangoScale = 1024;

// PANGO_PIXELS: a Pango length to the nearest whole unit.
int ToUnits(int pangoLength)
{
    // Adds half a Pango unit, then shifts by 10 (dividing by 1024, flooring): 1536 gives 2, 1535
    // gives 1, -512 gives 0.
    return (pangoLength + kPangoScale / 2) >> 10;
}

// The last texts laid out, each with its layout; the oldest makes way.
// They live as long as the program.
class Layouts {
public:
    void* For(cairo_t* cairo, const _PangoFontDescription* font, const std::string& utf8)
    {
        const Pango& pango = Functions();
        for (Entry& entry : m_entries)
            if (entry.layout && entry.text == utf8 && pango.fontsEqual(pango.getFont(entry.layout), font)) {
                // Laid out again only when this context scales otherwise or
                // renders fonts otherwise (Pango's own check lays it out
                // again for every other context).
                const Frame frame = FrameOf(cairo);
                // Translation is not part of the frame, so the same text drawn elsewhere on the
                // same page reuses the layout untouched.
                if (!(frame == entry.frame)) {
                    pango.updateLayout(cairo, entry.layout);
                    entry.frame = frame;
                }
                return entry.layout;
            }
        // On a miss the slot at m_next is overwritten in turn, so the 65th distinct text replaces
        // the first, however often the first was used.
        Entry& entry = m_entries[m_next];
        m_next = (m_next + 1) % m_entries.size();
        // A layout already in the slot is reused with the new font and text; only an empty slot
        // creates one.
        if (!entry.layout) {
            entry.layout = pango.createLayout(cairo);
            if (!entry.layout)
                return nullptr;
            // Turning rounding off changes the context, so contextChanged makes the layout drop
            // what it had computed.
            pango.setRoundGlyphPositions(pango.layoutContext(entry.layout), 0);
            pango.contextChanged(entry.layout);
        }
        // Updated even for a reused layout object, since it was last set up for whatever context
        // it was used with before.
        pango.updateLayout(cairo, entry.layout);
        entry.frame = FrameOf(cairo);
        pango.setFont(entry.layout, font);
        pango.setText(entry.layout, utf8.data(), static_cast<int>(utf8.size()));
        entry.text = utf8;
        return entry.layout;
    }

private:
    // What of a cairo context a layout depends on: its scale and rotation
    // (not where it is moved to) and the font options of its surface.
    struct Frame {
        double xx = 0, yx = 0, xy = 0, yy = 0;
        unsigned long fontOptions = 0;
        bool operator==(const Frame&) const = default;
    };
    static Frame FrameOf(cairo_t* cairo)
    {
        Frame frame;
        cairo_matrix_t matrix;
        cairo_get_matrix(cairo, &matrix);
        frame.xx = matrix.xx;
        frame.yx = matrix.yx;
        frame.xy = matrix.xy;
        frame.yy = matrix.yy;
        cairo_font_options_t* surface = cairo_font_options_create();
        cairo_font_options_t* own = cairo_font_options_create();
        cairo_surface_get_font_options(cairo_get_target(cairo), surface);
        cairo_get_font_options(cairo, own);
        // The context's own options override the surface's, and the hash of the merge stands for
        // both.
        cairo_font_options_merge(surface, own);
        frame.fontOptions = cairo_font_options_hash(surface);
        cairo_font_options_destroy(own);
        cairo_font_options_destroy(surface);
        return frame;
    }

    struct Entry {
        void* layout = nullptr;
        std::string text;
        Frame frame;
    };
    std::array<Entry, 64> m_entries;
    std::size_t m_next = 0;
};

void* LayoutFor(cairo_t* cairo, const _PangoFontDescription* font, const std::string& utf8)
{
    // Allocated once and never deleted, so the layouts last until the program exits.
    static Layouts* layouts = new Layouts;
    return layouts->For(cairo, font, utf8);
}

}  // namespace

bool Available()
{
    return Functions().complete;
}

Extent Measure(cairo_t* cairo, const _PangoFontDescription* font, const std::string& utf8)
{
    Extent extent;
    void* layout = utf8.empty() ? nullptr : LayoutFor(cairo, font, utf8);
    if (!layout)
        return extent;
    const Pango& pango = Functions();
    pango.pixelSize(layout, &extent.width, &extent.height);
    // Descent is the logical pixel height minus the baseline rounded to whole units.
    extent.descent = extent.height - ToUnits(pango.baseline(layout));
    PangoRect ink{};
    pango.extents(layout, &ink, nullptr);
    // Ink bounds stay fractional: Pango units divided by 1024, not rounded.
    extent.inkLeft = double(ink.x) / kPangoScale;
    extent.inkTop = double(ink.y) / kPangoScale;
    extent.inkRight = double(ink.x + ink.width) / kPangoScale;
    extent.inkBottom = double(ink.y + ink.height) / kPangoScale;
    return extent;
}

std::vector<int> CharacterEnds(cairo_t* cairo, const _PangoFontDescription* font, const std::string& utf8)
{
    std::vector<int> ends;
    void* layout = utf8.empty() ? nullptr : LayoutFor(cairo, font, utf8);
    if (!layout)
        return ends;
    const Pango& pango = Functions();
    // Walks the UTF-8 one code point at a time: next skips continuation bytes (10xxxxxx), and
    // indexToPos is asked at each character's first byte, so there is one entry per code point,
    // not per byte.
    for (std::size_t index = 0; index < utf8.size();) {
        std::size_t next = index + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80)
            ++next;
        PangoRect place{};
        pango.indexToPos(layout, static_cast<int>(index), &place);
        // A right-to-left character has its width negative.
        const int end = place.width >= 0 ? place.x + place.width : place.x;
        ends.push_back(ToUnits(end));
        index = next;
    }
    return ends;
}

void Draw(cairo_t* cairo, const _PangoFontDescription* font, const std::string& utf8, double x, double y)
{
    void* layout = utf8.empty() ? nullptr : LayoutFor(cairo, font, utf8);
    if (!layout)
        return;
    cairo_move_to(cairo, x, y);
    Functions().showLayout(cairo, layout);
}

}  // namespace platform::print::pango_text
