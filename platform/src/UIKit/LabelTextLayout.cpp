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

std::vector<std::string_view> wrappedLabelLines(
    std::string_view text, int numberOfLines, double pointSize, double width)
{
    const double characterWidth = pointSize * characterWidthPerPoint;
    if (numberOfLines == 1 || !std::isfinite(width) || width <= 0 || !std::isfinite(characterWidth)
        || characterWidth <= 0)
        return labelLines(text, numberOfLines);
    const std::size_t fitting = std::max<std::size_t>(1, static_cast<std::size_t>(width / characterWidth));
    const std::size_t limit = numberOfLines > 0 ? static_cast<std::size_t>(numberOfLines) : text.size() + 1;
    std::vector<std::string_view> lines;
    for (const auto paragraph : labelLines(text, 0)) {
        std::string_view rest = paragraph;
        while (lines.size() < limit) {
            if (characterCount(rest) <= fitting) {
                lines.push_back(rest);
                break;
            }
            // The last space that leaves a fitting line, else the first one.
            std::size_t cut = std::string_view::npos;
            for (std::size_t space = rest.find(' '); space != std::string_view::npos;
                 space = rest.find(' ', space + 1)) {
                if (cut != std::string_view::npos && characterCount(rest.substr(0, space)) > fitting)
                    break;
                cut = space;
            }
            if (cut == std::string_view::npos) {
                lines.push_back(rest);
                break;
            }
            lines.push_back(rest.substr(0, cut));
            rest = rest.substr(cut + 1);
        }
        if (lines.size() >= limit)
            break;
    }
    return lines;
}

CGSize labelTextSize(std::string_view text, int numberOfLines, double pointSize, double wrapWidth)
{
    const auto lines = wrappedLabelLines(text, numberOfLines, pointSize, wrapWidth);
    if (lines.empty())
        return CGSizeZero;
    std::size_t widest = 0;
    for (const auto line : lines)
        widest = std::max(widest, characterCount(line));
    const double width = static_cast<double>(widest) * pointSize * characterWidthPerPoint;
    const double height = static_cast<double>(lines.size()) * labelLineHeight(pointSize);
    return {std::ceil(width), std::ceil(height)};
}
