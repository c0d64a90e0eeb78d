#include "viewtree/video/UIView+PlayerLayer.h"

#include "core/RunOnMainThread.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <QuartzCore/CALayer.h>
#include <UIKit/UIView.h>

#include <any>

namespace velmora {

namespace {

// The association key: the address is what counts.
constexpr char playerLayerKey = 0;

struct PlayerLayerBox {
    std::weak_ptr<AVPlayerLayer> layer;
};

} // namespace

std::shared_ptr<AVPlayerLayer> velmoraAVPlayerLayer(UIView& view)
{
    // Read in place: every view of a tree is asked, most have nothing stored.
    return view.readAssociatedObject(&playerLayerKey, [](const std::any& stored) {
        const auto* box = std::any_cast<std::shared_ptr<PlayerLayerBox>>(&stored);
        return box ? (*box)->layer.lock() : nullptr;
    });
}

void setVelmoraAVPlayerLayer(UIView& view, const std::shared_ptr<AVPlayerLayer>& layer)
{
    view.setAssociatedObject(&playerLayerKey, std::make_shared<PlayerLayerBox>(PlayerLayerBox {layer}));
}

std::shared_ptr<AVPlayerLayer> findAVPlayerLayer(UIView& view)
{
    const auto stored = velmoraAVPlayerLayer(view);
    // A layer taken off the view (or moved to another view) while something else keeps it alive
    // must not keep reporting its video here.
    auto found = runOnMainThread([&]() -> std::shared_ptr<AVPlayerLayer> {
        const auto& ownLayer = view.layer();
        if (stored && stored->superlayer() == ownLayer)
            return stored;
        for (const auto& sublayer : ownLayer->sublayers()) {
            if (dynamic_cast<const AVPlayerLayer*>(sublayer.get()))
                return std::static_pointer_cast<AVPlayerLayer>(sublayer);
        }
        return nullptr;
    });
    if (found != stored)
        setVelmoraAVPlayerLayer(view, found);
    return found;
}

} // namespace velmora
