/*
 * Builds the view tree of one preview message in code: a row with icon and title, and the
 * description beneath it. The parts are stacked and constrained first, then stored in the
 * message's outlets, and only then is the tree woken.
 */
#include "overlay/NibAssembly.h"
#include "overlay/OverlayNibs.h"
#include "overlay/PreviewMessageView.h"

#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UILayoutGuide.h>
#include <UIKit/UIStackView.h>

namespace velmora {

std::vector<std::shared_ptr<NSObject>> buildPreviewMessageNib()
{
    using Layout = PreviewMessageView::Layout;
    auto message = std::make_shared<PreviewMessageView>();
    // The content's trailing edge is tied to the margin: none, so that it is tied to the card.
    message->setLayoutMargins({0, 0, 0, 0});

    auto vertical = addConstrainedSubview(*message, std::make_shared<UIStackView>());
    vertical->setAxis(UILayoutConstraintAxis::vertical);
    vertical->setAlignment(UIStackViewAlignment::leading);
    auto horizontal = std::make_shared<UIStackView>();
    horizontal->setAlignment(UIStackViewAlignment::center);
    auto icon = std::make_shared<UIImageView>();
    auto title = std::make_shared<UILabel>();
    auto description = std::make_shared<UILabel>();
    horizontal->addArrangedSubview(icon);
    horizontal->addArrangedSubview(title);
    vertical->addArrangedSubview(horizontal);
    vertical->addArrangedSubview(description);

    // Runs from the margin to the stack so that the constant is positive: in a message 200 wide
    // the content ends at 185. intrinsicContentSize reads this constant back.
    auto trailing = message->layoutMarginsGuide()->trailingAnchor().constraintEqualToAnchor(
        vertical->trailingAnchor(), 15);
    // The bottom edge isn't tied here; intrinsicContentSize adds the space below the content.
    NSLayoutConstraint::activateConstraints({
        vertical->topAnchor().constraintEqualToAnchor(message->topAnchor(), Layout::contentTop),
        vertical->leadingAnchor().constraintEqualToAnchor(message->leadingAnchor(), Layout::contentLeading),
        trailing,
        icon->widthAnchor().constraintEqualToConstant(Layout::iconSize.width),
        icon->heightAnchor().constraintEqualToConstant(Layout::iconSize.height),
    });

    // Set before the tree is woken: setAccessibilityIdentifiers asserts the first three, and
    // intrinsicContentSize needs the stack and the constraint.
    message->lblTitle = title;
    message->lblDescr = description;
    message->imgIcon = icon;
    message->verticalStack = vertical;
    message->horisontalStack = horizontal;
    message->trailingConstraint = trailing;
    awakeFromNibTree(*message);
    return {message};
}

} // namespace velmora
