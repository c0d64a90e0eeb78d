#pragma once

class UIView;

namespace velmora {

// Whether view shows video to the agent: it adopts VelmoraVideoGrabbing, or a direct sublayer
// of its layer is a player layer (findAVPlayerLayer()); ViewReading::isVideoView() for a view
// being read. Any thread.
bool isVideoView(UIView& view);

} // namespace velmora
