#include "viewtree/video/UIView+PlayerLayer.h"

#include "core/RunOnMainThread.h"
#include "viewtree/walk/ViewClasses.h"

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

// The search on main. With classes, the backing layer of a subview is told by its view's class;
// any other sublayer (and every one without classes) is asked itself.
static std::shared_ptr<AVPlayerLayer> searchOnMain(UIView& view, ViewClasses* classes)
{
    const auto& ownLayer = view.layer();
    const auto& sublayers = ownLayer->sublayers();
    // The subviews' layers stand among the sublayers in subview order: the next one to meet.
    const auto& subviews = view.subviews();
    std::size_t nextSubview = 0;
    const auto first = std::find_if(sublayers.begin(), sublayers.end(), [&](const auto& sublayer) {
        if (classes && nextSubview < subviews.size() && subviews[nextSubview]->layer() == sublayer)
            return classes->of(*subviews[nextSubview++]).backingLayerIsPlayerLayer;
        return dynamic_cast<const AVPlayerLayer*>(sublayer.get()) != nullptr;
    });
    // Most views have no player layer, and what is stored cannot change that.
    if (first == sublayers.end())
        return nullptr;
    // A layer taken off the view (or moved to another view) while something else keeps it alive
    // must not keep reporting its video here.
    if (auto stored = velmoraAVPlayerLayer(view); stored && stored->superlayer() == ownLayer)
        return stored;
    auto found = std::static_pointer_cast<AVPlayerLayer>(*first);
    setVelmoraAVPlayerLayer(view, found);
    return found;
}

std::shared_ptr<AVPlayerLayer> findAVPlayerLayer(UIView& view)
{
    return runOnMainThread([&] { return searchOnMain(view, nullptr); });
}

std::shared_ptr<AVPlayerLayer> findAVPlayerLayer(UIView& view, ViewClasses& classes)
{
    return searchOnMain(view, &classes);
}

} // namespace velmora
