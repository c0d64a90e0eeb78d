/*
 * Names the keyboard choices as integer constants that a search bar stores and hands on to its
 * inner text field.
 */
#pragma once

#include <cstdint>

/// The keyboard a text input asks for: a plain integer, as the platform's values are.
using UIKeyboardType = std::int64_t;
// A search bar reports its type as a signed number under "keyboardType", so renumbering changes
// what that key reads.
inline constexpr UIKeyboardType UIKeyboardTypeDefault = 0;
inline constexpr UIKeyboardType UIKeyboardTypeASCIICapable = 1;
inline constexpr UIKeyboardType UIKeyboardTypeNumbersAndPunctuation = 2;
inline constexpr UIKeyboardType UIKeyboardTypeURL = 3;
inline constexpr UIKeyboardType UIKeyboardTypeNumberPad = 4;
inline constexpr UIKeyboardType UIKeyboardTypePhonePad = 5;
inline constexpr UIKeyboardType UIKeyboardTypeNamePhonePad = 6;
inline constexpr UIKeyboardType UIKeyboardTypeEmailAddress = 7;
inline constexpr UIKeyboardType UIKeyboardTypeDecimalPad = 8;
inline constexpr UIKeyboardType UIKeyboardTypeTwitter = 9;
inline constexpr UIKeyboardType UIKeyboardTypeWebSearch = 10;
// The alias accepts integers outside 0 to 11 too.
inline constexpr UIKeyboardType UIKeyboardTypeASCIICapableNumberPad = 11;
