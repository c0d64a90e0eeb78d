/*
 * Builds overlay views and gives them the look read from the shared style object. Frames and
 * number labels are made in code, while preview messages are loaded from a nib in the bundle and
 * then styled. A frame comes back invisible, so whoever receives it has to raise its alpha. The
 * style is dereferenced unchecked and must not be null, whereas a null bundle just means no
 * preview messages.
 */
#include "overlay/UIElementsFactory.h"

#include "core/presenter/OverlayAccessibilityIdentifiers.h"
#include "overlay/OverlayNibs.h"
#include "overlay/PreviewMessageView.h"
#include "overlay/SelectionView.h"
#include "overlay/StyleColor.h"
#include "overlay/StylesProtocol.h"

#include <Foundation/NSBundle.h>
#include <QuartzCore/CAShapeLayer.h>
#include <UIKit/UIBezierPath.h>
#include <UIKit/UIColor.h>
#include <UIKit/UILabel.h>

#include <cassert>
#include <string>

namespace velmora {

UIElementsFactory::UIElementsFactory(std::shared_ptr<StylesProtocol> style, std::shared_ptr<NSBundle> bundle)
    : style_(std::move(style))
    , bundle_(std::move(bundle))
{
}

// A white dashed line around the frame at its size now; it does not follow later resizes.
static std::shared_ptr<CAShapeLayer> makeOutline(const UIView& frame, const StylesProtocol& style)
{
    auto outline = std::make_shared<CAShapeLayer>();
    outline->setStrokeColor(style.suggestionOutlineColor()->CGColor());
    outline->setLineWidth(style.suggestionOutlineWidth());
    outline->setLineDashPattern(style.suggestionOutlineDash());
    // A shape layer fills its path with opaque black by default, which would cover the frame's
    // translucent background.
    outline->setFillColor(std::nullopt);
    const CGRect bounds = frame.bounds();
    outline->setFrame(bounds);
    // A layer's anchor point is its middle by default, so bounds of 100 by 40 give the position
    // {50, 20}.
    outline->setPosition({CGRectGetMidX(bounds), CGRectGetMidY(bounds)});
    outline->setPath(UIBezierPath::bezierPathWithRect(bounds)->CGPath());
    return outline;
}

std::shared_ptr<SelectionView> UIElementsFactory::makeSelectionView(
    const ReflectedViewInfo& info, bool suggested) const
{
    // The frame stores the identifier by value, so there must be one before it is dereferenced
    // below.
    if (!info.identifier)
        return nullptr;
    auto frame = std::make_shared<SelectionView>(*info.identifier, info.parentIds, info.frame);
    // Alpha applies to the whole view, so it hides the background, border and outline together,
    // whatever opacity their own colours have.
    frame->setAlpha(0);
    if (suggested) {
        frame->setBackgroundColor(colorOfHex(style_->suggestionColorHex(), style_->suggestionAlpha()));
        // The outline copies the frame's bounds, which the constructor has already set from the
        // info's rectangle.
        frame->layer()->addSublayer(makeOutline(*frame, *style_));
        frame->setAccessibilityIdentifier(std::string(OverlayIdentifier::suggested));
    } else {
        auto color = colorOfHex(style_->selectionColorHex(), style_->selectionAlpha());
        // The border has to read the colour before setBackgroundColor() below takes the pointer by
        // move; afterwards color would be null.
        frame->layer()->setBorderColor(color->CGColor());
        frame->layer()->setBorderWidth(style_->selectionBorderWidth());
        frame->setBackgroundColor(std::move(color));
        frame->setAccessibilityIdentifier(std::string(OverlayIdentifier::selection));
    }
    return frame;
}

std::shared_ptr<UILabel> UIElementsFactory::makeIndexLabel(std::int64_t number) const
{
    const CGSize size = style_->indexLabelSize();
    auto label = std::make_shared<UILabel>(CGRectMake(0, 0, size.width, size.height));
    label->setText(std::to_string(number));
    label->layer()->setCornerRadius(style_->indexLabelCornerRadius());
    // Clips the label's content to the rounded corners.
    label->layer()->setMasksToBounds(true);
    label->setFont(style_->indexLabelFont());
    label->setTextAlignment(NSTextAlignment::center);
    label->setTextColor(style_->indexLabelTextColor());
    // Full opacity instead of suggestionAlpha(), so the number stays readable over whatever lies
    // behind it.
    label->setBackgroundColor(colorOfHex(style_->suggestionColorHex(), 1));
    label->setAccessibilityIdentifier(std::string(OverlayIdentifier::suggestedIndex));
    return label;
}

std::shared_ptr<PreviewMessageView> UIElementsFactory::makePreviewMessageView() const
{
    if (!bundle_)
        return nullptr;
    const auto objects = bundle_->loadNibNamed(std::string(previewMessageNibName), nullptr);
    // Calling front() on an empty list is undefined, so this check must come first.
    if (objects.empty())
        return nullptr;
    // Only the nib's first top-level object is considered; if it is of another class the cast
    // gives null, which is returned unstyled.
    auto message = std::dynamic_pointer_cast<PreviewMessageView>(objects.front());
    if (message)
        stylePreviewMessage(*message);
    return message;
}

// Needs a message whose title and description labels are connected, since both are dereferenced
// and the assertion vanishes in builds with NDEBUG. It sets no texts or picture.
void UIElementsFactory::stylePreviewMessage(PreviewMessageView& message) const
{
    assert(message.lblTitle && message.lblDescr && "the nib connects every outlet");
    message.style = style_;
    // The MinX corners are the two on the left edge, so the right corners stay square.
    message.layer()->setMaskedCorners(kCALayerMinXMinYCorner | kCALayerMinXMaxYCorner);
    message.layer()->setCornerRadius(style_->previewCornerRadius());
    message.setBackgroundColor(style_->previewBackgroundColor());
    message.lblDescr->setNumberOfLines(style_->previewDescriptionLines());
    message.lblTitle->setFont(style_->previewTitleFont());
    message.lblDescr->setFont(style_->previewDescriptionFont());
    message.setAccessibilityIdentifiers();
}

} // namespace velmora
