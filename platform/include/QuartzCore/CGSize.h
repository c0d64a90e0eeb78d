#pragma once

/// A width and a height, in points. Equality is exact.
struct CGSize {
    double width = 0;
    double height = 0;

    friend bool operator==(const CGSize&, const CGSize&) = default;
};

inline constexpr CGSize CGSizeZero {};

inline constexpr CGSize CGSizeMake(double width, double height)
{
    return {width, height};
}
