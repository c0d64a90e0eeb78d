#pragma once

#include "QuartzCore/CGSize.h"

#include <string_view>
#include <vector>

// How a label lays out its text, the same on every machine, so that sizes never depend on
// the fonts installed: the lines are the text's parts between "\n" (at most numberOfLines of
// them, unless it is 0 or less), a line is 1.2 times the point size high, and each character
// (code point) is half the point size wide.

std::vector<std::string_view> labelLines(std::string_view text, int numberOfLines);

double labelLineHeight(double pointSize);

// The lines' size, rounded up to whole points; zero for an empty text.
CGSize labelTextSize(std::string_view text, int numberOfLines, double pointSize);
