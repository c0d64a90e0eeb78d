/*
 * Builds the badge's view tree in code, in place of a nib file. The views are created and nested
 * first, then tied together by constraints, then connected to the badge's outlets, and last woken
 * from the root down. That order matters, because constraints need a common ancestor and
 * awakeFromNib may use the outlets. The badge has two rows: a panel with the logo and the status
 * area, and under it a holder for the server's name.
 */
#include "overlay/NibAssembly.h"
#include "overlay/OverlayNibs.h"
#include "overlay/VEBadgeView.h"

#include <UIKit/UIFont.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIImageView.h>
#include <UIKit/UILabel.h>

namespace velmora {

std::vector<std::shared_ptr<NSObject>> buildBadgeNib(const std::shared_ptr<NSBundle>& bundle)
{
    using Layout = VEBadgeView::Layout;
    // This local keeps the tree alive while it is built; the other views are also held by their
    // parents once added.
    auto badge = std::make_shared<VEBadgeView>();
    // The preview messages hang from the bottom margin: none, so that they hang from the badge.
    badge->setLayoutMargins({0, 0, 0, 0});

    auto panel = addConstrainedSubview(*badge, std::make_shared<UIView>());
    auto logo = addConstrainedSubview(
        *panel, std::make_shared<UIImageView>(UIImage::imageNamed("velmora_logo", bundle)));
    // The status area is a sibling of the logo inside the panel, and holds both the dot and the
    // text, so the two move together.
    auto status = addConstrainedSubview(*panel, std::make_shared<UIView>());
    // Its design size frames the status dot.
    auto statusImage = addConstrainedSubview(
        *status, std::make_shared<UIImageView>(CGRectMake(0, 0, Layout::dotSize, Layout::dotSize)));
    auto statusLabel = addConstrainedSubview(*status, std::make_shared<UILabel>());
    statusLabel->setFont(UIFont::systemFontOfSize(24, UIFontWeightMedium));
    auto holder = addConstrainedSubview(*badge, std::make_shared<UIView>());
    auto server = addConstrainedSubview(*holder, std::make_shared<UIView>());
    // The server row starts hidden. Hiding does not take a view out of constraint layout, so its
    // place under the panel stays reserved.
    server->setHidden(true);
    auto serverLabel = addConstrainedSubview(*server, std::make_shared<UILabel>());
    serverLabel->setFont(UIFont::systemFontOfSize(22));

    // The status area ends this far after its text.
    auto trailing = status->trailingAnchor().constraintEqualToAnchor(statusLabel->trailingAnchor(), 20);
    // Constants are added to the second anchor, so insets from a bottom or trailing edge are
    // negative. The status area has no width of its own: it follows from dotLeading, dotSize,
    // dotToText, the text's width and the final 20 points. The holder's bottom lies panelHeight +
    // serverGap + serverHeight below the badge's top.
    NSLayoutConstraint::activateConstraints({
        panel->topAnchor().constraintEqualToAnchor(badge->topAnchor()),
        panel->leadingAnchor().constraintEqualToAnchor(badge->leadingAnchor()),
        panel->trailingAnchor().constraintEqualToAnchor(badge->trailingAnchor()),
        panel->heightAnchor().constraintEqualToConstant(Layout::panelHeight),
        logo->leadingAnchor().constraintEqualToAnchor(panel->leadingAnchor(), Layout::logoLeading),
        logo->centerYAnchor().constraintEqualToAnchor(panel->centerYAnchor()),
        logo->widthAnchor().constraintEqualToConstant(Layout::logoSize.width),
        logo->heightAnchor().constraintEqualToConstant(Layout::logoSize.height),
        status->leadingAnchor().constraintEqualToAnchor(logo->trailingAnchor(), Layout::statusLeading),
        status->topAnchor().constraintEqualToAnchor(panel->topAnchor(), Layout::statusVerticalInset),
        status->bottomAnchor().constraintEqualToAnchor(panel->bottomAnchor(), -Layout::statusVerticalInset),
        trailing,
        statusImage->leadingAnchor().constraintEqualToAnchor(status->leadingAnchor(), Layout::dotLeading),
        statusImage->centerYAnchor().constraintEqualToAnchor(status->centerYAnchor()),
        statusImage->widthAnchor().constraintEqualToConstant(Layout::dotSize),
        statusImage->heightAnchor().constraintEqualToConstant(Layout::dotSize),
        statusLabel->leadingAnchor().constraintEqualToAnchor(
            statusImage->trailingAnchor(), Layout::dotToText),
        statusLabel->centerYAnchor().constraintEqualToAnchor(status->centerYAnchor()),
        holder->topAnchor().constraintEqualToAnchor(panel->bottomAnchor(), Layout::serverGap),
        holder->leadingAnchor().constraintEqualToAnchor(badge->leadingAnchor()),
        holder->trailingAnchor().constraintEqualToAnchor(badge->trailingAnchor()),
        holder->heightAnchor().constraintEqualToConstant(Layout::serverHeight),
        server->leadingAnchor().constraintEqualToAnchor(status->leadingAnchor()),
        server->trailingAnchor().constraintEqualToAnchor(holder->trailingAnchor(), -Layout::panelTrailing),
        server->topAnchor().constraintEqualToAnchor(holder->topAnchor()),
        server->bottomAnchor().constraintEqualToAnchor(holder->bottomAnchor()),
        serverLabel->leadingAnchor().constraintEqualToAnchor(
            server->leadingAnchor(), Layout::serverTextInset),
        serverLabel->centerYAnchor().constraintEqualToAnchor(server->centerYAnchor()),
    });

    // The outlets share ownership of views that are already in the tree, so they must point to
    // these very objects and not to new ones.
    badge->imgLogo = logo;
    badge->imgStatus = statusImage;
    badge->vwLogoAndStatus = panel;
    badge->vwStatus = status;
    badge->vwServer = server;
    badge->lblStatus = statusLabel;
    badge->lblServer = serverLabel;
    // This is the active constraint itself, so changing its constant moves the live layout: at 20,
    // a text 100 points wide makes the status area end 120 points after the text's start.
    badge->trailingConstraint = trailing;
    // Must stay after the outlets are connected, since the awakened views may read them.
    awakeFromNibTree(*badge);
    return {badge};
}

} // namespace velmora
