#pragma once

#include "QuartzCore/CALayer.h"
#include "QuartzCore/CGPath.h"

#include <optional>
#include <vector>

/// A layer that draws a path in its own coordinates: filled, then stroked. As on the
/// platform the fill is opaque black until set, so "no fill" has to be asked for with
/// setFillColor(std::nullopt); there is no stroke until a stroke colour is set.
/// Main thread only.
class CAShapeLayer : public CALayer {
public:
    /// None draws nothing.
    const std::optional<CGPath>& path() const { return path_; }
    void setPath(std::optional<CGPath> path);

    const std::optional<CGColor>& fillColor() const { return fillColor_; }
    void setFillColor(std::optional<CGColor> color);
    const std::optional<CGColor>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::optional<CGColor> color);
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);
    /// Lengths of the painted and unpainted segments in turn; empty for a solid line.
    const std::vector<double>& lineDashPattern() const { return lineDashPattern_; }
    void setLineDashPattern(std::vector<double> pattern);

protected:
    /// Fills the path (non-zero winding), then strokes it with the line width and the dash
    /// pattern; a pattern Cairo cannot use (a negative length, or all zero) strokes solid.
    void drawInContext(CGContext& context) const override;

private:
    std::optional<CGPath> path_;
    std::optional<CGColor> fillColor_ = CGColor {0, 0, 0, 1};
    std::optional<CGColor> strokeColor_;
    double lineWidth_ = 1;
    std::vector<double> lineDashPattern_;
};
