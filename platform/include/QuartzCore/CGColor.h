#pragma once

/// A colour as layers hold it: red, green, blue and alpha components in an extended sRGB
/// space (values outside 0...1 are allowed). A value type; layers use std::optional<CGColor>
/// where the platform allows no colour.
struct CGColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    friend bool operator==(const CGColor&, const CGColor&) = default;
};
