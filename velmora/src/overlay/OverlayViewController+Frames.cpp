/*
 * Draws the selection and suggestion frames, takes them away, and keeps them on the app views they
 * mirror. A new frame goes through registerFrame, which puts it on the root view and records it by
 * kind and by mirrored view; the change and removal handlers find their frames through these
 * records. dismissOverlay takes a frame off at once, unless a timer is recorded for it in
 * schedule_: then the timer is fired and its action fades the frame out. The fade ends in
 * removeOverlayView, which clears the records and the timer.
 */
#include "overlay/OverlayViewController.h"

#include "core/presenter/OverlayAccessibilityIdentifiers.h"
#include "core/presenter/OverlayView.h"
#include "overlay/ElementNotFoundView.h"
#include "overlay/SelectionView.h"
#include "overlay/VEBadgeView.h"
#include "viewtree/attributes/UIView+AbsoluteFrame.h"
#include "viewtree/build/UIView+Lookup.h"

#include <Foundation/NSRunLoop.h>
#include <Foundation/NSTimer.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIWindow.h>

#include <algorithm>

namespace velmora {

static constexpr NSTimeInterval fadeDuration = 0.35;
// Without a fade-in, an auto-hidden selection is off the screen after 1.5 + 0.35 = 1.85 seconds,
// as the fade-out follows the timer.
static constexpr NSTimeInterval autoHideLifetime = 1.5;

// Callbacks hold this instead of a shared_ptr: the controller owns schedule_, whose timers own
// their actions, so a strong pointer there would keep the controller alive. It needs an owning
// shared_ptr and so can't be called from the constructor.
std::weak_ptr<OverlayViewController> OverlayViewController::weakSelf()
{
    return std::static_pointer_cast<OverlayViewController>(shared_from_this());
}

void OverlayViewController::showSelection(
    const ReflectedViewInfo& info, bool movePointer, bool animated, bool autoHide)
{
    const auto window = rootView_->window();
    if (!window)
        return;
    // This also takes the pointer off the root view, so it has to come before movePointerTo puts
    // it back.
    hideSelection();
    // Works on a copy: the frame is converted from window to root view coordinates, and the number
    // is dropped.
    ReflectedViewInfo local = info;
    local.frame = window->convertRect(info.frame, rootView_);
    local.orderId.reset();
    auto frame = factory_.makeSelectionView(local, /*suggested=*/false);
    if (!frame)
        return;
    registerFrame(frame);
    if (movePointer) {
        // The pointer's corner goes to the middle of the frame: a frame at {20, 40} of size 100 x
        // 50 gives {70, 65}.
        const CGRect bounds = frame->frame();
        movePointerTo({CGRectGetMidX(bounds), CGRectGetMidY(bounds)});
    }

    std::shared_ptr<NSTimer> timer;
    if (autoHide) {
        const auto self = weakSelf();
        // The action holds the frame itself, which keeps it alive until forgetTimer erases the
        // entry. The timer isn't on a run loop yet; that happens below.
        timer = scheduleTimer(frame->hash(), autoHideLifetime, [self, frame] {
            if (const auto controller = self.lock())
                controller->fadeOutAndRemove(frame);
        });
    }
    if (animated) {
        // The animation block runs before animate returns, so it may hold frame by reference. The
        // completion runs later and has its own copy of timer, which joins the run loop only after
        // the fade-in.
        UIView::animate(
            fadeDuration, [&] { frame->setAlpha(1); },
            [timer](bool) {
                if (timer)
                    NSRunLoop::currentRunLoop().addTimer(timer);
            });
    } else {
        frame->setAlpha(1);
        if (timer)
            NSRunLoop::currentRunLoop().addTimer(timer);
    }
    vwSelection_ = std::move(frame);
}

void OverlayViewController::hideSelection()
{
    if (const auto frame = vwSelection_) {
        unregisterFrame(*frame);
        dismissOverlay(frame);
    }
    imgPointer_->removeFromSuperview();
}

void OverlayViewController::showSuggestions(const std::vector<ReflectedViewInfo>& infos, bool suggested)
{
    removeSuggestions();
    if (vwBadge_ && vwBadge_->superview() == rootView_)
        rootView_->bringSubviewToFront(vwBadge_);
    // With suggested false the call only clears the earlier suggestions.
    if (!suggested)
        return;
    for (const auto& info : infos) {
        const auto frame = factory_.makeSelectionView(info, /*suggested=*/true);
        if (!frame) {
            assertAndLog("Can't reflect a view with velmora_identifier: "
                + info.identifier.value_or("no_value") + ")");
            continue;
        }
        // Checked before registerFrame, so that a view without a number leaves nothing on the root
        // view; the loop goes on with the next one.
        if (!info.orderId) {
            assertAndLog("Trying to reflect view which suppose to has a number but it doesn't");
            continue;
        }
        registerFrame(frame);
        const auto label = factory_.makeIndexLabel(*info.orderId);
        frame->addSubview(label);
        const CGSize size = frame->frame().size;
        // The centre is in the frame's own coordinates: a frame of 100 x 40 has its label at {50,
        // 20}, wherever it lies on the screen.
        label->setCenter({size.width / 2, size.height / 2});
        UIView::animate(fadeDuration, [&] { frame->setAlpha(1); });
    }
}

void OverlayViewController::removeSuggestions()
{
    // A copy, because unregisterFrame erases from suggestions_ during the loop.
    const std::vector<std::shared_ptr<SelectionView>> frames(suggestions_.begin(), suggestions_.end());
    for (const auto& frame : frames) {
        unregisterFrame(*frame);
        frame->removeFromSuperview();
    }
}

void OverlayViewController::registerFrame(const std::shared_ptr<SelectionView>& frame)
{
    rootView_->addSubview(frame);
    // The accessibility identifier on the frame decides its set. One with neither identifier would
    // still be grouped by view, but allFrames would not return it.
    const auto& identifier = frame->accessibilityIdentifier();
    if (identifier == OverlayIdentifier::selection)
        selections_.insert(frame);
    else if (identifier == OverlayIdentifier::suggested)
        suggestions_.insert(frame);
    groupedOverlays_[frame->reflectingViewId()].insert(frame);
}

void OverlayViewController::unregisterFrame(const SelectionView& frame)
{
    groupedOverlays_.erase(frame.reflectingViewId());
    const auto isFrame = [&](const std::shared_ptr<SelectionView>& entry) {
        return entry.get() == &frame;
    };
    std::erase_if(selections_, isFrame);
    std::erase_if(suggestions_, isFrame);
}

// Only logs and returns, so callers have to skip the bad entry themselves.
void OverlayViewController::assertAndLog(const std::string& message)
{
    VELM_LOG(LogLevel::error, message);
}

// Returns a new list, selections first, so that callers can unregister frames while they walk it.
std::vector<std::shared_ptr<SelectionView>> OverlayViewController::allFrames() const
{
    std::vector<std::shared_ptr<SelectionView>> frames(selections_.begin(), selections_.end());
    frames.insert(frames.end(), suggestions_.begin(), suggestions_.end());
    return frames;
}

// Frames on descendants of the view are looked for only when no frame mirrors the view itself.
void OverlayViewController::removeOverlays(const std::string& viewId)
{
    const auto group = groupedOverlays_.find(viewId);
    if (group == groupedOverlays_.end()) {
        removeDependentOverlays(viewId);
        return;
    }
    const auto frames = group->second; // the group goes with its first frame
    for (const auto& frame : frames) {
        dismissOverlay(frame);
        unregisterFrame(*frame);
    }
}

void OverlayViewController::removeDependentOverlays(const std::string& viewId)
{
    for (const auto& frame : allFrames()) {
        if (!frame->reflectedSuperviews().contains(viewId))
            continue;
        dismissOverlay(frame);
        unregisterFrame(*frame);
    }
}

// A changed frame moves the frames on the view and then those on its descendants. Changed bounds,
// as in scrolling, leave the view where it is and move only its descendants, so rect isn't used
// then.
void OverlayViewController::reflectViewChange(bool isBounds, const std::string& viewId, const CGRect& rect)
{
    const auto window = rootView_->window();
    if (!window)
        return;
    if (!isBounds) {
        // The hook hands over the rectangle in the superview's coordinates: a view that frames
        // mirror, or whose descendants they mirror, is found again and its window frame taken,
        // so that nested views neither jump nor count as off screen.
        CGRect windowFrame = rect;
        if (groupedOverlays_.contains(viewId) || hasDependentFrames(viewId))
            windowFrame = windowFrameOfView(viewId).value_or(rect);
        const CGRect local = window->convertRect(windowFrame, rootView_);
        // With a root view of 390 x 844 at the origin, a view at x = 400 shares no area with it:
        // its frames and those of its descendants are dismissed. The zero rectangle tells
        // reframeOverlays to do so.
        if (!CGRectIntersectsRect(local, rootView_->frame())) {
            reframeOverlays(viewId, CGRectZero);
            removeDependentOverlays(viewId);
            return;
        }
        reframeOverlays(viewId, local);
    }
    reframeDependentOverlays(viewId);
}

bool OverlayViewController::hasDependentFrames(const std::string& viewId) const
{
    const auto frames = allFrames();
    return std::any_of(frames.begin(), frames.end(),
        [&](const auto& frame) { return frame->reflectedSuperviews().contains(viewId); });
}

// Empty when there is no window or the view isn't found. Callers choose the fallback:
// reflectViewChange takes the hook's rectangle, reframeDependentOverlays leaves the frame alone.
std::optional<CGRect> OverlayViewController::windowFrameOfView(const std::string& viewId) const
{
    const auto window = rootView_->window();
    if (!window)
        return std::nullopt;
    const auto found = findView(window, viewId);
    if (!found.view)
        return std::nullopt;
    return absoluteFrame(*found.view, found.view->frame());
}

void OverlayViewController::reframeOverlays(const std::string& viewId, const CGRect& rect)
{
    const auto group = groupedOverlays_.find(viewId);
    if (group == groupedOverlays_.end())
        return;
    // A copy, because unregisterFrame erases the group being walked.
    const auto frames = group->second;
    // Origin and size must all be zero; an empty rectangle elsewhere is set as an ordinary frame.
    const bool gone = CGRectEqualToRect(rect, CGRectZero);
    for (const auto& frame : frames) {
        if (!gone) {
            frame->setFrame(rect);
            continue;
        }
        dismissOverlay(frame);
        unregisterFrame(*frame);
    }
}

void OverlayViewController::reframeDependentOverlays(const std::string& viewId)
{
    for (const auto& frame : allFrames()) {
        if (!frame->reflectedSuperviews().contains(viewId))
            continue;
        if (!rootView_->window())
            return;
        // A view that cannot be found any more keeps its frame where it was.
        if (const auto windowFrame = windowFrameOfView(frame->reflectingViewId()))
            frame->setFrame(*windowFrame);
    }
}

std::shared_ptr<NSTimer> OverlayViewController::scheduleTimer(
    std::size_t key, NSTimeInterval interval, Action action)
{
    // Creates an empty entry for a new key. A timer already there is invalidated first, so that an
    // element has at most one pending removal.
    auto& recorded = schedule_[key];
    if (recorded)
        recorded->invalidate();
    recorded
        = NSTimer::timer(interval, /*repeats=*/false, [action = std::move(action)](NSTimer&) { action(); });
    return recorded;
}

std::shared_ptr<NSTimer> OverlayViewController::timerFor(const NSObject& element) const
{
    const auto recorded = schedule_.find(element.hash());
    return recorded == schedule_.end() ? nullptr : recorded->second;
}

// True means that a timer is recorded, even one that has already run: the fade it started is then
// left to finish the removal.
bool OverlayViewController::fireTimer(const NSObject& element)
{
    // An owning copy, which keeps the timer alive if its action leads to the entry being erased.
    const auto timer = timerFor(element);
    if (!timer)
        return false;
    timer->fire(); // one that has already run does nothing
    return true;
}

void OverlayViewController::dismissOverlay(const std::shared_ptr<UIView>& element)
{
    if (fireTimer(*element))
        return;
    element->removeFromSuperview();
    element->setAlpha(0);
}

void OverlayViewController::fadeOutAndRemove(const std::shared_ptr<UIView>& view)
{
    const auto self = weakSelf();
    UIView::animate(
        fadeDuration, [&] { view->setAlpha(0); },
        [self, view](bool) {
            // A reused view shown again during the fade is back at alpha 1 and stays.
            if (view->alpha() != 0)
                return;
            if (const auto controller = self.lock())
                controller->removeOverlayView(view);
        });
}

void OverlayViewController::removeOverlayView(const std::shared_ptr<UIView>& view)
{
    view->removeFromSuperview();
    // Only frames are in the records; other overlay views just leave the root view.
    if (const auto* frame = dynamic_cast<const SelectionView*>(view.get()))
        unregisterFrame(*frame);
    forgetTimer(*view);
}

void OverlayViewController::forgetTimer(const UIView& element)
{
    // The notice and the test result are shown again and again: they keep theirs.
    if (&element == vwElementNotFound_.get() || &element == imgTestResult_.get())
        return;
    schedule_.erase(element.hash());
}

} // namespace velmora
