#include "tests/editor/support/ScreenPixels.h"

#include <cmath>
#include <map>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/window.h>

namespace editor::test {

namespace {

double Luminance(const wxColour& colour)
{
    auto linear = [](unsigned char channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.Red()) + 0.7152 * linear(colour.Green()) + 0.0722 * linear(colour.Blue());
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

}  // namespace

wxImage ScreenImage(const wxRect& screen)
{
    wxBitmap picture(screen.GetSize());
    {
        wxScreenDC shown;
        wxMemoryDC memory(picture);
        memory.Blit(0, 0, screen.width, screen.height, &shown, screen.x, screen.y);
    }
    return picture.ConvertToImage();
}

wxImage ScreenImageOf(const wxWindow* window, const wxRect& area)
{
    return ScreenImage(wxRect(window->ClientToScreen(area.GetPosition()), area.GetSize()));
}

wxColour CommonestColour(const wxImage& image)
{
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
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

std::string Html(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
}

}  // namespace editor::test
