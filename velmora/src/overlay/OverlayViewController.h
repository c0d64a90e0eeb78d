#pragma once

#include "core/logging/Loggable.h"
#include "core/presenter/ReflectedViewInfo.h"
#include "overlay/UIElementsFactory.h"

#include <UIKit/UIViewController.h>

#include <Foundation/NSTimeInterval.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class NSBundle;
class NSLayoutConstraint;
class NSTimer;
class UIColor;
class UIImage;
class UIImageView;
class UIStackView;

namespace velmora {

class ElementNotFoundView;
class OverlayView;
class PreviewMessageView;
class SelectionView;
class StylesProtocol;
class VEBadgeView;

// Owns the overlay: one transparent root view that the presenter keeps on top of the key window,
// and everything drawn on it. Its nibs and images come from the bundle it is given. Logs at
// level error with the tag view. Main thread only.
class OverlayViewController final : public UIViewController, public Loggable {
    struct PrivateTag {
        explicit PrivateTag() = default;
    };

public:
    // Builds the root view, loads the badge and the notice from their nibs and sets up the
    // pointer, the preview stack and the test-result view. Nothing goes into a window yet.
    static std::shared_ptr<OverlayViewController> make(
        std::shared_ptr<StylesProtocol> style, std::shared_ptr<NSBundle> bundle);
    OverlayViewController(
        PrivateTag, std::shared_ptr<StylesProtocol> style, std::shared_ptr<NSBundle> bundle);

    LogTag defaultLoggingTag() const override { return LogTag::view; }

    const std::shared_ptr<OverlayView>& rootView() const { return rootView_; }
    // None when its nib did not yield one.
    const std::shared_ptr<VEBadgeView>& badge() const { return vwBadge_; }
    // None when its nib did not yield one.
    const std::shared_ptr<ElementNotFoundView>& elementNotFoundView() const { return vwElementNotFound_; }
    const std::shared_ptr<UIImageView>& pointer() const { return imgPointer_; }
    const std::shared_ptr<UIImageView>& testResultView() const { return imgTestResult_; }
    const std::shared_ptr<UIImageView>& evaluationStatusView() const { return imgEvaluationStatus_; }
    // Newest message first.
    const std::shared_ptr<UIStackView>& previewStack() const { return previewMsgStack_; }
    const UIElementsFactory& factory() const { return factory_; }

    // The pointer's top centre, in the window's coordinates.
    CGPoint pointerPosition() const;
    // Puts the pointer's top-left corner at point, on top of everything.
    void movePointerTo(CGPoint point);

    // Puts the badge on the root view when it is not there, below a test result on screen.
    void showStatusBadge();
    // Puts the badge back when needed and shows the status on it.
    void showStatusBadge(const std::string& status, std::shared_ptr<UIImage> icon,
        const std::shared_ptr<UIColor>& tintColor, bool shouldBlink,
        const std::optional<std::string>& serverName);
    // Ties the preview stack's top under the badge when it is on the root view, else near the
    // top of the screen.
    void updatePreviewStackTop();

    // Removes the badge, the evaluation icon, the messages, the test result and the notice;
    // frames and the pointer stay. No timer is touched.
    void clearNonInspectionOverlays();
    // Removes the frames, the evaluation icon, the messages, the test result and the notice;
    // the badge stays. No timer is touched.
    void clearTestOverlays();

    void styleBadgeView(VEBadgeView& badge);
    void styleElementNotFoundView(ElementNotFoundView& notice);

    // Previews, evaluation icon, notice and test result.
    void showPreview(const std::string& title, const std::string& description, std::shared_ptr<UIImage> img);
    void showEvaluationStatus(const ReflectedViewInfo& info, std::shared_ptr<UIImage> icon, bool animated);
    void showElementNotFound();
    void showTestResult(std::shared_ptr<UIImage> image);

    // Selection and suggestion frames, and following the views they mirror.
    void showSelection(const ReflectedViewInfo& info, bool movePointer, bool animated, bool autoHide);
    void hideSelection();
    void showSuggestions(const std::vector<ReflectedViewInfo>& infos, bool suggested);
    void removeSuggestions();
    void removeOverlays(const std::string& viewId);
    void reflectViewChange(bool isBounds, const std::string& viewId, const CGRect& rect);

