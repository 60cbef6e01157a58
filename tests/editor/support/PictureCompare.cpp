/*
 * Walks a's packed RGB data three bytes per pixel, counting pixels where any channel differs from
 * b, and divides by a's pixel count; an empty image yields 1.0.
 */
#include "tests/editor/support/PictureCompare.h"

namespace editor::test {

double DifferingShare(const wxImage& a, const wxImage& b)
{
    const size_t pixels = static_cast<size_t>(a.GetWidth()) * static_cast<size_t>(a.GetHeight());
    size_t differing = 0;
    for (size_t i = 0; i < 3 * pixels; i += 3)
        differing += a.GetData()[i] != b.GetData()[i] || a.GetData()[i + 1] != b.GetData()[i + 1] ||
                     a.GetData()[i + 2] != b.GetData()[i + 2];
    return pixels ? static_cast<double>(differing) / static_cast<double>(pixels) : 1.0;
}

}  // namespace editor::test
