/*
 * Books property changes made inside an animation block, without moving anything itself. animate()
 * registers a running entry, opens the block and runs it; meanwhile recordChange(), called by the
 * UIView setters, adds to the innermost open block. A timer then removes the entry and calls the
 * completion after the duration.
 */
#include "UIViewAnimator.h"

#include "Foundation/NSRunLoop.h"
#include "Foundation/NSThread.h"
#include "Foundation/NSTimer.h"
#include "Foundation/NoDestructor.h"
#include "UIKit/UIView.h"

#include <algorithm>

UIViewAnimator& UIViewAnimator::shared()
{
    static NoDestructor<UIViewAnimator> animator;
    return *animator;
}

void UIViewAnimator::animate(NSTimeInterval duration, const std::function<void()>& animations,
    std::function<void(bool finished)> completion)
{
    assertMainThread();
    auto& animator = shared();
    const std::uint64_t serial = ++animator.lastSerial_;
    // Registered before the block runs, because recordChange() looks the entry up by its serial.
    animator.running_.push_back({serial, NSRunLoop::mainRunLoop().now(), duration, {}});
    animator.openBlocks_.push_back(serial);
    {
        // Closes the block on every way out, so later changes are not booked to it.
        struct CloseBlock {
            std::vector<std::uint64_t>& blocks;
            ~CloseBlock() { blocks.pop_back(); }
        } closeBlock {animator.openBlocks_};
        if (animations)
            animations();
    }
    // The completion always waits for the duration, whatever the block did.
    NSTimer::scheduledTimer(
        duration, /*repeats=*/false, [serial, completion = std::move(completion)](NSTimer&) {
            // The entry goes first, so the completion no longer sees this animation in running().
            shared().finish(serial);
            if (completion)
                completion(true);
        });
}

void UIViewAnimator::finish(std::uint64_t serial)
{
    std::erase_if(running_, [serial](const auto& animation) { return animation.serial == serial; });
}

void UIViewAnimator::recordChange(
    UIView& view, std::string_view property, UIViewAnimatedValue from, UIViewAnimatedValue to)
{
    auto& animator = shared();
    // Outside a block a change is not booked.
    if (animator.openBlocks_.empty())
        return;
    const std::uint64_t serial = animator.openBlocks_.back();
    const auto animation = std::find_if(animator.running_.begin(), animator.running_.end(),
        [serial](const auto& candidate) { return candidate.serial == serial; });
    if (animation == animator.running_.end())
        return;
    const auto weakView = view.weak_from_this();
    // Repeated changes to one property merge: alpha from 1 to 0.5 and then to 0 is kept as 1 to 0.
    // The first start value stays and the end value is replaced.
    for (auto& change : animation->changes) {
        // Changes refer to their views weakly, so a running animation does not keep a view alive.
        const auto changed = change.view.lock();
        if (changed.get() == &view && change.property == property) {
            change.to = std::move(to);
            return;
        }
    }
    animation->changes.push_back({std::static_pointer_cast<UIView>(weakView.lock()), std::string(property),
        std::move(from), std::move(to)});
}

std::vector<UIViewAnimation> UIViewAnimator::running()
{
    assertMainThread();
    // Returns a copy, which later changes and finished animations do not touch.
    return shared().running_;
}

std::vector<UIViewAnimation> UIViewAnimation::running()
{
    return UIViewAnimator::running();
}
