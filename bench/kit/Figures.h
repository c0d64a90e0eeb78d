#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// What the benchmarks print of their series of ratios and times.

inline double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double minimum(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

inline double maximum(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}
