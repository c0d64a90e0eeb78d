/*
 * Builds the element-not-found notice in code: a backdrop, a centred panel, and an icon above a
 * message in that panel. Views are nested before their constraints are activated, and the outlets
 * are connected before the tree is woken.
 */
#include "overlay/ElementNotFoundPanel.h"
#include "overlay/ElementNotFoundView.h"
#include "overlay/NibAssembly.h"
#include "overlay/OverlayNibs.h"

#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>

namespace velmora {

std::vector<std::shared_ptr<NSObject>> buildElementNotFoundNib(const std::shared_ptr<NSBundle>& bundle)
{
    using Layout = ElementNotFoundPanel::Layout;
    auto notice = std::make_shared<ElementNotFoundView>();
    auto panel = addConstrainedSubview(*notice, std::make_shared<ElementNotFoundPanel>());
    auto icon = addConstrainedSubview(
        *panel, std::make_shared<UIImageView>(UIImage::imageNamed("element_not_found", bundle)));
    auto message = addConstrainedSubview(*panel, std::make_shared<UILabel>());
    message->setTextAlignment(NSTextAlignment::center);

    // The panel gets a position but no width or height: its size comes from its
    // intrinsicContentSize, while the icon's size is fixed here.
    NSLayoutConstraint::activateConstraints({
        panel->centerXAnchor().constraintEqualToAnchor(notice->centerXAnchor()),
        panel->centerYAnchor().constraintEqualToAnchor(notice->centerYAnchor()),
        icon->topAnchor().constraintEqualToAnchor(panel->topAnchor(), Layout::iconTop),
        icon->centerXAnchor().constraintEqualToAnchor(panel->centerXAnchor()),
        icon->widthAnchor().constraintEqualToConstant(Layout::iconSize.width),
        icon->heightAnchor().constraintEqualToConstant(Layout::iconSize.height),
        message->topAnchor().constraintEqualToAnchor(icon->bottomAnchor(), Layout::iconToMessage),
        message->centerXAnchor().constraintEqualToAnchor(panel->centerXAnchor()),
    });

    // Both the panel and the notice refer to the same icon and message. The panel needs its
    // message to measure itself; without it, it reports only the minimum size.
    panel->icon = icon;
    panel->message = message;
    notice->imgIcon = icon;
    notice->vwShaped = panel;
    notice->lblMsg = message;
    awakeFromNibTree(*notice);
    return {notice};
}

} // namespace velmora
