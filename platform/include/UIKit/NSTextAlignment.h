#pragma once

/// How lines of text sit between the edges, with the platform's values. Natural is left for a
/// line of left-to-right text and right for one of right-to-left text; justified lines are
/// drawn as left.
enum class NSTextAlignment : int {
    left = 0,
    center = 1,
    right = 2,
    justified = 3,
    natural = 4,
};
