#pragma once

#include <string>

// Number texts that read back to the same value, for attribute values and queries.
//
// The digits are the shortest that read back exactly. Zero and the values with
// 1e-4 <= |x| < 2^53 (double) or < 2^24 (float) are written plain, always with a fraction
// part ("12.0", "960.0", "0.5", "-0.0"): those are the ranges in which every whole number has
// a value of its own. Other values are written with an exponent of at least two digits
// ("1e+16", "1.5e-05"), and non-finite ones as "inf", "-inf" and "nan". Any thread.

/// The text of a double.
std::string doubleText(double value);

/// The text of a float: its own shortest digits, so 0.3f gives "0.3".
std::string floatText(float value);

/// doubleText(value) added to the end of text, without a string of its own.
void appendDoubleText(std::string& text, double value);
