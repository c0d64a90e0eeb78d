#pragma once

#include "core/logging/Loggable.h"
#include "core/presenter/ReflectedViewInfo.h"
#include "overlay/UIElementsFactory.h"

#include <UIKit/UIViewController.h>

#include <cstddef>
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

protected:
    // Adds "movePointerTo:".
    bool declaresSelector(std::string_view selector) const override;

private:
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
