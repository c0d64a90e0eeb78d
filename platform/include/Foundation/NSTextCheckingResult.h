#pragma once

#include "Foundation/NSRange.h"

#include <string>

/// One match of a regular expression in a text.
struct NSTextCheckingResult {
    /// Where the match lies in the text, in UTF-8 bytes.
    NSRange range;
    /// The matched part of the text.
    std::string text;
};
