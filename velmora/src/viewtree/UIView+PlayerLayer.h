#pragma once

#include <memory>

class AVPlayerLayer;
class UIView;

namespace velmora {

// The player layer the agent found for view, kept on the view in a box that holds it weakly:
// none once the layer is gone, or when none was ever stored. Any thread.
std::shared_ptr<AVPlayerLayer> velmoraAVPlayerLayer(UIView& view);
// Stores layer (or an empty box for none). Any thread.
void setVelmoraAVPlayerLayer(UIView& view, const std::shared_ptr<AVPlayerLayer>& layer);

// Keeps the stored layer while it is still a direct sublayer of view's own layer; otherwise
// stores the first direct sublayer that is a player layer, or none. Deeper layers, subviews and
// the view's own backing layer are not searched. Any thread: the layers are read on the main
// thread.
void findAVPlayerLayer(UIView& view);

// The view's player layer as findAVPlayerLayer() leaves it. Any thread.
std::shared_ptr<AVPlayerLayer> playerLayer(UIView& view);

// While one lives on a thread, playerLayer(view) searches view's layers once and gives that
// answer to every later read of the same view: for reading several attributes of one view on
// the main thread, where the layers cannot change in between. Scopes nest.
class PlayerLayerReadingScope {
public:
    explicit PlayerLayerReadingScope(UIView& view);
    PlayerLayerReadingScope(const PlayerLayerReadingScope&) = delete;
    PlayerLayerReadingScope& operator=(const PlayerLayerReadingScope&) = delete;
    ~PlayerLayerReadingScope();

private:
    friend std::shared_ptr<AVPlayerLayer> playerLayer(UIView& view);
    UIView& view_;
    bool searched_ = false;
    std::shared_ptr<AVPlayerLayer> layer_;
    PlayerLayerReadingScope* outer_;
};

} // namespace velmora
