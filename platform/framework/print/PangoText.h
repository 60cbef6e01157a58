#pragma once
// Text on a cairo context through Pango, with glyphs at the positions the
// font gives them. Pango's own default rounds every glyph to a whole unit of
// the page's coordinates (a screen pixel's worth here), which on paper put a
// correction between any two glyphs: the print service then turned each
// glyph into a command of its own.
//
// The layouts of the last texts are kept: a page's text is measured on one
// context and then drawn on another of the same transformation, and a text
// shaped once for measuring is drawn without being shaped again.

#include <string>
#include <vector>

typedef struct _cairo cairo_t;
struct _PangoFontDescription;

namespace platform::print::pango_text {

// Whether the running program has the Pango functions needed.
bool Available();

struct Extent {
    int width = 0;
    int height = 0;
    int descent = 0;
    // Where its glyphs leave ink, from the layout's top left (in units).
    double inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
};
// The text's logical extent and its ink, in whole units rounded outwards.
Extent Measure(cairo_t* cairo, const _PangoFontDescription* font, const std::string& utf8);
// For each of the text's characters, where it ends (in whole units).
std::vector<int> CharacterEnds(cairo_t* cairo, const _PangoFontDescription* font, const std::string& utf8);
// Draws the text with the top left of its layout at x, y, in the context's
// present source.
void Draw(cairo_t* cairo, const _PangoFontDescription* font, const std::string& utf8, double x, double y);

}  // namespace platform::print::pango_text
