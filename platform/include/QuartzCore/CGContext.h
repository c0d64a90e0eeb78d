#pragma once

#include "QuartzCore/CGSize.h"

#include <memory>

/// A bitmap that layers draw into (CALayer::renderInContext()), measured in points: the origin
/// is the top-left corner and y grows downwards; scale() pixels make a point. Image contexts
/// (UIGraphicsBeginImageContextWithOptions()) are the only ones. Main thread only.
class CGContext final {
public:
    /// The Cairo surface and context behind it; known to the platform's own sources only.
    struct Backing;

    explicit CGContext(std::unique_ptr<Backing> backing);
    ~CGContext();

    CGSize size() const;
    double scale() const;
    /// True for a bitmap without alpha channel, which starts black; others start transparent.
    bool isOpaque() const;

    Backing& backing() const { return *backing_; }

private:
    std::unique_ptr<Backing> backing_;
};
