/*
 * Keeps drawn boxes in horizontal bands 512 units high, so Blank tests only the boxes that share a
 * band with the queried box; after AddEverywhere every query reports ink.
 */
#include "platform/framework/print/PageInk.h"

#include <algorithm>

namespace platform::print {

namespace {

constexpr int kBandHeight = 512;

bool Overlap(const wxRect& a, const wxRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

int PageInk::BandOf(int y)
{
    // Floors towards negative infinity so that negative y gets bands of its own: -1 and -512 both
    // give band -1, and -513 gives -2.
    return y >= 0 ? y / kBandHeight : -((-y + kBandHeight - 1) / kBandHeight);
}

void PageInk::Add(const wxRect& box)
{
    // Empty boxes are never stored, and an empty query box always counts as blank unless the whole
    // page is marked.
    if (box.width <= 0 || box.height <= 0)
        return;
    for (int band = BandOf(box.y); band <= BandOf(box.y + box.height - 1); ++band)
        m_bands[band].push_back(box);
}

bool PageInk::Blank(const wxRect& box) const
{
    if (m_everywhere)
        return false;
    if (box.width <= 0 || box.height <= 0)
        return true;
    for (int band = BandOf(box.y); band <= BandOf(box.y + box.height - 1); ++band) {
        const auto found = m_bands.find(band);
        if (found != m_bands.end() && std::any_of(found->second.begin(), found->second.end(),
                                                  [&](const wxRect& ink) { return Overlap(ink, box); }))
            return false;
    }
    return true;
}

}  // namespace platform::print
