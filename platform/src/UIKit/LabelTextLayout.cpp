#include "LabelTextLayout.h"

#include <algorithm>
#include <cmath>

constexpr double lineHeightPerPoint = 1.2;
constexpr double characterWidthPerPoint = 0.5;

std::vector<std::string_view> labelLines(std::string_view text, int numberOfLines)
{
    std::vector<std::string_view> lines;
    if (text.empty())
        return lines;
    const std::size_t limit = numberOfLines > 0 ? static_cast<std::size_t>(numberOfLines) : text.size() + 1;
    std::size_t start = 0;
    while (lines.size() < limit) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

double labelLineHeight(double pointSize)
{
    return pointSize * lineHeightPerPoint;
}

// Code points: every byte that does not continue a UTF-8 sequence starts one.
static std::size_t characterCount(std::string_view line)
{
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(),
        [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

CGSize labelTextSize(std::string_view text, int numberOfLines, double pointSize)
{
    const auto lines = labelLines(text, numberOfLines);
    if (lines.empty())
        return CGSizeZero;
    std::size_t widest = 0;
    for (const auto line : lines)
        widest = std::max(widest, characterCount(line));
    const double width = static_cast<double>(widest) * pointSize * characterWidthPerPoint;
    const double height = static_cast<double>(lines.size()) * labelLineHeight(pointSize);
    return {std::ceil(width), std::ceil(height)};
}
