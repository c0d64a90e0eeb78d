#pragma once

/// A point in a two-dimensional coordinate space, in points. Equality is exact.
struct CGPoint {
    double x = 0;
    double y = 0;

    friend bool operator==(const CGPoint&, const CGPoint&) = default;
};

inline constexpr CGPoint CGPointZero {};

inline constexpr CGPoint CGPointMake(double x, double y)
{
    return {x, y};
}
