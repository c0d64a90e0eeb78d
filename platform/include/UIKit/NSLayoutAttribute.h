#pragma once

/// The part of a layout item that a constraint ties, with the platform's values. The layout
/// engine solves top, bottom, leading, trailing, width, height, centerX and centerY;
/// leading is the left edge (layouts run left to right).
enum class NSLayoutAttribute : int {
    notAnAttribute = 0,
    top = 3,
    bottom = 4,
    leading = 5,
    trailing = 6,
    width = 7,
    height = 8,
    centerX = 9,
    centerY = 10,
};
