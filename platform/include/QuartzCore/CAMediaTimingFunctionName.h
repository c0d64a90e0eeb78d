/*
 * Holds curve names as compile-time text; passing one to setTimingFunctionName() takes an explicit
 * std::string conversion.
 */
#pragma once

#include <string_view>

/// Names of the platform's timing curves, for CAAnimation::setTimingFunctionName().
inline constexpr std::string_view kCAMediaTimingFunctionLinear = "linear";
inline constexpr std::string_view kCAMediaTimingFunctionEaseIn = "easeIn";
inline constexpr std::string_view kCAMediaTimingFunctionEaseOut = "easeOut";
inline constexpr std::string_view kCAMediaTimingFunctionEaseInEaseOut = "easeInEaseOut";
// Not the same as leaving the name unset, which means linear pacing.
inline constexpr std::string_view kCAMediaTimingFunctionDefault = "default";
