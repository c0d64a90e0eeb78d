#include "overlay/ElementNotFoundView.h"
#include "overlay/LocalizedTexts.h"
#include "overlay/OverlayViewController.h"
#include "overlay/StylesProtocol.h"
#include "overlay/VEBadgeView.h"

#include "core/presenter/OverlayAccessibilityIdentifiers.h"

#include <QuartzCore/CAShapeLayer.h>
#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIBezierPath.h>
#include <UIKit/UIColor.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>

#include <cassert>

namespace velmora {

static constexpr const char* badgeStatusLabelIdentifier = "VelmoraBadgeStatus";

// A panel with rounded corners and an invisible border.
static void styleBadgePanel(UIView& panel, std::shared_ptr<UIColor> color, double cornerRadius)
{
    panel.setBackgroundColor(std::move(color));
    panel.layer()->setCornerRadius(cornerRadius);
    panel.layer()->setBorderWidth(1);
    panel.layer()->setBorderColor(UIColor::clearColor()->CGColor());
}

void OverlayViewController::styleBadgeView(VEBadgeView& badge)
{
    assert(badge.imgStatus && badge.vwLogoAndStatus && badge.vwStatus && badge.vwServer && badge.lblStatus
        && badge.lblServer && badge.trailingConstraint && "the nib connects every outlet");
    badge.lblStatus->setAccessibilityIdentifier(badgeStatusLabelIdentifier);
    badge.lblServer->setText(std::nullopt);

    badge.setBackgroundColor(UIColor::clearColor());
    styleBadgePanel(*badge.vwLogoAndStatus, style_->badgePanelColor(), style_->badgeCornerRadius());
    styleBadgePanel(*badge.vwStatus, style_->badgeStatusColor(), style_->badgeCornerRadius());
    const double dot = style_->badgeDotSize();
    const auto& shape = badge.iconShape();
    shape->setPath(UIBezierPath::bezierPathWithOvalInRect(CGRectMake(0, 0, dot, dot))->CGPath());
    shape->setFrame(badge.imgStatus->layer()->bounds());
    badge.imgStatus->setBackgroundColor(UIColor::clearColor());
    badge.imgStatus->layer()->addSublayer(shape);
    badge.lblStatus->setBackgroundColor(style_->badgeStatusColor());
    badge.lblStatus->setTextColor(UIColor::whiteColor());
    badge.lblServer->setTextColor(style_->badgeServerTextColor());
    badge.lblServer->setBackgroundColor(UIColor::clearColor());
    badge.vwServer->setHidden(true);
    badge.vwServer->setBackgroundColor(style_->badgeServerBackgroundColor());
    badge.vwServer->layer()->setBorderWidth(style_->badgeServerBorderWidth());
    badge.vwServer->layer()->setBorderColor(style_->badgeServerTextColor()->CGColor());

    badge.trailingConstraint->setConstant(style_->badgeTrailingInset());
    badge.setNeedsUpdateConstraints();
    badge.setAccessibilityIdentifiers();
}

void OverlayViewController::styleElementNotFoundView(ElementNotFoundView& notice)
{
    assert(notice.imgIcon && notice.vwShaped && notice.lblMsg && "the nib connects every outlet");
    notice.setAccessibilityIdentifier(std::string(OverlayIdentifier::elementNotFound));
    notice.setAlpha(0);
    notice.setBackgroundColor(style_->notFoundBackdropColor());
    notice.vwShaped->setBackgroundColor(style_->notFoundPanelColor());
    notice.vwShaped->setAccessibilityIdentifier(std::string(OverlayIdentifier::notFoundShaped));
    notice.lblMsg->setTextColor(style_->notFoundTextColor());
    notice.lblMsg->setFont(style_->notFoundFont());
    notice.lblMsg->setAccessibilityIdentifier(std::string(OverlayIdentifier::notFoundTitle));
    notice.coefCornerR = style_->notFoundCornerRatio();
    notice.lblMsg->setText(LocalizedTexts::elementNotFoundMsg());
    notice.imgIcon->setAccessibilityIdentifier(std::string(OverlayIdentifier::notFoundIcon));
}

} // namespace velmora
