#pragma once

#include "QuartzCore/CGSize.h"

#include <string_view>
#include <vector>

// How a label lays out its text, the same on every machine, so that sizes never depend on
// the fonts installed: the lines are the text's parts between "\n" (at most numberOfLines of
// them, unless it is 0 or less), wrapped at spaces to a width for labels of several lines, a
// line is 1.2 times the point size high, and each character (code point) is half the point
// size wide.

std::vector<std::string_view> labelLines(std::string_view text, int numberOfLines);

// The lines of a label that may take several (numberOfLines other than 1), wrapped at spaces so
// that each fits width when it can (a word wider than width keeps a line of its own); at most
// numberOfLines lines when it is above 0. A width that is not above 0 wraps nothing.
std::vector<std::string_view> wrappedLabelLines(
    std::string_view text, int numberOfLines, double pointSize, double width);

double labelLineHeight(double pointSize);

// The lines' size, rounded up to whole points, wrapped at wrapWidth as wrappedLabelLines() does;
// zero for an empty text.
CGSize labelTextSize(std::string_view text, int numberOfLines, double pointSize, double wrapWidth = 0);
