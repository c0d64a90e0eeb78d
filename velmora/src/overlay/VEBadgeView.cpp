/*
 * Shows a device status in the badge and computes the size the badge asks of Auto Layout. update()
 * writes the labels, picks between icon and dot, starts or stops the blinking and finally
 * invalidates the size, which intrinsicContentSize() then derives from the same labels. The
 * outlets must be connected before update() runs, while the size calculation copes without them.
 */
#include "overlay/VEBadgeView.h"

#include <QuartzCore/CABasicAnimation.h>
#include <QuartzCore/CAMediaTimingFunctionName.h>
#include <QuartzCore/CAShapeLayer.h>
#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>

#include <algorithm>
#include <cassert>
#include <limits>

namespace velmora {

// Starting and stopping must use the same key; a layer holds one animation per key, so starting
// again replaces the running one instead of adding a second.
static constexpr const char* blinkingKey = "flashing animation";

VEBadgeView::VEBadgeView()
    : iconShape_(std::make_shared<CAShapeLayer>())
{
}

void VEBadgeView::update(const std::string& status, std::shared_ptr<UIImage> icon,
    const std::shared_ptr<UIColor>& tintColor, bool shouldBlink, const std::optional<std::string>& serverName)
{
    assert(lblStatus && imgStatus && lblServer && vwServer && "the nib connects every outlet");
    lblStatus->setText(status);
    const bool hasIcon = icon != nullptr;
    imgStatus->setImage(std::move(icon));
    // The dot is made clear rather than removed, both when an icon takes its place and when there
    // is no tint colour to fill it with.
    iconShape_->setFillColor(hasIcon || !tintColor ? UIColor::clearColor()->CGColor() : tintColor->CGColor());
    lblServer->setText(serverName);
    // An empty name would only show an empty server part.
    vwServer->setHidden(!lblServer->text() || lblServer->text()->empty());
    if (shouldBlink)
        startBlinking();
    else
        iconShape_->removeAnimationForKey(blinkingKey);
    // The texts and the server part's visibility both affect the size, so this comes after they
    // are set.
    invalidateIntrinsicContentSize();
}

void VEBadgeView::startBlinking()
{
    auto animation = CABasicAnimation::animationWithKeyPath("opacity");
    animation->setToValue(ObjCValue::doubleNumber(0));
    animation->setDuration(0.7);
    animation->setAutoreverses(true);
    animation->setRepeatCount(std::numeric_limits<float>::infinity());
    animation->setTimingFunctionName(std::string(kCAMediaTimingFunctionEaseIn));
    iconShape_->addAnimation(std::move(animation), blinkingKey);
}

CGSize VEBadgeView::intrinsicContentSize() const
{
    if (!lblStatus || !lblServer || !vwServer || !trailingConstraint)
        return UIView::intrinsicContentSize(); // not built by its nib
    // 15 + 120 + 15 = 150 points before the status part begins.
    const double statusStart = Layout::logoLeading + Layout::logoSize.width + Layout::statusLeading;
    // With a text 100 points wide and a constraint constant of 30, this gives 150 + 15 + 19 + 10 +
    // 100 + 30 + 20 = 344.
    double width = statusStart + Layout::dotLeading + Layout::dotSize + Layout::dotToText
        + lblStatus->intrinsicContentSize().width + trailingConstraint->constant() + Layout::panelTrailing;
    double height = Layout::panelHeight;
    if (!vwServer->isHidden()) {
        // The wider row wins: a server name 200 points wide needs 150 + 30 + 200 + 20 = 400, more
        // than the 344 above.
        width = std::max(width,
            statusStart + 2 * Layout::serverTextInset + lblServer->intrinsicContentSize().width
                + Layout::panelTrailing);
        // Grows the height from 70 to 70 + 6 + 40 = 116.
        height += Layout::serverGap + Layout::serverHeight;
    }
    return {width, height};
}

} // namespace velmora
