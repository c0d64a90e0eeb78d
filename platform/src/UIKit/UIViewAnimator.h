#pragma once

#include "UIKit/UIViewAnimation.h"

#include <functional>
#include <string_view>

/// Keeps the animation blocks that are running now (nested ones on top) and the animations
/// that wait for their completion, for UIView::animate() and UIViewAnimation::running().
/// Main thread only.
class UIViewAnimator {
public:
    static void animate(NSTimeInterval duration, const std::function<void()>& animations,
        std::function<void(bool finished)> completion);
    /// Called by the setters of animatable properties: notes the change in the innermost
    /// running animation block, if any.
    static void recordChange(
        UIView& view, std::string_view property, UIViewAnimatedValue from, UIViewAnimatedValue to);
    static std::vector<UIViewAnimation> running();

private:
    static UIViewAnimator& shared();
    void finish(std::uint64_t serial);

    std::uint64_t lastSerial_ = 0;
    // Serials of the animation blocks on the call stack, innermost last.
    std::vector<std::uint64_t> openBlocks_;
    std::vector<UIViewAnimation> running_;
};
