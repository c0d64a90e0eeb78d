#pragma once

#include <QuartzCore/CALayer.h>

#include <string>

/// The layer that holds the stacked pictures of a TVStackedImageView, under the platform's
/// private class name, which C++ cannot spell. Main thread only.
class StackedImageContainerLayer final : public CALayer {
public:
    std::string className() const override { return "_UIStackedImageContainerLayer"; }
};
