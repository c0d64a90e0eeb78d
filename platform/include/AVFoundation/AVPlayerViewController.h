#pragma once

#include "UIKit/UIViewController.h"

#include <memory>

class AVPlayer;
class AVPlayerLayerView;
class UIView;

/// Shows a player's video. Its view holds a view whose layer carries, as a direct sublayer,
/// an AVPlayerLayer of the player, and above it the content overlay view. Main thread only.
class AVPlayerViewController : public UIViewController {
public:
    /// None by default.
    const std::shared_ptr<AVPlayer>& player() const { return player_; }
    /// Also gives the player to the player layer.
    void setPlayer(std::shared_ptr<AVPlayer> player);

    /// A plain view over the video, filling the controller's view, for the app's own views
    /// (loading the view). None only when a subclass's loadView() makes a view of its own.
    const std::shared_ptr<UIView>& contentOverlayView();

    void loadView() override;

private:
    std::shared_ptr<AVPlayer> player_;
    std::shared_ptr<AVPlayerLayerView> playerLayerView_;
    std::shared_ptr<UIView> contentOverlayView_;
};
