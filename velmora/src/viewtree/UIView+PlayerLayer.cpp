#include "viewtree/UIView+PlayerLayer.h"

#include "core/RunOnMainThread.h"
#include "viewtree/UIView+ReadingScope.h"

#include <AVFoundation/AVPlayerLayer.h>
#include <Foundation/NSThread.h>
#include <QuartzCore/CALayer.h>
#include <UIKit/UIView.h>

#include <algorithm>
#include <any>
#include <array>
#include <atomic>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace velmora {

namespace {

// The association key: the address is what counts.
constexpr char playerLayerKey = 0;

struct PlayerLayerBox {
    std::weak_ptr<AVPlayerLayer> layer;
};

// Grows whenever a layer (not none) is stored on some view.
std::atomic<std::uint64_t> layerStores {0};

// The views (by serial: never reused) whose search gave none while no layer gained or lost a
// sublayer and no layer was stored on a view: until one of those happens their search gives
// none again, as a search reads only the view's own layer's sublayers and what is stored.
// Main thread only.
class ViewsWithoutPlayerLayer {
public:
    static ViewsWithoutPlayerLayer& onMain()
    {
        static ViewsWithoutPlayerLayer views;
        return views;
    }

    struct Counts {
        std::uint64_t sublayerChanges;
        std::uint64_t layerStores;
        bool operator==(const Counts&) const = default;
    };
    static Counts currentCounts()
    {
        return {CALayer::sublayerChangeCount(), layerStores.load(std::memory_order_acquire)};
    }

    bool contains(const UIView& view, const Counts& counts) const
    {
        return counts == counts_ && !slots_.empty() && slots_[slotOf(view.serial())] == view.serial();
    }
    // counts: as read before the search that gave none.
    void insert(const UIView& view, const Counts& counts)
    {
        // A tree that never changes while views come and go must not make this grow forever.
        constexpr std::size_t most = 1 << 20;
        if (counts != counts_ || size_ >= most) {
            slots_.assign(slots_.size(), 0);
            size_ = 0;
            counts_ = counts;
        }
        if (2 * (size_ + 1) > slots_.size())
            grow();
        auto& slot = slots_[slotOf(view.serial())];
        if (slot == view.serial())
            return;
        slot = view.serial();
        ++size_;
    }

private:
    // An open-addressed set of serials (0 marks a free slot: serials start at 1), the serial
    // itself as the hash: the views of a tree are mostly made in the order they are walked,
    // so the walk reads the slots in order.
    std::size_t slotOf(std::uint64_t serial) const
    {
        const std::size_t mask = slots_.size() - 1;
        auto index = static_cast<std::size_t>(serial) & mask;
        while (slots_[index] != 0 && slots_[index] != serial)
            index = (index + 1) & mask;
        return index;
    }

    void grow()
    {
        auto old = std::move(slots_);
        slots_.assign(std::max<std::size_t>(1024, old.size() * 2), 0);
        for (const auto serial : old)
            if (serial != 0)
                slots_[slotOf(serial)] = serial;
    }

    Counts counts_ {};
    std::vector<std::uint64_t> slots_;
    std::size_t size_ = 0;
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
    // Storing none turns no view's answer from none into a layer.
    if (layer)
        layerStores.fetch_add(1, std::memory_order_release);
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

// searchPlayerLayer(), without searching again on main where nothing could have changed the
// answer none.
static std::shared_ptr<AVPlayerLayer> rememberedSearch(UIView& view)
{
    if (!NSThread::isMainThread())
        return searchPlayerLayer(view);
    auto& withoutLayer = ViewsWithoutPlayerLayer::onMain();
    const auto counts = ViewsWithoutPlayerLayer::currentCounts();
    if (withoutLayer.contains(view, counts))
        return nullptr;
    auto found = searchPlayerLayer(view);
    if (!found)
        withoutLayer.insert(view, counts);
    return found;
}

std::shared_ptr<AVPlayerLayer> playerLayer(UIView& view)
{
    auto* scope = ViewReadingScope::of(view);
    if (!scope)
        return rememberedSearch(view);
    auto& answer = scope->playerLayerAnswer();
    if (!answer)
        answer = rememberedSearch(view);
    return *answer;
}

} // namespace velmora