    // The removal timer recorded for element; none when it has none (any more).
    std::shared_ptr<NSTimer> timerFor(const NSObject& element) const;
    // How many removal timers are recorded.
    std::size_t recordedTimerCount() const { return schedule_.size(); }
    const std::shared_ptr<SelectionView>& selectionView() const { return vwSelection_; }
    const std::set<std::shared_ptr<SelectionView>>& selectionFrames() const { return selections_; }
    const std::set<std::shared_ptr<SelectionView>>& suggestionFrames() const { return suggestions_; }

protected:
    // Adds "movePointerTo:".
    bool declaresSelector(std::string_view selector) const override;

private:
    using Action = std::function<void()>;

    std::weak_ptr<OverlayViewController> weakSelf();

    void preparePreview(PreviewMessageView& message);
    void removeOldestPreview();
    void hideOverlay(const std::shared_ptr<UIView>& view, bool animated);
    void hideTestResult();
    // Ties view's edges to the root view's.
    void pinToRoot(UIView& view);
    // Fades view in, then starts timer.
    void fadeIn(const std::shared_ptr<UIView>& view, const std::shared_ptr<NSTimer>& timer,
        const Action& animations = {});

    void registerFrame(const std::shared_ptr<SelectionView>& frame);
    // Drops frame's group and takes it out of both sets.
    void unregisterFrame(const SelectionView& frame);
    void removeDependentOverlays(const std::string& viewId);
    void reframeOverlays(const std::string& viewId, const CGRect& rect);
    void reframeDependentOverlays(const std::string& viewId);
    // The frames of both sets, as a snapshot.
    std::vector<std::shared_ptr<SelectionView>> allFrames() const;
    bool hasDependentFrames(const std::string& viewId) const;
    // The window frame of the view with that identifier; none when the window has no such view.
    std::optional<CGRect> windowFrameOfView(const std::string& viewId) const;
    void assertAndLog(const std::string& message);

    // A timer that runs action once when started or fired; it replaces element's old one.
    std::shared_ptr<NSTimer> scheduleTimer(std::size_t key, NSTimeInterval interval, Action action);
    // Fires the element's timer, or removes it at once when it has none.
    void dismissOverlay(const std::shared_ptr<UIView>& element);
    // Fires the element's recorded timer; false when it has none.
    bool fireTimer(const NSObject& element);
    void fadeOutAndRemove(const std::shared_ptr<UIView>& view);
    void removeOverlayView(const std::shared_ptr<UIView>& view);
    // Drops the timer entry of an element that is never shown again.
    void forgetTimer(const UIView& element);

    void loadNibs();
    void setUpViews();
    void setUpPointer();
    void setUpPreviewStack();
    void setUpTestResult();
    void setAccessibilityIdentifiers();
    // What both clearings remove: the evaluation icon, the messages, the test result and the notice.
    void removeResultOverlays();

    std::shared_ptr<NSBundle> bundle_;
    std::shared_ptr<OverlayView> rootView_;

    std::shared_ptr<SelectionView> vwSelection_;
    std::shared_ptr<VEBadgeView> vwBadge_;
    std::shared_ptr<ElementNotFoundView> vwElementNotFound_;
    std::shared_ptr<NSLayoutConstraint> previewMsgStackTop_;
    std::shared_ptr<UIImageView> imgPointer_;
    std::shared_ptr<UIImageView> imgTestResult_;
    std::shared_ptr<UIStackView> previewMsgStack_;
    std::shared_ptr<UIImageView> imgEvaluationStatus_;
    std::shared_ptr<StylesProtocol> style_;
    UIElementsFactory factory_;
    // Removal timers, each under the hash of the element it removes.
    std::map<std::size_t, std::shared_ptr<NSTimer>> schedule_;
    std::set<std::shared_ptr<SelectionView>> suggestions_;
    std::set<std::shared_ptr<SelectionView>> selections_;
    // The frames that mirror each app view, by its element identifier.
    std::map<std::string, std::set<std::shared_ptr<SelectionView>>> groupedOverlays_;
};

} // namespace velmora
