#include "viewtree/UIView+PlayerLayer.h"

#include "core/RunOnMainThread.h"
#include "viewtree/UIView+ReadingScope.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <UIKit/UIView.h>

#include <algorithm>
#include <any>
#include <array>
#include <typeinfo>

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

// layer as a player layer, none when it is not one. Whether the cast succeeds depends on the
// layer's class alone, and the layers of a tree are of a few classes (mostly the subviews'
// backing layers): the classes found not to be player layers are remembered. Main thread.
static std::shared_ptr<AVPlayerLayer> asPlayerLayer(const std::shared_ptr<CALayer>& layer)
{
    thread_local std::array<const std::type_info*, 8> otherClasses {};
    thread_local std::size_t nextSlot = 0;
    if (!layer)
        return nullptr;
    const CALayer& object = *layer;
    const std::type_info* layerClass = &typeid(object);
    if (std::find(otherClasses.begin(), otherClasses.end(), layerClass) != otherClasses.end())
        return nullptr;
    auto playerLayer = std::dynamic_pointer_cast<AVPlayerLayer>(layer);
    if (!playerLayer) {
        otherClasses[nextSlot] = layerClass;
        nextSlot = (nextSlot + 1) % otherClasses.size();
    }
    return playerLayer;
}

// What findAVPlayerLayer() leaves stored.
static std::shared_ptr<AVPlayerLayer> searchPlayerLayer(UIView& view)
{
    const auto stored = velmoraAVPlayerLayer(view);
    // A layer taken off the view (or moved to another view) while something else keeps it alive
    // must not keep reporting its video here.
    auto found = runOnMainThread([&]() -> std::shared_ptr<AVPlayerLayer> {
        const auto& ownLayer = view.layer();
        if (stored && stored->superlayer() == ownLayer)
            return stored;
        for (const auto& sublayer : ownLayer->sublayers()) {
            if (auto layer = asPlayerLayer(sublayer))
                return layer;
        }
        return nullptr;
    });
    if (found != stored)
        setVelmoraAVPlayerLayer(view, found);
    return found;
}

void findAVPlayerLayer(UIView& view)
{
    searchPlayerLayer(view);
}

std::shared_ptr<AVPlayerLayer> playerLayer(UIView& view)
{
    auto* scope = ViewReadingScope::of(view);
    if (!scope)
        return searchPlayerLayer(view);
    auto& answer = scope->playerLayerAnswer();
    if (!answer)
        answer = searchPlayerLayer(view);
    return *answer;
}

} // namespace velmora
