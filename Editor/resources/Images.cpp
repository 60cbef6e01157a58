// The pictures of the Editor's bitmap and icon resources: the image strips
// of the ribbon from the desktop's icon theme (through wxArtProvider), with
// small drawings of our own where the theme has no such picture.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/icon.h>
#include <wx/image.h>

#include "Editor/resources/resource.h"

namespace editor::resources {
namespace {

// Filler for strip slots that have no picture of their own, so every index within a strip gives a
// valid, fully transparent bitmap.
wxBitmap Transparent(const wxSize& size)
{
    wxImage image(size);
    image.InitAlpha();
    // InitAlpha starts every pixel opaque, so each alpha is cleared to 0 afterwards.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.SetAlpha(x, y, 0);
    return wxBitmap(image);
}

// Draws on a transparent bitmap with anti-aliasing.
wxBitmap Draw(const wxSize& size, const std::function<void(wxGraphicsContext&, double w, double h)>& paint)
{
    wxImage image(size);
    image.InitAlpha();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.SetAlpha(x, y, 0);
    // The context draws into the image; if it cannot be made, the image is returned still
    // transparent.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    if (gc)
        paint(*gc, size.x, size.y);
    // Destroying the context first writes the drawing back into the image; converting before this
    // would lose it.
    gc.reset();
    return wxBitmap(image);
}

wxBitmap FromTheme(const wxArtID& id, const wxSize& size)
{
    wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_TOOLBAR, size);
    // The theme may hand back another size; the bitmap is rescaled so each strip slot has exactly
    // the size asked for. An invalid bitmap is returned as it is, for Picture to replace.
    if (bitmap.IsOk() && bitmap.GetSize() != size) {
        wxImage image = bitmap.ConvertToImage();
        bitmap = wxBitmap(image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
    }
    return bitmap;
}

// A theme picture, or a letter in a rounded square when the theme has none.
wxBitmap Picture(const wxArtID& id, const wxSize& size, const wxString& fallbackLetter, const wxColour& colour)
{
    wxBitmap bitmap = FromTheme(id, size);
    if (bitmap.IsOk())
        return bitmap;
    // The fallback is a square inset by 1 pixel with corner radius w/6, holding a bold white
    // letter at 45% of the height, centred by its measured extent; at 16 by 16 that is a 14-pixel
    // square, a radius of about 2.7 and font size 7.
    return Draw(size, [&](wxGraphicsContext& gc, double w, double h) {
        gc.SetBrush(wxBrush(colour));
        // A lightness below 100 darkens, so the outline is a darker shade of the fill.
        gc.SetPen(wxPen(colour.ChangeLightness(60)));
        gc.DrawRoundedRectangle(1, 1, w - 2, h - 2, w / 6);
        gc.SetFont(wxFont(wxFontInfo(static_cast<int>(h * 0.45)).Bold()), *wxWHITE);
        double tw = 0, th = 0;
        gc.GetTextExtent(fallbackLetter, &tw, &th);
        gc.DrawText(fallbackLetter, (w - tw) / 2, (h - th) / 2);
    });
}

// A small mark drawn into the lower right corner of a picture.
wxBitmap WithBadge(const wxBitmap& base,
                   const std::function<void(wxGraphicsContext&, double x, double y, double s)>& badge)
{
    wxImage image = base.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
    if (gc) {
        // The badge's side is 55% of the width and it sits in the lower right corner: on a
        // 32-pixel picture s is 17.6 and the badge starts at 14.4, 14.4.
        double s = image.GetWidth() * 0.55;
        badge(*gc, image.GetWidth() - s, image.GetHeight() - s, s);
    }
    gc.reset();
    return wxBitmap(image);
}

void Tick(wxGraphicsContext& gc, double x, double y, double s)
{
    // The pen is a quarter of the badge side but at least 2 pixels: 8.8 on a 16-pixel picture
    // gives 2, and 17.6 on a 32-pixel one gives 4.
    gc.SetPen(wxPen(wxColour(0x1E, 0x90, 0x32), std::max(2, static_cast<int>(s / 4))));
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(x + s * 0.1, y + s * 0.55);
    path.AddLineToPoint(x + s * 0.4, y + s * 0.85);
    path.AddLineToPoint(x + s * 0.95, y + s * 0.15);
    gc.StrokePath(path);
}

void Magnifier(wxGraphicsContext& gc, double x, double y, double s)
{
    gc.SetPen(wxPen(wxColour(0x30, 0x30, 0x30), std::max(1, static_cast<int>(s / 6))));
    gc.SetBrush(wxBrush(wxColour(0xC8, 0xE6, 0xFF)));
    // A lens over the upper left of the badge, with the handle running toward the lower right
    // corner.
    gc.DrawEllipse(x, y, s * 0.65, s * 0.65);
    gc.StrokeLine(x + s * 0.55, y + s * 0.55, x + s, y + s);
}

void Arrow(wxGraphicsContext& gc, double x, double y, double s)
{
    gc.SetPen(wxPen(wxColour(0x20, 0x60, 0xC0), std::max(2, static_cast<int>(s / 5))));
    // A horizontal shaft across the middle and two strokes meeting it at the right end make an
    // arrow pointing right.
    gc.StrokeLine(x + s * 0.1, y + s * 0.5, x + s * 0.9, y + s * 0.5);
    gc.StrokeLine(x + s * 0.6, y + s * 0.2, x + s * 0.9, y + s * 0.5);
    gc.StrokeLine(x + s * 0.6, y + s * 0.8, x + s * 0.9, y + s * 0.5);
}

void Gear(wxGraphicsContext& gc, double x, double y, double s)
{
    gc.SetPen(wxPen(wxColour(0x50, 0x50, 0x50), std::max(1, static_cast<int>(s / 6))));
    gc.SetBrush(wxBrush(wxColour(0xB0, 0xB0, 0xB0)));
    gc.DrawEllipse(x + s * 0.15, y + s * 0.15, s * 0.7, s * 0.7);
    gc.SetBrush(wxBrush(*wxWHITE));
    gc.DrawEllipse(x + s * 0.38, y + s * 0.38, s * 0.24, s * 0.24);
}

wxBitmap ArrangedWindows(const wxSize& size)
{
    return Draw(size, [](wxGraphicsContext& gc, double w, double h) {
        gc.SetPen(wxPen(wxColour(0x2B, 0x57, 0x9A)));
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                // Four cells in a 2 by 2 grid, each with a coloured title strip a tenth of the
                // height; at 32 pixels the cells start at 2 and 16, are 12 pixels wide, and the
                // strip is 3.2 high.
                double x = 2 + i * (w - 4) / 2, y = 2 + j * (h - 4) / 2;
                gc.SetBrush(wxBrush(*wxWHITE));
                gc.DrawRectangle(x, y, (w - 4) / 2 - 2, (h - 4) / 2 - 2);
                gc.SetBrush(wxBrush(wxColour(0x4A, 0x7E, 0xC9)));
                gc.DrawRectangle(x, y, (w - 4) / 2 - 2, h / 10);
            }
    });
}

wxBitmap MonitorWithPicture(const wxSize& size)
{
    return Draw(size, [](wxGraphicsContext& gc, double w, double h) {
        gc.SetPen(wxPen(wxColour(0x30, 0x30, 0x30), 2));
        gc.SetBrush(wxBrush(wxColour(0x50, 0x50, 0x58)));
        // The screen case covers the top 68% of the height; after it come the lighter screen
        // inside it, a hill and a sun on the screen, and a stand below made of a neck and a foot.
        gc.DrawRoundedRectangle(2, 3, w - 4, h * 0.68, 3);
        gc.SetBrush(wxBrush(wxColour(0x8C, 0xC8, 0xF0)));
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.DrawRectangle(5, 6, w - 10, h * 0.68 - 6);
        gc.SetBrush(wxBrush(wxColour(0x3C, 0xA0, 0x3C)));
        wxGraphicsPath hill = gc.CreatePath();
        hill.MoveToPoint(5, h * 0.68);
        hill.AddLineToPoint(w * 0.4, h * 0.38);
        hill.AddLineToPoint(w * 0.65, h * 0.55);
        hill.AddLineToPoint(w - 5, h * 0.42);
        hill.AddLineToPoint(w - 5, h * 0.68);
        gc.FillPath(hill);
        gc.SetBrush(wxBrush(wxColour(0xFF, 0xD0, 0x30)));
        gc.DrawEllipse(w * 0.65, h * 0.14, w * 0.14, w * 0.14);
        gc.SetBrush(wxBrush(wxColour(0x30, 0x30, 0x30)));
        gc.DrawRectangle(w * 0.42, h * 0.72, w * 0.16, h * 0.12);
        gc.DrawRectangle(w * 0.28, h * 0.84, w * 0.44, h * 0.08);
    });
}

// The program's mark: a white quill stroke on a round blue ground.
wxBitmap ProgramMark(const wxSize& size)
{
    return Draw(size, [](wxGraphicsContext& gc, double w, double h) {
        // The start and end centres coincide, so the fill goes from light at 40% and 35% of the
        // size outward to dark at a radius of 60% of the width.
        gc.SetBrush(gc.CreateRadialGradientBrush(w * 0.4, h * 0.35, w * 0.4, h * 0.35, w * 0.6,
                                                 wxColour(0x7A, 0xB8, 0xFF), wxColour(0x1A, 0x4F, 0xA8)));
        gc.SetPen(wxPen(wxColour(0x10, 0x30, 0x70)));
        gc.DrawEllipse(1, 1, w - 2, h - 2);
        // The stroke width follows the width and is at least 2 pixels: 25 wide gives 2, and 32
        // wide gives 3.
        gc.SetPen(wxPen(*wxWHITE, std::max(2, static_cast<int>(w / 9))));
        wxGraphicsPath q = gc.CreatePath();
        q.AddCircle(w * 0.47, h * 0.46, w * 0.22);
        gc.StrokePath(q);
        gc.StrokeLine(w * 0.55, h * 0.55, w * 0.76, h * 0.8);
    });
}

std::vector<wxBitmap> FileStrip(const wxSize& size, int count)
{
    // Every slot starts as a transparent copy. Slots 0 to 3, 6 to 9 and 11 are filled, and slot 15
    // only when the strip has more than 15 slots, so the 14-slot large strip leaves it out instead
    // of writing past its end.
    std::vector<wxBitmap> strip(static_cast<size_t>(count), Transparent(size));
    const wxColour blue(0x2C, 0x6A, 0xC8);
    // Made once and reused for plain print, quick print and print setup, so the three share one
    // base picture.
    wxBitmap printer = Picture(wxART_PRINT, size, "P", blue);
    strip[0] = Picture(wxART_NEW, size, "N", blue);
    strip[1] = Picture(wxART_FILE_OPEN, size, "O", blue);
    strip[2] = Picture(wxART_FILE_SAVE, size, "S", blue);
    strip[3] = Picture(wxART_FILE_SAVE_AS, size, "A", blue);
    strip[6] = printer;
    strip[7] = WithBadge(printer, Tick);
    strip[8] = WithBadge(Picture(wxART_NORMAL_FILE, size, "V", blue), Magnifier);
    strip[9] = WithBadge(Picture(wxART_FOLDER, size, "C", blue), Arrow);
    strip[11] = WithBadge(printer, Gear);
    if (count > 15)
        strip[15] = Picture(wxART_QUIT, size, "X", wxColour(0xC0, 0x30, 0x30));
    return strip;
}

std::vector<wxBitmap> HomeSmallStrip(const wxSize& size)
{
    // Fourteen slots, so that index 13, the help picture, fits; slots 3 and 6 to 11 stay
    // transparent.
    std::vector<wxBitmap> strip(14, Transparent(size));
    const wxColour green(0x3A, 0x8A, 0x3A);
    strip[0] = Picture(wxART_PASTE, size, "V", green);
    strip[1] = Picture(wxART_CUT, size, "X", green);
    strip[2] = Picture(wxART_COPY, size, "C", green);
    strip[4] = Picture(wxART_FIND, size, "F", green);
    strip[5] = Picture(wxART_FIND_AND_REPLACE, size, "R", green);
    strip[12] = Picture(wxART_INFORMATION, size, "i", green);
    strip[13] = Picture(wxART_HELP, size, "?", green);
    return strip;
}

std::vector<wxBitmap> HomeLargeStrip(const wxSize& size)
{
    // Three large pictures: paste with a white sheet badge, the arranged windows and the monitor.
    std::vector<wxBitmap> strip(3, Transparent(size));
    strip[0] = WithBadge(Picture(wxART_PASTE, size, "V", wxColour(0x3A, 0x8A, 0x3A)),
                         [](wxGraphicsContext& gc, double x, double y, double s) {
                             gc.SetPen(wxPen(wxColour(0x60, 0x60, 0x60)));
                             gc.SetBrush(*wxWHITE_BRUSH);
                             gc.DrawRectangle(x + s * 0.2, y + s * 0.1, s * 0.7, s * 0.85);
                         });
    strip[1] = ArrangedWindows(size);
    strip[2] = MonitorWithPicture(size);
    return strip;
}

}  // namespace

