/*
 * Builds a root view with the video view at the back and a content overlay in front, both pinned
 * to its edges. The player may be set before or after these views exist: setPlayer() keeps it in
 * player_, from which loadView() hands it to the new player layer.
 */
#include "AVFoundation/AVPlayerViewController.h"

#include "AVPlayerLayerView.h"

#include "AVFoundation/AVPlayer.h"
#include "AVFoundation/AVPlayerLayer.h"
#include "Foundation/NSThread.h"
#include "UIKit/NSLayoutConstraint.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIView.h"

#include <utility>

// Keeps view as large as its superview through constraints, so that it follows the
// controller's view when that is resized.
static void fillSuperview(UIView& view, UIView& superview)
{
    view.setFrame(superview.bounds());
    // Otherwise constraints made from the autoresizing mask would compete with the four below.
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints({
        view.topAnchor().constraintEqualToAnchor(superview.topAnchor()),
        view.bottomAnchor().constraintEqualToAnchor(superview.bottomAnchor()),
        view.leadingAnchor().constraintEqualToAnchor(superview.leadingAnchor()),
        view.trailingAnchor().constraintEqualToAnchor(superview.trailingAnchor()),
    });
}

void AVPlayerViewController::setPlayer(std::shared_ptr<AVPlayer> player)
{
    assertMainThread();
    player_ = std::move(player);
    if (playerLayerView_)
        playerLayerView_->playerLayer()->setPlayer(player_);
}

const std::shared_ptr<UIView>& AVPlayerViewController::contentOverlayView()
{
    // Loads the view if needed, which runs loadView() and creates the overlay; without this an
    // early caller would get null.
    view();
    return contentOverlayView_;
}

void AVPlayerViewController::loadView()
{
    const CGRect bounds = UIScreen::mainScreen().bounds();
    auto root = std::make_shared<UIView>(bounds);
    playerLayerView_ = std::make_shared<AVPlayerLayerView>(bounds);
    playerLayerView_->playerLayer()->setPlayer(player_);
    contentOverlayView_ = std::make_shared<UIView>(bounds);
    root->addSubview(playerLayerView_);
    root->addSubview(contentOverlayView_);
    // Only after addSubview(): constraints between two views need a common ancestor when they are
    // activated.
    fillSuperview(*playerLayerView_, *root);
    fillSuperview(*contentOverlayView_, *root);
    setView(std::move(root));
}
