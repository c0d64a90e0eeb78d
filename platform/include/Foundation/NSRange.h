#pragma once

#include <cstddef>

/// A span of a text: where it starts and how long it is, counted in bytes of the UTF-8 text
/// (the platform's texts are UTF-8 throughout, so its ranges are too).
struct NSRange {
    std::size_t location = 0;
    std::size_t length = 0;

    friend bool operator==(const NSRange&, const NSRange&) = default;
};
