#include "overlay/PreviewMessageView.h"

#include "core/presenter/OverlayAccessibilityIdentifiers.h"

#include <QuartzCore/CAShapeLayer.h>
#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIBezierPath.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>

#include <cassert>

namespace velmora {

void PreviewMessageView::awakeFromNib()
{
    UIView::awakeFromNib();
    assert(lblTitle && lblDescr && imgIcon && "the nib connects every outlet");
    lblTitle->setHidden(true);
    lblDescr->setHidden(true);
    imgIcon->setHidden(true);
}

void PreviewMessageView::configure(
    const std::string& title, const std::string& description, std::shared_ptr<UIImage> icon)
{
    assert(lblTitle && lblDescr && imgIcon && verticalStack && horisontalStack
        && "the nib connects every outlet");
    if (!title.empty()) {
        lblTitle->setText(title);
        lblTitle->setHidden(false);
    }
    if (!description.empty()) {
        lblDescr->setText(description);
        lblDescr->setHidden(false);
    }
    const bool hasIcon = icon != nullptr;
    if (hasIcon) {
        imgIcon->setImage(std::move(icon));
        imgIcon->setHidden(false);
    }
    const bool styled = style != nullptr;
    verticalStack->setSpacing(!lblDescr->isHidden() && styled && (hasIcon || !title.empty()) ? 10 : 0);
    horisontalStack->setSpacing(hasIcon && !title.empty() && styled ? 15 : 0);
    invalidateIntrinsicContentSize();
}

void PreviewMessageView::updateConstraints()
{
    UIView::updateConstraints();
    if (trailingConstraint)
        trailingConstraint->setConstant(style ? 30 : 15);
}

void PreviewMessageView::layoutSubviews()
{
    UIView::layoutSubviews();
    if (!cornersLayer)
        return;
    const double radius = style ? 10 : 5;
    cornersLayer->setPath(UIBezierPath::bezierPathWithRoundedRect(
        layer()->bounds(), UIRectCornerTopLeft | UIRectCornerBottomLeft, {radius, radius})
                              ->CGPath());
}

void PreviewMessageView::limitWidth(double width)
{
    widthAnchor().constraintLessThanOrEqualToConstant(width)->setActive(true);
    // The stack sizes the description by its measure, which wraps only at a preferred width.
    if (lblDescr)
        lblDescr->setPreferredMaxLayoutWidth(width - Layout::contentLeading - (style ? 30 : 15));
}

void PreviewMessageView::setAccessibilityIdentifiers()
{
    assert(lblTitle && lblDescr && imgIcon && "the nib connects every outlet");
    setAccessibilityIdentifier(std::string(OverlayIdentifier::preview));
    lblTitle->setAccessibilityIdentifier(std::string(OverlayIdentifier::title));
    lblDescr->setAccessibilityIdentifier(std::string(OverlayIdentifier::description));
    imgIcon->setAccessibilityIdentifier(std::string(OverlayIdentifier::previewIcon));
}

CGSize PreviewMessageView::intrinsicContentSize() const
{
    if (!verticalStack || !trailingConstraint)
        return UIView::intrinsicContentSize(); // not built by its nib
    const CGSize content = verticalStack->intrinsicContentSize();
    return {Layout::contentLeading + content.width + trailingConstraint->constant(),
        Layout::contentTop + content.height + Layout::contentBottom};
}

} // namespace velmora
