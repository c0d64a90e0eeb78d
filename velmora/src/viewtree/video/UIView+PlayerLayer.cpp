#include "viewtree/video/UIView+PlayerLayer.h"

#include "core/RunOnMainThread.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <QuartzCore/CALayer.h>
#include <UIKit/UIView.h>

#include <algorithm>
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
    return runOnMainThread([&]() -> std::shared_ptr<AVPlayerLayer> {
        const auto& ownLayer = view.layer();
        const auto& sublayers = ownLayer->sublayers();
        const auto first = std::find_if(sublayers.begin(), sublayers.end(),
            [](const auto& sublayer) { return dynamic_cast<const AVPlayerLayer*>(sublayer.get()); });
        // Most views have no player layer, and what is stored cannot change that.
        if (first == sublayers.end())
            return nullptr;
        // A layer taken off the view (or moved to another view) while something else keeps it
        // alive must not keep reporting its video here.
        if (auto stored = velmoraAVPlayerLayer(view); stored && stored->superlayer() == ownLayer)
            return stored;
        auto found = std::static_pointer_cast<AVPlayerLayer>(*first);
        setVelmoraAVPlayerLayer(view, found);
        return found;
    });
}

} // namespace velmora
