// A rectangle of 32-bit signed edges, left/top inclusive, right/bottom exclusive.
#pragma once

#include <cstdint>

struct CRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    CRect() = default;
    CRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) : left(l), top(t), right(r), bottom(b) {}

    // Right is exclusive, so (2,0,5,0) is 3 wide; an inverted rectangle gives a negative width.
    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
    // Zero or negative width or height counts as empty, e.g. (10,10,10,20).
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    void SetRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    // Equal only when all four edges match.
    bool operator==(const CRect&) const = default;
};