// Strips have fixed sizes and ignore the requested size. Only the two single icons, IDR_MAINFRAME
// and IDR_EDITORTYPE, follow it, falling back to 32 or 16 pixels when its width is not positive.
std::vector<wxBitmap> ImageStrip(unsigned resourceId, const wxSize& requested)
{
    switch (resourceId) {
    case IDB_SMALL_FILE:
        return FileStrip({16, 16}, 16);
    case IDB_LARGE_FILE:
        return FileStrip({32, 32}, 14);
    case IDB_SMALL_HOME:
        return HomeSmallStrip({16, 16});
    case IDB_LARGE_HOME:
        return HomeLargeStrip({32, 32});
    case IDB_MAIN:
        return {ProgramMark({25, 28})};
    case IDR_MAINFRAME:
        return {ProgramMark(requested.x > 0 ? requested : wxSize(32, 32))};
    case IDR_EDITORTYPE:
        return {
            Picture(wxART_NORMAL_FILE, requested.x > 0 ? requested : wxSize(16, 16), "S", wxColour(0x2C, 0x6A, 0xC8))};
    case IDI_OUTPUT_WND:
    case IDI_OUTPUT_WND_HC: {
        // The output pane's icon: a page with text lines; fewer colours in 165.
        bool highColour = resourceId == IDI_OUTPUT_WND_HC;
        return {Draw({16, 16}, [highColour](wxGraphicsContext& gc, double w, double h) {
            gc.SetPen(wxPen(highColour ? wxColour(0x2B, 0x57, 0x9A) : *wxBLACK));
            gc.SetBrush(wxBrush(highColour ? wxColour(0xF4, 0xF8, 0xFF) : *wxWHITE));
            gc.DrawRectangle(1, 1, w - 3, h - 3);
            gc.SetPen(wxPen(highColour ? wxColour(0x4A, 0x7E, 0xC9) : *wxBLUE));
            for (int line = 0; line < 4; ++line)
                gc.StrokeLine(3, 4 + line * 3, w - 5 - (line % 2) * 3, 4 + line * 3);
        })};
    }
    default:
        // Any other id gets an empty strip.
        return {};
    }
}

}  // namespace editor::resources
