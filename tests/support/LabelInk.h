#pragma once

#include "support/ImageSamples.h"

#include <QuartzCore/CALayer.h>
#include <QuartzCore/CGImage.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIFont.h>
#include <UIKit/UIImage.h>
#include <UIKit/UILabel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The text a label draws, for the checks below: the label's layer alone over nothing, where a
// pixel is ink when it differs from the label's background (none: when it has some alpha).
class LabelInk {
public:
    explicit LabelInk(const UILabel& label)
        : picture_(renderLayer(*label.layer()))
        , size_(label.bounds().size)
    {
        if (label.backgroundColor())
            background_ = label.backgroundColor()->CGColor();
    }

    // Whether a pixel of column x in rows [top, bottom) is ink.
    bool columnHasInk(int x, int top, int bottom) const
    {
        for (int y = top; y < bottom; ++y) {
            if (isInk(x, y))
                return true;
        }
        return false;
    }
    bool rowHasInk(int y) const
    {
        for (int x = 0; x < width(); ++x) {
            if (isInk(x, y))
                return true;
        }
        return false;
    }
    // The runs of columns with ink in rows [top, bottom), left to right, as [first, last].
    std::vector<std::pair<int, int>> inkRuns(int top, int bottom) const
    {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < width(); ++x) {
            if (!columnHasInk(x, top, bottom))
                continue;
            if (!runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else
                runs.push_back({x, x});
        }
        return runs;
    }
    // Whether ink reaches the right edge of the bounds, as a line cut off there does.
    bool reachesRightEdge() const { return columnHasInk(width() - 1, 0, height()); }
    // The number of rows in [top, bottom) with ink in columns [first, last].
    int rowsWithInk(int first, int last, int top, int bottom) const
    {
        int rows = 0;
        for (int y = top; y < bottom; ++y) {
            bool lit = false;
            for (int x = first; x <= last && !lit; ++x)
                lit = isInk(x, y);
            rows += lit ? 1 : 0;
        }
        return rows;
    }
    // The lower rows of the last line with ink, where its dots and the feet of its letters are:
    // from the last row with ink up half the point size.
    std::pair<int, int> lastLineFeet(double pointSize) const
    {
        int bottom = height();
        while (bottom > 0 && !rowHasInk(bottom - 1))
            --bottom;
        return {std::max(0, bottom - static_cast<int>(pointSize / 2)), bottom};
    }
    bool empty() const { return !picture_; }

private:
    int width() const { return static_cast<int>(size_.width); }
    int height() const { return static_cast<int>(size_.height); }
    bool isInk(int x, int y) const
    {
        if (!picture_ || x < 0 || y < 0)
            return false;
        const auto pixel
            = picture_->CGImage()->pixelAt(static_cast<std::size_t>(x), static_cast<std::size_t>(y));
        if (!pixel)
            return false;
        if (!background_)
            return pixel->alpha > 48;
        const auto differs = [](std::uint8_t value, double component) {
            return std::abs(int(value) - int(component * 255 + 0.5)) > 48;
        };
        return differs(pixel->red, background_->red) || differs(pixel->green, background_->green)
            || differs(pixel->blue, background_->blue);
    }

    std::shared_ptr<UIImage> picture_;
    CGSize size_;
    std::optional<CGColor> background_;
};

// Whether the last line of label ends (or, for atStart, begins) in "…": its outermost ink is
// three dots with the widths, the gaps and the height of an ellipsis drawn alone in the label's
// font.
inline ::testing::AssertionResult endsInEllipsis(const UILabel& label, bool atStart = false)
{
    const double pointSize = label.font()->pointSize();
    const auto ellipsis = std::make_shared<UILabel>(CGRect {CGPointZero, label.bounds().size});
    ellipsis->setFont(label.font());
    ellipsis->setText("\u2026");
    const LabelInk reference(*ellipsis);
    const LabelInk ink(label);
    if (reference.empty() || ink.empty())
        return ::testing::AssertionFailure() << "no picture";
    const auto [referenceTop, referenceBottom] = reference.lastLineFeet(pointSize);
    const auto dots = reference.inkRuns(referenceTop, referenceBottom);
    if (dots.size() != 3)
        return ::testing::AssertionFailure() << dots.size() << " dots in an ellipsis";
    const int dotHeight = reference.rowsWithInk(
        dots.front().first, dots.back().second, 0, static_cast<int>(label.bounds().size.height));
    const auto [top, bottom] = ink.lastLineFeet(pointSize);
    const auto runs = ink.inkRuns(top, bottom);
    if (runs.size() < dots.size())
        return ::testing::AssertionFailure() << runs.size() << " runs of ink";
    // The last line only: the one above ends more than 0.9 em higher.
    const int lineTop = std::max(0, bottom - static_cast<int>(0.9 * pointSize));
    const auto near = [](int a, int b) {
        return std::abs(a - b) <= 1;
    };
    const std::size_t first = atStart ? 0 : runs.size() - dots.size();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const auto& run = runs[first + i];
        const auto& dot = dots[i];
        if (!near(run.second - run.first, dot.second - dot.first)
            || (i > 0 && !near(run.first - runs[first + i - 1].second, dot.first - dots[i - 1].second))
            || ink.rowsWithInk(run.first, run.second, lineTop, bottom) > dotHeight + 1)
            return ::testing::AssertionFailure() << "the outermost ink is no ellipsis";
    }
    return ::testing::AssertionSuccess();
}

// Whether label shows its whole text: it has the room that its text asks for.
inline ::testing::AssertionResult showsWholeText(const UILabel& label)
{
    const CGSize needed = label.intrinsicContentSize();
    const CGSize room = label.bounds().size;
    if (room.width < needed.width || room.height < needed.height)
        return ::testing::AssertionFailure() << "room " << room.width << " by " << room.height << " for "
                                             << needed.width << " by " << needed.height;
    return ::testing::AssertionSuccess();
}

// Whether no text of label is cut off by its bounds: it is as high as its lines, and as wide
// as its text or it ends in "…" (at the left for a right-to-left text).
inline ::testing::AssertionResult fitsItsText(const UILabel& label)
{
    const CGSize needed = label.intrinsicContentSize();
    const CGSize room = label.bounds().size;
    if (room.height < needed.height)
        return ::testing::AssertionFailure() << "room " << room.height << " high for " << needed.height;
    if (room.width < needed.width && !endsInEllipsis(label) && !endsInEllipsis(label, /*atStart=*/true))
        return ::testing::AssertionFailure()
            << "room " << room.width << " wide for " << needed.width << ", and no ellipsis";
    return ::testing::AssertionSuccess();
}
