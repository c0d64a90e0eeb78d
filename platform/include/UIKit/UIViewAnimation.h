#pragma once

#include "Foundation/NSTimeInterval.h"
#include "QuartzCore/CGRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class UIColor;
class UIView;

/// A value an animation block changed: a double ("alpha"), a rectangle ("frame",
/// "bounds"), a point ("center") or a colour ("backgroundColor", none allowed).
using UIViewAnimatedValue = std::variant<double, CGRect, CGPoint, std::shared_ptr<UIColor>>;

/// One property of one view that an animation block changed, from its value before the
/// block to its value after it.
struct UIViewAnimatedChange {
    std::weak_ptr<UIView> view;
    std::string property;
    UIViewAnimatedValue from;
    UIViewAnimatedValue to;
};

/// A view animation (UIView::animate()) whose completion has not run yet, as a record for
/// tests and renderers: when it started on the run loop's clock, how long it runs, and
/// what its block changed (a property changed twice keeps its first from value).
struct UIViewAnimation {
    std::uint64_t serial = 0;
    NSTimeInterval startTime = 0;
    NSTimeInterval duration = 0;
    std::vector<UIViewAnimatedChange> changes;

    /// The animations still running, oldest first. Main thread only.
    static std::vector<UIViewAnimation> running();
};
