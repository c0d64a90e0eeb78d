#include "viewtree/UIView+PlayerLayer.h"

#include "core/RunOnMainThread.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <UIKit/UIView.h>

#include <any>

namespace velmora {

namespace {

// The association key: the address is what counts.
constexpr char playerLayerKey = 0;

struct PlayerLayerBox {
    std::weak_ptr<AVPlayerLayer> layer;
};

thread_local PlayerLayerReadingScope* currentReadingScope = nullptr;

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

void findAVPlayerLayer(UIView& view)
{
    const auto stored = velmoraAVPlayerLayer(view);
    // A layer taken off the view (or moved to another view) while something else keeps it alive
    // must not keep reporting its video here.
    const auto found = runOnMainThread([&]() -> std::shared_ptr<AVPlayerLayer> {
        const auto& ownLayer = view.layer();
        if (stored && stored->superlayer() == ownLayer)
            return stored;
        for (const auto& sublayer : ownLayer->sublayers()) {
            if (auto layer = std::dynamic_pointer_cast<AVPlayerLayer>(sublayer))
                return layer;
        }
        return nullptr;
    });
    if (found != stored)
        setVelmoraAVPlayerLayer(view, found);
}

std::shared_ptr<AVPlayerLayer> playerLayer(UIView& view)
{
    auto* scope = currentReadingScope;
    if (!scope || &scope->view_ != &view) {
        findAVPlayerLayer(view);
        return velmoraAVPlayerLayer(view);
    }
    if (!scope->searched_) {
        findAVPlayerLayer(view);
        scope->layer_ = velmoraAVPlayerLayer(view);
        scope->searched_ = true;
    }
    return scope->layer_;
}

PlayerLayerReadingScope::PlayerLayerReadingScope(UIView& view)
    : view_(view)
    , outer_(currentReadingScope)
{
    currentReadingScope = this;
}

PlayerLayerReadingScope::~PlayerLayerReadingScope()
{
    currentReadingScope = outer_;
}

} // namespace velmora
