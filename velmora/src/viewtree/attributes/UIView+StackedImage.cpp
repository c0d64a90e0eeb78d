/*
 * Fingerprints the stacked image shown in a view: finds its container layer, draws that layer into
 * a bitmap, encodes it as PNG and hashes the bytes. Finding and drawing run in one main-thread
 * block, while encoding and hashing stay on the calling thread. A step that yields nothing ends
 * the work with none.
 */
#include "viewtree/attributes/UIView+StackedImage.h"

#include "core/RunOnMainThread.h"
#include "viewtree/attributes/MD5Digest.h"

#include <QuartzCore/CALayer.h>
#include <UIKit/UIGraphics.h>
#include <UIKit/UIImage.h>
#include <UIKit/UIView.h>

#include <memory>

namespace velmora {

namespace {

// Depth first, the layer itself before its sublayers, and the first match wins. The name must be
// equal, so a subclass with another name is passed over.
std::shared_ptr<CALayer> stackedLayer(const std::shared_ptr<CALayer>& layer)
{
    if (layer->className() == "_UIStackedImageContainerLayer")
        return layer;
    for (const auto& sublayer : layer->sublayers()) {
        if (auto found = stackedLayer(sublayer))
            return found;
    }
    return nullptr;
}

// Ends the image context it was made for, on every path.
struct ImageContextScope {
    // Scale 0 selects the screen's scale: a 100 by 50 layer is drawn as 200 by 100 pixels at scale
    // 2, so the fingerprint depends on the screen as well.
    ImageContextScope(CGSize size, bool opaque) { UIGraphicsBeginImageContextWithOptions(size, opaque, 0); }
    // A copy would end the context a second time, and with it perhaps an outer one.
    ImageContextScope(const ImageContextScope&) = delete;
    ImageContextScope& operator=(const ImageContextScope&) = delete;
    ~ImageContextScope() { UIGraphicsEndImageContext(); }
};

std::shared_ptr<UIImage> drawing(const CALayer& layer)
{
    ImageContextScope scope(layer.bounds().size, layer.isOpaque());
    const auto context = UIGraphicsGetCurrentContext();
    if (!context)
        return nullptr;
    layer.renderInContext(*context);
    // The image is taken before the scope's destructor ends the context, as the return value is
    // made before locals are destroyed.
    return UIGraphicsGetImageFromCurrentImageContext();
}

} // namespace

std::optional<std::string> stackedImageHash(UIView& view)
{
    const auto image = runOnMainThread([&]() -> std::shared_ptr<UIImage> {
        const auto layer = stackedLayer(view.layer());
        return layer ? drawing(*layer) : nullptr;
    });
    if (!image)
        return std::nullopt;
    const auto png = UIImagePNGRepresentation(*image);
    if (!png)
        return std::nullopt;
    return md5HexDigest(*png);
}

} // namespace velmora
