/*
 * Reads screen pixels through GDK and analyses their colours for tests. ScreenImage copies a
 * rectangle of the root window into a wxImage, and ScreenImageOf converts client coordinates
 * first. CommonestColour and MostContrastingColour scan every pixel. ContrastRatio and the
 * Luminance helper follow the WCAG relative-luminance formula, and Html formats a colour for
 * messages.
 */
#include "tests/editor/support/ScreenPixels.h"

#include <dlfcn.h>

#include <cmath>
#include <map>

#include <wx/window.h>

namespace editor::test {

namespace {

double Luminance(const wxColour& colour)
{
    // Removes the sRGB gamma from one 0 to 255 channel: 255 gives 1.0 and 0 gives 0, and small
    // values take the linear branch.
    auto linear = [](unsigned char channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // Green weighs most, so white gives 1.0 and black 0.
    return 0.2126 * linear(colour.Red()) + 0.7152 * linear(colour.Green()) + 0.0722 * linear(colour.Blue());
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

}  // namespace

wxImage ScreenImage(const wxRect& screen)
{
    // Straight from the X server's root window through GDK (a screen device
    // context of the toolkit may hand back what it read before). GDK comes
    // with the toolkit; its functions are looked up so that the tests link
    // nothing more.
    using RootWindow = void* (*)();
    using FromWindow = void* (*)(void*, int, int, int, int);
    using Pixels = unsigned char* (*)(const void*);
    using Number = int (*)(const void*);
    using Unref = void (*)(void*);
    static auto root = reinterpret_cast<RootWindow>(::dlsym(RTLD_DEFAULT, "gdk_get_default_root_window"));
    static auto fromWindow = reinterpret_cast<FromWindow>(::dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_from_window"));
    static auto pixels = reinterpret_cast<Pixels>(::dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_pixels"));
    static auto rowstride = reinterpret_cast<Number>(::dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_rowstride"));
    static auto channels = reinterpret_cast<Number>(::dlsym(RTLD_DEFAULT, "gdk_pixbuf_get_n_channels"));
    static auto unref = reinterpret_cast<Unref>(::dlsym(RTLD_DEFAULT, "g_object_unref"));
    if (!root || !fromWindow || !pixels || !rowstride || !channels || !unref || screen.IsEmpty())
        return wxImage();
    void* pixbuf = fromWindow(root(), screen.x, screen.y, screen.width, screen.height);
    // A null pixbuf yields an empty image, just as a missing symbol or an empty rectangle does.
    if (!pixbuf)
        return wxImage();
    wxImage image(screen.width, screen.height);
    const unsigned char* rows = pixels(pixbuf);
    // Rows may be padded, so a pixel's address uses rowstride, not width times channels; with 4
    // channels the alpha byte is skipped.
    const int stride = rowstride(pixbuf), step = channels(pixbuf);
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            const unsigned char* pixel = rows + y * stride + x * step;
            image.SetRGB(x, y, pixel[0], pixel[1], pixel[2]);
        }
    // The pixbuf is a new reference owned here, released once its pixels are copied.
    unref(pixbuf);
    return image;
}

wxImage ScreenImageOf(const wxWindow* window, const wxRect& area)
{
    return ScreenImage(wxRect(window->ClientToScreen(area.GetPosition()), area.GetSize()));
}

wxColour CommonestColour(const wxImage& image)
{
    // Counts per packed RGB value in an ordered map; only a strictly greater count replaces the
    // leader, so among colours tied for most, the smallest packed value wins.
    std::map<unsigned long, int> counts;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ++counts[PixelAt(image, x, y).GetRGB()];
    unsigned long commonest = 0;
    int most = -1;
    for (const auto& [rgb, count] : counts)
        if (count > most) {
            most = count;
            commonest = rgb;
        }
    wxColour colour;
    colour.SetRGB(static_cast<wxUint32>(commonest));
    return colour;
}

wxColour MostContrastingColour(const wxImage& image, const wxColour& background)
{
    wxColour found = background;
    // Starting at 1.0, a colour's ratio with itself, means only a pixel whose luminance differs
    // replaces the background, so an image of background alone returns background.
    double best = 1.0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const wxColour pixel = PixelAt(image, x, y);
            const double contrast = ContrastRatio(pixel, background);
            if (contrast > best) {
                best = contrast;
                found = pixel;
            }
        }
    return found;
}

double ContrastRatio(const wxColour& a, const wxColour& b)
{
    const double first = Luminance(a), second = Luminance(b);
    // The 0.05 added to each luminance keeps the ratio finite for black: black on white gives (1 +
    // 0.05) / (0 + 0.05) = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

std::string Html(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

}  // namespace editor::test
