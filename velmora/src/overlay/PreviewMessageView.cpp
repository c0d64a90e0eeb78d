/*
 * Gives the parts of a preview message their accessibility identifiers and works out the size of
 * the whole from its content, both through the outlets that the nib fills.
 */
#include "overlay/PreviewMessageView.h"

#include "core/presenter/OverlayAccessibilityIdentifiers.h"

#include <UIKit/NSLayoutConstraint.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>
#include <UIKit/UIStackView.h>

#include <cassert>

namespace velmora {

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
    // Adds the space around the content: a stack 200 wide with the nib's trailing constant of 15
    // makes the message contentLeading + 215 wide.
    const CGSize content = verticalStack->intrinsicContentSize();
    return {Layout::contentLeading + content.width + trailingConstraint->constant(),
        Layout::contentTop + content.height + Layout::contentBottom};
}

} // namespace velmora
