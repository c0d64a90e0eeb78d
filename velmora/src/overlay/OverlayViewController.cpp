/*
 * Builds the overlay controller with its fixed views, and places and clears the badge, the pointer
 * and the result views. make constructs the object, then loads the nibs, then sets up the views.
 * The preview stack hangs from the badge or from the top of the root view, so
 * updatePreviewStackTop has to follow each time the badge is added or removed. The two clearing
 * methods share removeResultOverlays and differ in whether the badge or the frames go.
 */
#include "overlay/OverlayViewController.h"

#include "core/presenter/OverlayAccessibilityIdentifiers.h"
#include "core/presenter/OverlayView.h"
#include "overlay/ElementNotFoundView.h"
#include "overlay/OverlayNibs.h"
#include "overlay/StylesProtocol.h"
#include "overlay/VEBadgeView.h"

#include <Foundation/NSBundle.h>
#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILayoutGuide.h>
#include <UIKit/UIStackView.h>
#include <UIKit/UIWindow.h>

#include <string>

namespace velmora {

static constexpr const char* missingBadgeMessage = "Badge view wasn't loaded from nib!";

// The first object of the nib when it is a View; none when the nib is missing, empty or of
// another class.
template <typename View>
static std::shared_ptr<View> loadNibView(
    const std::shared_ptr<NSBundle>& bundle, std::string_view name, const std::shared_ptr<NSObject>& owner)
{
    if (!bundle)
        return nullptr;
    const auto objects = bundle->loadNibNamed(std::string(name), owner);
    return objects.empty() ? nullptr : std::dynamic_pointer_cast<View>(objects.front());
}

std::shared_ptr<OverlayViewController> OverlayViewController::make(
    std::shared_ptr<StylesProtocol> style, std::shared_ptr<NSBundle> bundle)
{
    auto controller
        = std::make_shared<OverlayViewController>(PrivateTag {}, std::move(style), std::move(bundle));
    // The nibs are loaded with the controller as owner, which needs it in its shared_ptr.
    controller->loadNibs();
    controller->setUpViews();
    return controller;
}

// Public because make_shared has to reach it; the private tag keeps code outside the class from
// calling it. factory_ is built from the members style_ and bundle_, as the parameters have been
// moved from by then, so both must stay declared before it.
OverlayViewController::OverlayViewController(
    PrivateTag, std::shared_ptr<StylesProtocol> style, std::shared_ptr<NSBundle> bundle)
    : bundle_(std::move(bundle))
    , rootView_(std::make_shared<OverlayView>())
    , previewMsgStackTop_(std::make_shared<NSLayoutConstraint>())
    , imgPointer_(std::make_shared<UIImageView>())
    , imgTestResult_(std::make_shared<UIImageView>())
    , previewMsgStack_(std::make_shared<UIStackView>())
    , imgEvaluationStatus_(std::make_shared<UIImageView>())
    , style_(std::move(style))
    , factory_(style_, bundle_)
{
    setView(rootView_);
    // Touches go through the overlay to the app beneath.
    rootView_->setUserInteractionEnabled(false);
    rootView_->setBackgroundColor(UIColor::clearColor());
}

void OverlayViewController::loadNibs()
{
    const auto owner = shared_from_this();
    vwBadge_ = loadNibView<VEBadgeView>(bundle_, badgeNibName, owner);
    vwElementNotFound_ = loadNibView<ElementNotFoundView>(bundle_, elementNotFoundNibName, owner);
    // A nib may yield nothing, so both views are checked before use here and later.
    if (vwBadge_)
        styleBadgeView(*vwBadge_);
    if (vwElementNotFound_)
        styleElementNotFoundView(*vwElementNotFound_);
}

void OverlayViewController::setUpViews()
{
    setUpPointer();
    setUpPreviewStack();
    setUpTestResult();
    setAccessibilityIdentifiers();
}

// Gives the pointer its image and size but no superview; movePointerTo adds it when it is first
// needed.
void OverlayViewController::setUpPointer()
{
    auto image = UIImage::imageNamed("micky_pointer", bundle_);
    const CGSize size = image ? image->size() : CGSizeZero;
    imgPointer_->setImage(std::move(image));
    // Drawn at half its size; a missing image leaves a pointer of no size.
    imgPointer_->setFrame(CGRectMake(0, 0, size.width * 0.5, size.height * 0.5));
}

void OverlayViewController::setUpPreviewStack()
{
    // Added before its constraints are activated: UIKit raises an exception for anchors of views
    // without a common ancestor.
    rootView_->addSubview(previewMsgStack_);
    // Otherwise UIKit would turn the autoresizing mask into constraints that conflict with the
    // ones below.
    previewMsgStack_->setTranslatesAutoresizingMaskIntoConstraints(false);
    previewMsgStack_->setAxis(UILayoutConstraintAxis::vertical);
    previewMsgStack_->setAlignment(UIStackViewAlignment::trailing);
    previewMsgStack_->setSpacing(style_->previewStackSpacing());
    // Makes the first top constraint. Only the top and trailing edges are tied, so the stack takes
    // its size from its messages.
    updatePreviewStackTop();
    previewMsgStack_->trailingAnchor().constraintEqualToAnchor(rootView_->trailingAnchor())->setActive(true);
}

void OverlayViewController::setUpTestResult()
{
    imgTestResult_->setBackgroundColor(style_->testResultBackdropColor());
    imgTestResult_->setTranslatesAutoresizingMaskIntoConstraints(false);
    imgTestResult_->setContentMode(UIViewContentMode::center);
    imgTestResult_->setAlpha(0);
}

void OverlayViewController::setAccessibilityIdentifiers()
{
    imgPointer_->setAccessibilityIdentifier(std::string(OverlayIdentifier::mickyPointer));
    imgTestResult_->setAccessibilityIdentifier(std::string(OverlayIdentifier::testResult));
    imgEvaluationStatus_->setAccessibilityIdentifier(std::string(OverlayIdentifier::evaluationStatus));
}

// Reads another point than movePointerTo sets: a pointer 20 wide moved to {100, 200} gives {110,
// 200} before the conversion to the window.
CGPoint OverlayViewController::pointerPosition() const
{
    const CGRect frame = imgPointer_->frame();
    return rootView_->convertPoint({CGRectGetMidX(frame), CGRectGetMinY(frame)}, rootView_->window());
}

void OverlayViewController::movePointerTo(CGPoint point)
{
    // The pointer is off the root view before its first use and after each hideSelection.
    if (imgPointer_->superview() != rootView_)
        rootView_->addSubview(imgPointer_);
    rootView_->bringSubviewToFront(imgPointer_);
    CGRect frame = imgPointer_->frame();
    frame.origin = point;
    imgPointer_->setFrame(frame);
}

void OverlayViewController::showStatusBadge()
{
    if (!vwBadge_) {
        VELM_LOG(LogLevel::error, missingBadgeMessage);
        return;
    }
    // A badge that is already in place keeps its constraints, so nothing is added twice.
    if (vwBadge_->superview())
        return;
    vwBadge_->setTranslatesAutoresizingMaskIntoConstraints(false);
    rootView_->addSubview(vwBadge_);
    // addSubview has put the badge on top, so a test result on screen is raised above it again.
    if (imgTestResult_->superview())
        rootView_->bringSubviewToFront(imgTestResult_);
    NSLayoutConstraint::activateConstraints({
        vwBadge_->topAnchor().constraintEqualToAnchor(topLayoutGuide()->topAnchor(), 60),
        // Past the right edge of the screen, so that the badge seems to come out of it.
        vwBadge_->trailingAnchor().constraintEqualToAnchor(rootView_->trailingAnchor(), 10),
    });
    // Has to come after addSubview, as it checks the badge's superview.
    updatePreviewStackTop();
}

void OverlayViewController::showStatusBadge(const std::string& status, std::shared_ptr<UIImage> icon,
    const std::shared_ptr<UIColor>& tintColor, bool shouldBlink, const std::optional<std::string>& serverName)
{
    // Checked here too, since the call below returns without a badge and the update would then use
    // a null pointer.
    if (!vwBadge_) {
        VELM_LOG(LogLevel::error, missingBadgeMessage);
        return;
    }
    showStatusBadge();
    vwBadge_->update(status, std::move(icon), tintColor, shouldBlink, serverName);
}

void OverlayViewController::updatePreviewStackTop()
{
    // The old constraint goes first, or the stack's top would be tied to two places. The
    // constructor's placeholder lets this run the first time without a null check.
    previewMsgStackTop_->setActive(false);
    if (vwBadge_ && vwBadge_->superview()) {
        previewMsgStackTop_ = previewMsgStack_->topAnchor().constraintEqualToAnchor(
            vwBadge_->layoutMarginsGuide()->bottomAnchor(), 10);
    } else {
        // Without the badge the messages hang from the top right of the screen, where the badge
        // would be.
        previewMsgStackTop_ = previewMsgStack_->topAnchor().constraintEqualToAnchor(
            rootView_->layoutMarginsGuide()->topAnchor(), 60);
    }
    previewMsgStackTop_->setActive(true);
}

void OverlayViewController::clearNonInspectionOverlays()
{
    if (vwBadge_) {
        // Removed before the update, so that the stack is tied to the root view again.
        vwBadge_->removeFromSuperview();
        updatePreviewStackTop();
    }
    removeResultOverlays();
}

void OverlayViewController::clearTestOverlays()
{
    // Takes the pointer away as well. A selection with a recorded timer fades out instead of going
    // at once.
    hideSelection();
    removeSuggestions();
    removeResultOverlays();
}

void OverlayViewController::removeResultOverlays()
{
    imgEvaluationStatus_->removeFromSuperview();
    const auto messages = previewMsgStack_->arrangedSubviews(); // removal changes the list
    for (const auto& message : messages)
        message->removeFromSuperview();
    imgTestResult_->removeFromSuperview();
    if (vwElementNotFound_) {
        vwElementNotFound_->removeFromSuperview();
        vwElementNotFound_->setAlpha(0);
    }
}

// The colon is part of the name: "movePointerTo" without it is left to the base class.
bool OverlayViewController::declaresSelector(std::string_view selector) const
{
    return selector == "movePointerTo:" || UIViewController::declaresSelector(selector);
}

} // namespace velmora
