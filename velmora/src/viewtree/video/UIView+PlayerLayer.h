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

// The search for view's player layer: keeps the stored layer while it is still a direct sublayer
// of view's own layer; otherwise stores the first direct sublayer that is a player layer, or
// none. Deeper layers, subviews and the view's own backing layer are not searched. Gives what
// it leaves stored. Any thread: the layers are read on the main thread.
std::shared_ptr<AVPlayerLayer> findAVPlayerLayer(UIView& view);

} // namespace velmora
