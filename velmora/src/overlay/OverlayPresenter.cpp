/*
 * Carries out overlay requests by running them on the main thread against one view controller,
 * which owns the visible state. Selections, previews, test results, device statuses and
 * suggestions first go through presentOnMain, which makes sure the root view is the topmost one in
 * the key window, and only then change what is shown. Pointer moves, hiding and the view hooks'
 * reports go to the controller without presenting anything. Images are found by name in the bundle
 * kept from construction.
 */
#include "overlay/OverlayPresenter.h"

#include "core/RunOnMainThread.h"
#include "core/presenter/OverlayView.h"
#include "overlay/BadgeColor.h"
#include "overlay/OverlayViewController.h"
#include "overlay/StatusBadgeContent.h"
#include "overlay/VEBadgeView.h"

#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIDevice.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIWindow.h>

namespace velmora {

static std::string_view testResultImageName(TestSummaryResultType result)
{
    switch (result) {
    case TestSummaryResultType::success:
        return "passed";
    case TestSummaryResultType::warning:
        return "warnings";
    case TestSummaryResultType::failure:
        return "failed";
    case TestSummaryResultType::fatal:
        return "fatality";
    case TestSummaryResultType::exit:
        // An exit shares the final return with values outside the enumerators: both show
        // "aborted".
        break;
    }
    return "aborted";
}

OverlayPresenter::OverlayPresenter(
    std::shared_ptr<StylesProtocol> style, std::shared_ptr<NSBundle> bundle, KeyWindowSource keyWindowSource)
    : previewIcons_ {
        {PreviewDataResultType::success, {"preview_success", "msg_success"}},
        {PreviewDataResultType::warning, {"preview_warning", "msg_warning"}},
        {PreviewDataResultType::fatality, {"preview_fatality", "msg_fatality"}},
        {PreviewDataResultType::fail, {"preview_fail", "msg_fail"}},
        {PreviewDataResultType::exit, {"preview_exit", "msg_exit"}},
    }
    , bundle_(std::move(bundle))
    , keyWindow_(std::move(keyWindowSource))
{
    // The controller is made on the main thread because it deals with views. The parameter bundle
    // has been moved from by now, so the lambda reads bundle_, which is also kept for later image
    // lookups.
    controller_ = runOnMainThread([&] { return OverlayViewController::make(std::move(style), bundle_); });
}

bool OverlayPresenter::isPresented()
{
    // Being attached to a superview is what counts, not being topmost in the key window.
    return runOnMainThread([&] { return controller_->rootView()->superview() != nullptr; });
}

void OverlayPresenter::presentOverlay()
{
    runOnMainThread([&] { presentOnMain(); });
}

void OverlayPresenter::presentOnMain()
{
    const auto& root = controller_->rootView();
    if (root->superview()) {
        const auto window = keyWindow_ ? keyWindow_() : nullptr;
        // Subviews are ordered back to front, so the last one is on top. If the root is covered,
        // or sits in a window that is no longer key, the code goes on and attaches it anew.
        if (window && !window->subviews().empty() && window->subviews().back() == root)
            return;
    }
    // Leaving the old window also drops the constraints that tied the root to it, so pinning again
    // does not pile up duplicates.
    root->removeFromSuperview();
    const auto window = keyWindow_ ? keyWindow_() : nullptr;
    // With no key window the root stays detached. The callers still update the controller, so its
    // content is prepared even though nothing is visible.
    if (!window)
        return;
    window->addSubview(root);
    pinOverlay(*window);
    // The style override exists only from system version 13 on; light keeps the overlay's look the
    // same when the device is in dark mode.
    if (UIDevice::currentDevice().isSystemVersionAtLeast(13, 0))
        controller_->setOverrideUserInterfaceStyle(UIUserInterfaceStyle::light);
}

void OverlayPresenter::pinOverlay(UIWindow& window)
{
    const auto& root = controller_->rootView();
    root->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Layout waits for the end of the run-loop pass: until then the root would be empty, and
    // every view change reflected before it would seem off screen.
    root->setFrame(window.bounds());
    // The frame set above only bridges the time until layout; from then on these constraints make
    // the root follow the window's size.
    NSLayoutConstraint::activateConstraints({
        root->topAnchor().constraintEqualToAnchor(window.topAnchor()),
        root->bottomAnchor().constraintEqualToAnchor(window.bottomAnchor()),
        root->leadingAnchor().constraintEqualToAnchor(window.leadingAnchor()),
        root->trailingAnchor().constraintEqualToAnchor(window.trailingAnchor()),
    });
}

void OverlayPresenter::removeOverlay()
{
    runOnMainThread([&] { controller_->rootView()->removeFromSuperview(); });
}

CGPoint OverlayPresenter::pointerPosition()
{
    return runOnMainThread([&] { return controller_->pointerPosition(); });
}

void OverlayPresenter::movePointer(CGPoint to)
{
    runOnMainThread([&] {
        controller_->clearNonInspectionOverlays();
        controller_->movePointerTo(to);
    });
}

void OverlayPresenter::showSelection(const ReflectedViewInfo& selection, bool movePointer)
{
    runOnMainThread([&] {
        // Presenting comes first, so that a newly attached root already has the window's bounds
        // when the selection is placed in it.
        presentOnMain();
        controller_->clearNonInspectionOverlays();
        controller_->showSelection(selection, movePointer, /*animated=*/false, /*autoHide=*/false);
    });
}

void OverlayPresenter::hideSelection()
{
    runOnMainThread([&] { controller_->hideSelection(); });
}

void OverlayPresenter::showElementNotFound()
{
    runOnMainThread([&] {
        controller_->hideSelection();
        controller_->showElementNotFound();
    });
}

void OverlayPresenter::showPreview(const PreviewDataModel& preview, const ReflectedViewInfo& selection)
{
    std::shared_ptr<UIImage> icon;
    std::shared_ptr<UIImage> picture;
    // The first name is the icon for the element's frame and the last the picture for the message:
    // a warning gives "preview_warning" and "msg_warning". Both stay null for a result without an
    // entry.
    if (const auto names = previewIcons_.find(preview.result);
        names != previewIcons_.end() && !names->second.empty()) {
        icon = UIImage::imageNamed(names->second.front(), bundle_);
        picture = UIImage::imageNamed(names->second.back(), bundle_);
    }
    runOnMainThread([&] {
        presentOnMain();
        controller_->showPreview(preview.title, preview.description, picture);
        // The message is shown before this test, so a preview whose element is missing still
        // appears, just without a frame.
        if (selection.frame == CGRectZero)
            return; // the preview's element was not found
        // Without an icon, a plain selection marks the element instead and hides by itself.
        if (icon)
            controller_->showEvaluationStatus(selection, icon, /*animated=*/true);
        else
            controller_->showSelection(
                selection, /*movePointer=*/false, /*animated=*/false, /*autoHide=*/true);
    });
}

void OverlayPresenter::showTestResult(TestSummaryResultType result)
{
    const std::string name(testResultImageName(result));
    runOnMainThread([&] {
        presentOnMain();
        // Clearing comes before the image lookup, so if the image is missing the earlier result
        // does not stay on screen.
        controller_->clearTestOverlays();
        if (auto image = UIImage::imageNamed(name, bundle_))
            controller_->showTestResult(std::move(image));
    });
}

void OverlayPresenter::showDeviceStatus(const DeviceStatusDomainModel& status)
{
    runOnMainThread([&] {
        presentOnMain();
        // While testing, the badge is taken away and the preview messages, which hang from it, get
        // a new top. Other statuses show the badge, and only hasPlannedTests makes it blink.
        if (status.status == DeviceStatus::testing) {
            if (const auto& badge = controller_->badge()) {
                badge->removeFromSuperview();
                controller_->updatePreviewStackTop();
            }
            return;
        }
        controller_->showStatusBadge(badgeText(status.status), badgeIcon(status.status),
            badgeColor(status.status),
            /*shouldBlink=*/status.status == DeviceStatus::hasPlannedTests, status.serverName);
    });
}

void OverlayPresenter::showStatusBadge()
{
    // Unlike showDeviceStatus, this passes no new content and does not present the overlay.
    runOnMainThread([&] { controller_->showStatusBadge(); });
}

void OverlayPresenter::showSuggestions(const std::vector<ReflectedViewInfo>& suggestions)
{
    runOnMainThread([&] {
        presentOnMain();
        controller_->showSuggestions(suggestions, /*suggested=*/true);
    });
}

void OverlayPresenter::removeOverlays(const std::string& viewId)
{
    runOnMainThread([&] { controller_->removeOverlays(viewId); });
}

void OverlayPresenter::reflectViewChange(bool isBounds, const std::string& viewId, const CGRect& rect)
{
    // No presenting here: a change in the app's views must not bring a removed overlay back.
    runOnMainThread([&] { controller_->reflectViewChange(isBounds, viewId, rect); });
}

} // namespace velmora
