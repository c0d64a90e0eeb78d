#pragma once

#include <memory>

class AVPlayerLayer;
class UIView;

namespace velmora {

class ViewClasses;

// The player layer the agent found for view, kept on the view in a box that holds it weakly:
// none once the layer is gone, or when none was ever stored. Any thread.
std::shared_ptr<AVPlayerLayer> velmoraAVPlayerLayer(UIView& view);
// Stores layer (or an empty box for none). Any thread.
void setVelmoraAVPlayerLayer(UIView& view, const std::shared_ptr<AVPlayerLayer>& layer);

// The search for view's player layer among the direct sublayers of view's own layer: the stored
// layer while it is still one of them, otherwise the first of them that is a player layer, which
// is stored; none when none of them is (what is stored then stays, and is not reported). Deeper
// layers, subviews and the view's own backing layer are not searched. Any thread: the layers are
// read on the main thread.
std::shared_ptr<AVPlayerLayer> findAVPlayerLayer(UIView& view);
// The same search within a walk, which has met its views' classes: the backing layer of a
// subview is told by its view's class (a view class gives all its views' backing layers one
// layer class), without reading the layer. Main thread only.
std::shared_ptr<AVPlayerLayer> findAVPlayerLayer(UIView& view, ViewClasses& classes);

} // namespace velmora
