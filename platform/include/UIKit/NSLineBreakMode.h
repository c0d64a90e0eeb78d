#pragma once

/// What a text does at the end of a line, with the platform's values. A text of several lines
/// wraps at words (at characters for byCharWrapping); the mode decides its last line: the
/// truncating modes end it with "…" where text is left out (at the tail, the head or the
/// middle); the others cut the text off there.
enum class NSLineBreakMode : int {
    byWordWrapping = 0,
    byCharWrapping = 1,
    byClipping = 2,
    byTruncatingHead = 3,
    byTruncatingTail = 4,
    byTruncatingMiddle = 5,
};
